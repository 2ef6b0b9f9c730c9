/*
 * Runs the three serial compressors and the parallel compressor, each a pair of per-channel
 * compressors. The update methods run before the process methods in a block: they read smoothed
 * parameters and hand the pair new settings only when a value moved since the last hand-over. The
 * process methods compress at most two channels. Serial stages meter the peak reduction and then
 * add make-up gain, while the parallel stage blends a compressed copy into the signal.
 */
#include "VeltoStudiosAudioProcessor.h"

#include "GainReduction.h"

namespace
{
    void applySettings (VeltoStudiosAudioProcessor::StereoCompressors& pair, AppliedSettings<4>& applied,
                        float threshold, float ratio, float attack, float release)
    {
        // The pair's setters run only when some value differs from the last block's. After
        // construction or forget() the stored NaNs match nothing, so the first call always
        // applies.
        if (! applied.changeTo ({ threshold, ratio, attack, release }))
            return;

        // Every compressor in the pair gets the same four values, so the channels compress alike.
        for (auto& comp : pair)
        {
            comp.setThreshold (threshold);
            comp.setRatio (ratio);
            comp.setAttack (attack);
            comp.setRelease (release);
        }
    }
}

// Compressors 1 to 3 read their four settings in the same order; only the identifiers differ.
void VeltoStudiosAudioProcessor::updateSerialCompressor (StereoCompressors& pair, AppliedSettings<4>& applied,
                                                         const juce::String& thresholdID, const juce::String& ratioID,
                                                         const juce::String& attackID, const juce::String& releaseID)
{
    // When these four match the previous block's, applySettings returns without touching the
    // compressors.
    const auto threshold = getSmoothedParameter (thresholdID);
    const auto ratio = getSmoothedParameter (ratioID);
    const auto attack = getSmoothedParameter (attackID);
    const auto release = getSmoothedParameter (releaseID);
    applySettings (pair, applied, threshold, ratio, attack, release);
}

void VeltoStudiosAudioProcessor::updateCompressor()
{
    updateSerialCompressor (compressor, compressorSettings,
                            ParamIDs::compThreshold, ParamIDs::compRatio, ParamIDs::compAttack, ParamIDs::compRelease);
}

void VeltoStudiosAudioProcessor::updateCompressor2()
{
    updateSerialCompressor (compressor2, compressor2Settings,
                            ParamIDs::comp2Threshold, ParamIDs::comp2Ratio, ParamIDs::comp2Attack, ParamIDs::comp2Release);
}

void VeltoStudiosAudioProcessor::updateCompressor3()
{
    updateSerialCompressor (compressor3, compressor3Settings,
                            ParamIDs::comp3Threshold, ParamIDs::comp3Ratio, ParamIDs::comp3Attack, ParamIDs::comp3Release);
}

void VeltoStudiosAudioProcessor::updateParallelCompressor()
{
    const auto threshold = getSmoothedParameter (ParamIDs::parallelThresh);
    const auto ratio = getSmoothedParameter (ParamIDs::parallelRatio);

    // The parallel copy is meant to be squashed hard and fast, so its timing is fixed.
    applySettings (parallelCompressor, parallelCompressorSettings, threshold, ratio, 3.0f, 90.0f);
}

void VeltoStudiosAudioProcessor::processSerialCompressor (juce::AudioBuffer<float>& buffer, StereoCompressors& pair,
                                                          const juce::String& makeupID, std::atomic<float>& gainReduction)
{
    // Decibels to linear gain, for example 6 dB gives about 2.0 and 0 dB gives 1.0.
    const auto makeup = juce::Decibels::decibelsToGain (getSmoothedParameter (makeupID));
    const auto numSamples = buffer.getNumSamples();
    // Only the first two channels are compressed and given make-up; any further channel passes
    // through untouched.
    const auto channels = juce::jmin (2, buffer.getNumChannels());

    // getMagnitude with no channel given takes the peak across all of the buffer's channels, so
    // before and after cover the same samples.
    const auto before = buffer.getMagnitude (0, numSamples);

    PeakCompressor::processChannels (pair, buffer, channels, numSamples);

    const auto after = buffer.getMagnitude (0, numSamples);

    // The meter shows what the compressor took off, before the make-up gain puts level back.
    gainReduction.store (measuredGainReductionDb (before, after));

    for (int ch = 0; ch < channels; ++ch)
        buffer.applyGain (ch, 0, numSamples, makeup);
}

void VeltoStudiosAudioProcessor::processCompressor (juce::AudioBuffer<float>& buffer)
{
    processSerialCompressor (buffer, compressor, ParamIDs::compMakeup, compGainReduction);
}

void VeltoStudiosAudioProcessor::processCompressor2 (juce::AudioBuffer<float>& buffer)
{
    processSerialCompressor (buffer, compressor2, ParamIDs::comp2Makeup, comp2GainReduction);
}

void VeltoStudiosAudioProcessor::processCompressor3 (juce::AudioBuffer<float>& buffer)
{
    processSerialCompressor (buffer, compressor3, ParamIDs::comp3Makeup, comp3GainReduction);
}

void VeltoStudiosAudioProcessor::processParallelCompressor (juce::AudioBuffer<float>& buffer)
{
    // The parameter is a percentage, so 25 becomes 0.25.
    const auto amount = getSmoothedParameter (ParamIDs::parallelAmount) / 100.0f;

    // At no amount the compressors do not run at all, so their envelopes stay where they were.
    if (amount <= 0.0001f)
        return;

    const auto numSamples = buffer.getNumSamples();

    // The resize keeps the allocation when it can. Old contents do not matter, because each
    // channel used below is overwritten before it is read.
    if (parallelBuffer.getNumChannels() != 2 || parallelBuffer.getNumSamples() != numSamples)
        parallelBuffer.setSize (2, numSamples, false, true, true);

    const auto channels = juce::jmin (2, buffer.getNumChannels());

    for (int ch = 0; ch < channels; ++ch)
        juce::FloatVectorOperations::copy (parallelBuffer.getWritePointer (ch), buffer.getReadPointer (ch), numSamples);

    PeakCompressor::processChannels (parallelCompressor, parallelBuffer, channels, numSamples);

    for (int ch = 0; ch < channels; ++ch)
    {
        // The compressed copy gets no make-up: at full amount the channel is that copy as it is.
        auto* samples = buffer.getWritePointer (ch);
        const auto* compressed = parallelBuffer.getReadPointer (ch);

        // A linear blend, for example at amount 0.25 a dry 0.8 and a compressed 0.4 give 0.75 ×
        // 0.8 + 0.25 × 0.4 = 0.7.
        for (int i = 0; i < numSamples; ++i)
            samples[i] = (1.0f - amount) * samples[i] + amount * compressed[i];
    }
}
