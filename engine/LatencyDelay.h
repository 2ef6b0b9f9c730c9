#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// A whole-sample delay for up to two channels, used to line paths up with the
// oversampled saturator. Memory is taken in prepare(), never while processing.
class LatencyDelay
{
public:
    void prepare (int delayInSamples)
    {
        delaySamples = juce::jmax (0, delayInSamples);
        lines.setSize (2, juce::jmax (1, delaySamples), false, true, false);
        reset();
    }

    void reset()
    {
        lines.clear();
        position = 0;
    }

    int getDelay() const noexcept   { return delaySamples; }

    // Delays the first min(2, numChannels) channels of buffer in place.
    void process (juce::AudioBuffer<float>& buffer) noexcept
    {
        process (buffer, buffer.getNumSamples());
    }

    void process (juce::AudioBuffer<float>& buffer, int numSamples) noexcept
    {
        if (delaySamples == 0)
            return;

        const auto channels = juce::jmin (2, buffer.getNumChannels());
        int endPosition = position;

        for (int ch = 0; ch < channels; ++ch)
        {
            auto* samples = buffer.getWritePointer (ch);
            auto* line = lines.getWritePointer (ch);
            int pos = position;

            for (int i = 0; i < numSamples; ++i)
            {
                const auto delayed = line[pos];
                line[pos] = samples[i];
                samples[i] = delayed;

                if (++pos == delaySamples)
                    pos = 0;
            }

            endPosition = pos;
        }

        if (channels > 0)
            position = endPosition;
    }

private:
    juce::AudioBuffer<float> lines;
    int delaySamples = 0;
    int position = 0;
};
