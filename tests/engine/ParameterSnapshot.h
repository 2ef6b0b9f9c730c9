#pragma once

#include <gtest/gtest.h>

#include "ProcessorFixture.h"

#include <map>
#include <utility>
#include <vector>

// Whole-tree checks for operations that write a known set of parameters and must leave
// every other one alone.
namespace ParameterSnapshot
{
    using Values = std::map<juce::String, float>;
    using Expected = std::vector<std::pair<const char*, float>>;   // switches as 1 or 0

    inline Values take (const VeltoStudiosAudioProcessor& processor)
    {
        Values values;

        for (auto* parameter : processor.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
                values[ranged->getParameterID()] = processor.getRawParameter (ranged->getParameterID());

        return values;
    }

    // Every switch on and every other parameter at 37 % of its range: no default and no
    // preset value sits there, so any write shows.
    inline void scramble (VeltoStudiosAudioProcessor& processor)
    {
        for (auto* parameter : processor.getParameters())
            parameter->setValueNotifyingHost (dynamic_cast<juce::AudioParameterBool*> (parameter) != nullptr ? 1.0f : 0.37f);
    }

    inline Expected concat (Expected a, const Expected& b)
    {
        a.insert (a.end(), b.begin(), b.end());
        return a;
    }

    // Each parameter named in `expected` holds that value (the last entry for a name wins);
    // every other parameter still holds its value from `before`.
    inline void expectOnly (const VeltoStudiosAudioProcessor& processor, const Values& before, const Expected& expected)
    {
        auto wanted = before;

        for (const auto& [id, value] : expected)
        {
            ASSERT_TRUE (wanted.count (id) == 1) << id;
            wanted[id] = value;
        }

        for (const auto& [id, value] : take (processor))
            EXPECT_NEAR (value, wanted[id], 1.0e-4 + 1.0e-6 * std::abs (wanted[id])) << id;
    }
}
