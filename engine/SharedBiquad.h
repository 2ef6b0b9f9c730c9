#pragma once

#include <juce_dsp/juce_dsp.h>

#include "Biquad.h"

#include <array>
#include <initializer_list>
#include <limits>

// One second-order design shared by the filters of both channels. The coefficient object is
// made once; every later design overwrites its values in place, so a redesign on the audio
// thread never allocates and the filters keep their state. A design whose inputs did not
// change since the last one is skipped.
class SharedBiquad
{
public:
    using Filter = Biquad;
    using Coefficients = juce::dsp::IIR::Coefficients<float>;
    using Key = std::array<double, 4>;

    // Design frequencies stay a little below half the sample rate: at or above it a biquad
    // turns unstable and silences the chain for good.
    static float limitBelowNyquist (float frequency, double sampleRate) noexcept
    {
        return juce::jmin (frequency, (float) (sampleRate * 0.499));
    }

    // makeDesign returns the six raw values (b0, b1, b2, a0, a1, a2), for example from
    // juce::dsp::IIR::ArrayCoefficients<float>. Returns true when the design was redone.
    template <typename MakeDesign>
    bool design (std::initializer_list<Filter*> filters, const Key& inputs, MakeDesign&& makeDesign)
    {
        attach (filters);

        if (inputs == lastInputs)
            return false;

        lastInputs = inputs;
        *coefficients = makeDesign();
        return true;
    }

    // The next design() runs even if its inputs match the last ones.
    void forget() noexcept   { lastInputs = unset(); }

    const Coefficients& getCoefficients() const noexcept   { return *coefficients; }

private:
    // A filter that does not use this object yet is given it and reset once, here (during
    // preparation), so it never runs with another design's state.
    void attach (std::initializer_list<Filter*> filters)
    {
        for (auto* filter : filters)
        {
            if (filter->coefficients.get() != coefficients.get())
            {
                filter->coefficients = coefficients;
                filter->reset();
            }
        }
    }

    static Key unset() noexcept
    {
        const auto nan = std::numeric_limits<double>::quiet_NaN();
        return { nan, nan, nan, nan };
    }

    Coefficients::Ptr coefficients { new Coefficients (1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f) };
    Key lastInputs = unset();
};
