/*
 * Feeds the smoothed ceiling and release to one limiter, then runs each block through it. A mono
 * block is limited in place. A stereo block is limited through a side chain that holds, for each
 * sample, the larger absolute value of the two channels. The peak drop across the block is stored
 * in dB, held to 0 .. 24, for a meter to read.
 */
#include "VeltoStudiosAudioProcessor.h"

void VeltoStudiosAudioProcessor::updateLimiter()
{
    const auto ceiling = getSmoothedParameter (ParamIDs::limiterCeiling);
    const auto release = getSmoothedParameter (ParamIDs::limiterRelease);

    limiter.setThreshold (ceiling);
    limiter.setRelease (release);
}

void VeltoStudiosAudioProcessor::processLimiter (juce::AudioBuffer<float>& buffer)
{
    const auto numChannels = buffer.getNumChannels();
    const auto numSamples = buffer.getNumSamples();

    // An empty buffer returns before the store, so the meter keeps the last reduction it was
    // given.
    if (numChannels == 0 || numSamples == 0)
        return;

    const auto before = buffer.getMagnitude (0, numSamples);

    if (numChannels == 1)
    {
        float* channel = buffer.getWritePointer (0);
        juce::dsp::AudioBlock<float> block (&channel, 1, (size_t) numSamples);
        limiter.process (juce::dsp::ProcessContextReplacing<float> (block));
    }
    else
    {
        // One limiter on the louder of the two channels, its gain applied to both, so the
        // stereo image never moves and no sample changes sign.
        if (limiterSideChain.getNumSamples() < numSamples)
            limiterSideChain.setSize (1, numSamples, false, true, false);

        // limiterSideChain only grows, so it allocates only when a block is longer than any block
        // before it.
        auto* left = buffer.getWritePointer (0);
        auto* right = buffer.getWritePointer (1);
        float* side = limiterSideChain.getWritePointer (0);

        for (int i = 0; i < numSamples; ++i)
            side[i] = juce::jmax (std::abs (left[i]), std::abs (right[i]));

        juce::dsp::AudioBlock<float> block (&side, 1, (size_t) numSamples);
        limiter.process (juce::dsp::ProcessContextReplacing<float> (block));

        for (int i = 0; i < numSamples; ++i)
        {
            const auto louder = juce::jmax (std::abs (left[i]), std::abs (right[i]));
            // With left 0.5 and right -0.8, louder is 0.8. If the limiter brings side to 0.6, gain
            // is 0.75, giving 0.375 and -0.6. Near-silent samples keep a gain of 1, so nothing is
            // divided by almost zero.
            const auto gain = louder > 1.0e-8f ? std::abs (side[i]) / louder : 1.0f;
            left[i] *= gain;
            right[i] *= gain;
        }
    }

    const auto after = buffer.getMagnitude (0, numSamples);
    const auto reduction = juce::Decibels::gainToDecibels (before + 1.0e-6f) - juce::Decibels::gainToDecibels (after + 1.0e-6f);
    limiterGainReduction.store (juce::jlimit (0.0f, 24.0f, reduction));
}
