#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cmath>
#include <map>

// The last smoothed value of each parameter, one slot per parameter of the layout, so
// a smoothed read on the audio thread never inserts into a map. Identifiers that name
// no parameter still get an entry of their own, in a map that only such reads touch.
class SmoothedParameterTable
{
public:
    static constexpr int kNumSlots = 105;
    static constexpr float kCoefficient = 0.25f;

    // Forget every remembered value: the next read of each identifier returns its raw value.
    void clear()
    {
        forgetSlots();
        unknownValues.clear();
    }

    // Forget the slots of the layout's parameters only: neither allocates nor frees.
    void forgetSlots() noexcept
    {
        present.fill (false);
    }

    // One smoothing step towards raw: the first read returns raw, later reads move a
    // quarter of the remaining distance. A slot that has lost its footing (not finite)
    // starts again from raw, so one bad step never sticks.
    float next (int slot, float raw) noexcept
    {
        auto& value = values[(size_t) slot];

        if (! present[(size_t) slot])
        {
            present[(size_t) slot] = true;
            value = raw;
            return raw;
        }

        value = value + (raw - value) * kCoefficient;

        if (! std::isfinite (value))
            value = raw;

        return value;
    }

    float nextUnknown (const juce::String& parameterID, float raw)
    {
        auto found = unknownValues.find (parameterID);

        if (found == unknownValues.end())
        {
            unknownValues.emplace (parameterID, raw);
            return raw;
        }

        found->second = found->second + (raw - found->second) * kCoefficient;
        return found->second;
    }

    bool hasValue (int slot) const noexcept   { return present[(size_t) slot]; }
    float valueIn (int slot) const noexcept   { return values[(size_t) slot]; }
    size_t numUnknown() const noexcept        { return unknownValues.size(); }

private:
    std::array<float, kNumSlots> values {};
    std::array<bool, kNumSlots> present {};
    std::map<juce::String, float> unknownValues;
};
