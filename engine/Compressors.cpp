#include "VeltoStudiosAudioProcessor.h"

#include "ChannelBlock.h"
#include "GainReduction.h"

namespace
{
    void applySettings (VeltoStudiosAudioProcessor::StereoCompressors& pair,
                        float threshold, float ratio, float attack, float release)
    {
        for (auto& comp : pair)
        {
            comp.setThreshold (threshold);
            comp.setRatio (ratio);
            comp.setAttack (attack);
            comp.setRelease (release);
        }
    }
}

void VeltoStudiosAudioProcessor::updateCompressor()
{
    const auto threshold = getSmoothedParameter (ParamIDs::compThreshold);
    const auto ratio = getSmoothedParameter (ParamIDs::compRatio);
    const auto attack = getSmoothedParameter (ParamIDs::compAttack);
    const auto release = getSmoothedParameter (ParamIDs::compRelease);
    applySettings (compressor, threshold, ratio, attack, release);
}

void VeltoStudiosAudioProcessor::updateCompressor2()
{
    const auto threshold = getSmoothedParameter (ParamIDs::comp2Threshold);
    const auto ratio = getSmoothedParameter (ParamIDs::comp2Ratio);
    const auto attack = getSmoothedParameter (ParamIDs::comp2Attack);
    const auto release = getSmoothedParameter (ParamIDs::comp2Release);
    applySettings (compressor2, threshold, ratio, attack, release);
}

void VeltoStudiosAudioProcessor::updateCompressor3()
{
    const auto threshold = getSmoothedParameter (ParamIDs::comp3Threshold);
    const auto ratio = getSmoothedParameter (ParamIDs::comp3Ratio);
    const auto attack = getSmoothedParameter (ParamIDs::comp3Attack);
    const auto release = getSmoothedParameter (ParamIDs::comp3Release);
    applySettings (compressor3, threshold, ratio, attack, release);
}

void VeltoStudiosAudioProcessor::updateParallelCompressor()
{
    const auto threshold = getSmoothedParameter (ParamIDs::parallelThresh);
    const auto ratio = getSmoothedParameter (ParamIDs::parallelRatio);

    // The parallel copy is meant to be squashed hard and fast, so its timing is fixed.
    applySettings (parallelCompressor, threshold, ratio, 3.0f, 90.0f);
}

void VeltoStudiosAudioProcessor::processSerialCompressor (juce::AudioBuffer<float>& buffer, StereoCompressors& pair,
                                                          const juce::String& makeupID, std::atomic<float>& gainReduction)
{
    const auto makeup = juce::Decibels::decibelsToGain (getSmoothedParameter (makeupID));
    const auto numSamples = buffer.getNumSamples();
    const auto channels = juce::jmin (2, buffer.getNumChannels());

    const auto before = buffer.getMagnitude (0, numSamples);

    for (int ch = 0; ch < channels; ++ch)
        processChannelInPlace (pair[(size_t) ch], buffer, ch);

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
    const auto amount = getSmoothedParameter (ParamIDs::parallelAmount) / 100.0f;

    // At no amount the compressors do not run at all, so their envelopes stay where they were.
    if (amount <= 0.0001f)
        return;

    const auto numSamples = buffer.getNumSamples();

    if (parallelBuffer.getNumSamples() != numSamples)
        parallelBuffer.setSize (1, numSamples, false, true, true);

    const auto channels = juce::jmin (2, buffer.getNumChannels());

    for (int ch = 0; ch < channels; ++ch)
    {
        parallelBuffer.copyFrom (0, 0, buffer, ch, 0, numSamples);
        processChannelInPlace (parallelCompressor[(size_t) ch], parallelBuffer, 0);

        // The compressed copy gets no make-up: at full amount the channel is that copy as it is.
        auto* samples = buffer.getWritePointer (ch);
        const auto* compressed = parallelBuffer.getReadPointer (0);

        for (int i = 0; i < numSamples; ++i)
            samples[i] = (1.0f - amount) * samples[i] + amount * compressed[i];
    }
}
