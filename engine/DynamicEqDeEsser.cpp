#include "VeltoStudiosAudioProcessor.h"
#include "GainReduction.h"

namespace
{
    using Coeffs = juce::dsp::IIR::ArrayCoefficients<float>;

    constexpr float bandPassQ = 1.5f;
    constexpr float bandAttackMs = 10.0f;
    constexpr float bandReleaseMs = 100.0f;
    constexpr float detectorQ = 0.707f;

    // From no reduction at the threshold to the full range this many dB above it.
    constexpr float deEsserSpanDb = 12.0f;

    float peakOf (const float* samples, int numSamples) noexcept
    {
        const auto range = juce::FloatVectorOperations::findMinAndMax (samples, numSamples);
        return juce::jmax (std::abs (range.getStart()), std::abs (range.getEnd()));
    }
}

void VeltoStudiosAudioProcessor::updateDynamicEq()
{
    const auto rate = preparedSampleRate;

    for (size_t b = 0; b < dynamicEqBands.size(); ++b)
    {
        auto& band = dynamicEqBands[b];
        const auto frequency = SharedBiquad::limitBelowNyquist (getSmoothedParameter (*ParamIDs::dynEqFreq[b]), rate);

        dynamicEqDesigns[b].design ({ &band.filters[0], &band.filters[1] }, { rate, frequency, bandPassQ, 0.0 },
                                    [&] { return Coeffs::makeBandPass (rate, frequency, bandPassQ); });

        const auto threshold = getSmoothedParameter (*ParamIDs::dynEqThresh[b]);
        const auto ratio = getSmoothedParameter (*ParamIDs::dynEqRatio[b]);

        for (auto& comp : band.compressors)
        {
            comp.setThreshold (threshold);
            comp.setRatio (ratio);
            comp.setAttack (bandAttackMs);
            comp.setRelease (bandReleaseMs);
        }
    }
}

void VeltoStudiosAudioProcessor::updateDeEsser()
{
    const auto rate = preparedSampleRate;
    const auto cutoff = SharedBiquad::limitBelowNyquist (getSmoothedParameter (ParamIDs::deEsserFreq) * 0.5f, rate);

    deEsserDesign.design ({ &deEsserDetector[0], &deEsserDetector[1] }, { rate, cutoff, detectorQ, 0.0 },
                          [&] { return Coeffs::makeHighPass (rate, cutoff, detectorQ); });
}

void VeltoStudiosAudioProcessor::processDynamicEq (juce::AudioBuffer<float>& buffer)
{
    const auto numSamples = buffer.getNumSamples();
    const auto numChannels = juce::jmin (2, buffer.getNumChannels());

    // Shrinking and growing back within the prepared size reuses the memory.
    if (dynamicEqBuffer.getNumSamples() != numSamples)
        dynamicEqBuffer.setSize (1, numSamples, false, true, true);

    auto* bandSignal = dynamicEqBuffer.getWritePointer (0);

    // Each band works on what the bands before it have left.
    for (size_t b = 0; b < dynamicEqBands.size(); ++b)
    {
        auto& band = dynamicEqBands[b];
        float before = 0.0f, after = 0.0f;

        for (int ch = 0; ch < numChannels; ++ch)
        {
            auto* samples = buffer.getWritePointer (ch);
            auto& filter = band.filters[(size_t) ch];
            auto& comp = band.compressors[(size_t) ch];

            for (int i = 0; i < numSamples; ++i)
                bandSignal[i] = filter.processSample (samples[i]);

            before = juce::jmax (before, peakOf (bandSignal, numSamples));

            for (int i = 0; i < numSamples; ++i)
                bandSignal[i] = comp.processSample (0, bandSignal[i]);

            after = juce::jmax (after, peakOf (bandSignal, numSamples));

            // Half the compressed band is taken away: a quiet band is cut by about 6 dB, and
            // the louder the band, the less of it is removed.
            juce::FloatVectorOperations::addWithMultiply (samples, bandSignal, -0.5f, numSamples);
        }

        dynEqGainReduction[b].store (measuredGainReductionDb (before, after));
    }
}

void VeltoStudiosAudioProcessor::deEssChannel (float* samples, Filter& detector, int numSamples, float thresholdDb,
                                               float rangeGain, float& reductionSum, int& reducedCount) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        const auto detected = std::abs (detector.processSample (samples[i])) + 1.0e-6f;
        const auto over = juce::Decibels::gainToDecibels (detected) - thresholdDb;
        auto gain = 1.0f;

        // No attack or release: the gain follows the detector sample by sample, falling
        // linearly from 1 at the threshold to the range gain a full span above it.
        if (over > 0.0f)
        {
            const auto t = juce::jlimit (0.0f, 1.0f, over / deEsserSpanDb);
            gain = 1.0f + (rangeGain - 1.0f) * t;
            reductionSum += 1.0f - gain;
            ++reducedCount;
        }

        samples[i] *= gain;
    }
}

void VeltoStudiosAudioProcessor::processDeEsser (juce::AudioBuffer<float>& buffer)
{
    const auto thresholdDb = getSmoothedParameter (ParamIDs::deEsserThresh);
    const auto rangeGain = juce::Decibels::decibelsToGain (getSmoothedParameter (ParamIDs::deEsserRange));
    auto reductionSum = 0.0f;
    auto reducedCount = 0;

    for (int ch = 0; ch < juce::jmin (2, buffer.getNumChannels()); ++ch)
        deEssChannel (buffer.getWritePointer (ch), deEsserDetector[(size_t) ch], buffer.getNumSamples(),
                      thresholdDb, rangeGain, reductionSum, reducedCount);

    // The average over the reduced samples only: a few strongly cut samples show plainly.
    const auto average = reducedCount > 0 ? reductionSum / (float) reducedCount : 0.0f;
    const auto reductionDb = -juce::Decibels::gainToDecibels (1.0f - average + 1.0e-6f);
    deEsserGainReduction.store (juce::jlimit (0.0f, 24.0f, reductionDb));
}
