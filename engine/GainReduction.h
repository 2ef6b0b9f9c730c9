#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// The gain reduction a meter shows for one block: how far the stage lowered the block's
// peak, in dB, held to 0 .. 24. The small offset keeps a silent block at 0 dB.
inline float measuredGainReductionDb (float peakBefore, float peakAfter) noexcept
{
    const auto before = juce::Decibels::gainToDecibels (peakBefore + 1.0e-6f);
    const auto after = juce::Decibels::gainToDecibels (peakAfter + 1.0e-6f);
    return juce::jlimit (0.0f, 24.0f, before - after);
}
