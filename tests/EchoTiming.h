#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>
#include <optional>

// A transport that stands still at a fixed tempo, or reports no tempo at all.
struct FixedTempoPlayHead : juce::AudioPlayHead
{
    explicit FixedTempoPlayHead (std::optional<double> tempo) : bpm (tempo) {}

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setTimeInSamples (0);

        if (bpm.has_value())
            info.setBpm (*bpm);

        return info;
    }

    std::optional<double> bpm;
};

namespace EchoTiming
{
    // First sample index at or after `from` whose magnitude exceeds threshold, or -1.
    inline int firstIndexAbove (const juce::AudioBuffer<float>& buffer, int channel, int from, float threshold)
    {
        for (int i = juce::jmax (0, from); i < buffer.getNumSamples(); ++i)
            if (std::abs (buffer.getSample (channel, i)) > threshold)
                return i;

        return -1;
    }

    // Samples from an impulse's dry arrival to the first sound after it. Between the two
    // the output is exactly silent, so the onset is found to the sample.
    inline int onsetAfterDry (const juce::AudioBuffer<float>& buffer, int channel)
    {
        const auto dry = firstIndexAbove (buffer, channel, 0, 0.5f);

        if (dry < 0)
            return -1;

        const auto onset = firstIndexAbove (buffer, channel, dry + 1, 1.0e-9f);
        return onset < 0 ? -1 : onset - dry;
    }
}
