#pragma once

#include <juce_core/juce_core.h>

// How much of a ring has been written since it was last restarted. Whatever the ring held
// before reads as silence, so a restart costs the same however long the ring is and never
// has to clear it inside a block.
//
// Ages count back from the sample about to be written: age 1 is the one written just
// before it, age L (the ring's length) the slot it is about to overwrite. `ahead` is the
// number of samples written in this block before the one being read.
class RingFill
{
public:
    void restart() noexcept   { written = 0; }

    void advance (int numSamples, int ringLength) noexcept
    {
        written += juce::jlimit (0, juce::jmax (0, ringLength - written), numSamples);
    }

    bool holds (int age, int ahead = 0) const noexcept   { return age <= written + ahead; }

    // The age of ring[index] when the next write goes to writePosition.
    static int ageOf (int writePosition, int index, int ringLength) noexcept
    {
        const auto age = writePosition - index;
        return age > 0 ? age : age + ringLength;
    }

    // Linear interpolation between ring[k] and the sample after it (wrapping at the end),
    // each read as silence when it is older than the restart.
    float interpolate (const float* ring, int ringLength, int writePosition, int k, float fraction, int ahead) const noexcept
    {
        const auto k1 = k + 1 < ringLength ? k + 1 : 0;
        const auto ageK = ageOf (writePosition, k, ringLength);
        const auto ageK1 = ageK > 1 ? ageK - 1 : ringLength;
        const auto a = holds (ageK, ahead) ? ring[k] : 0.0f;
        const auto b = holds (ageK1, ahead) ? ring[k1] : 0.0f;
        return a + (b - a) * fraction;
    }

    // How many samples at the start of a block read silence through a whole-sample delay
    // that reads each sample just after writing it (age 0 is the sample itself).
    int silentLeadIn (int delaySamples, int numSamples) const noexcept
    {
        return juce::jlimit (0, juce::jmax (0, numSamples), delaySamples - written);
    }

private:
    int written = 0;
};
