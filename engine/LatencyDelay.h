#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// A whole-sample delay for up to two channels, used to line paths up with the
// oversampled saturator. Memory is taken in prepare(), never while processing.
// A path that does not run in a block still pushes the block in, so that the line
// always ends on the latest input and switching paths repeats no sample.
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

    // Takes the block in as process() would, leaving buffer alone; each sample passes
    // through condition on its way in. Only the last samples of a long block can stay in
    // the line, so only they are written.
    template <typename Condition>
    void push (const juce::AudioBuffer<float>& buffer, int numSamples, Condition&& condition) noexcept
    {
        if (delaySamples == 0 || numSamples <= 0)
            return;

        const auto kept = juce::jmin (numSamples, delaySamples);
        const auto first = (position + (numSamples - kept) % delaySamples) % delaySamples;
        const auto channels = juce::jmin (2, buffer.getNumChannels());

        for (int ch = 0; ch < channels; ++ch)
        {
            const auto* samples = buffer.getReadPointer (ch, numSamples - kept);
            auto* line = lines.getWritePointer (ch);

            for (int i = 0, pos = first; i < kept; ++i)
            {
                line[pos] = condition (samples[i]);

                if (++pos == delaySamples)
                    pos = 0;
            }
        }

        if (channels > 0)
            position = (first + kept) % delaySamples;
    }

    void push (const juce::AudioBuffer<float>& buffer, int numSamples) noexcept
    {
        push (buffer, numSamples, [] (float x) { return x; });
    }

private:
    juce::AudioBuffer<float> lines;
    int delaySamples = 0;
    int position = 0;
};
