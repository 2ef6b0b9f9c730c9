/*
 * Checks that the processor's audio path makes no heap allocations once prepared: parameter reads
 * are counted on their own, then whole blocks run through allocationsWhileProcessing for stereo,
 * mono and every-module-on setups. Each case builds and prepares its fixture first, since only
 * calls inside an AllocationCounter::Scope are counted.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "ProcessorFixture.h"

#include <random>

namespace
{
    // Processes blocks of varying length (never above the prepared size) and counts the
    // heap allocations made inside processBlock.
    std::size_t allocationsWhileProcessing (ProcessorFixture& fixture, int numBlocks)
    {
        // A fixed seed makes every run see the same block lengths and the same noise.
        std::mt19937 random (1234);
        std::uniform_int_distribution<int> length (1, fixture.block);
        std::normal_distribution<float> noise (0.0f, 0.2f);
        juce::AudioBuffer<float> buffer (fixture.channels, fixture.block);
        juce::MidiBuffer midi;
        std::size_t total = 0;

        for (int b = 0; b < numBlocks; ++b)
        {
            // The buffer was made at the full block size and avoidReallocating is set, so
            // shrinking or regrowing it here reuses that storage.
            buffer.setSize (fixture.channels, length (random), false, false, true);

            for (int ch = 0; ch < fixture.channels; ++ch)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    buffer.setSample (ch, i, noise (random));

            // The scope opens only after the buffer is filled, so only processBlock's own
            // allocations reach the count.
            AllocationCounter::Scope scope;
            fixture.processor->processBlock (buffer, midi);
            total += scope.count();
        }

        return total;
    }
}

TEST (Allocation, ParameterHelpersDoNotAllocate)
{
    ProcessorFixture fixture;
    fixture.prepare();
    auto& p = *fixture.processor;

    // Opened after prepare, whose allocations are not counted.
    AllocationCounter::Scope scope;
    auto sum = p.getRawParameter (ParamIDs::compRatio) + p.getSmoothedParameter (ParamIDs::compRatio)
             + p.getSmoothedParameter (ParamIDs::eq3Freq) + (p.isSwitchOn (ParamIDs::gateOn) ? 1.0f : 0.0f);
    EXPECT_EQ (scope.count(), 0u);
    EXPECT_GT (sum, 0.0f);
}

TEST (Allocation, BlocksWithinThePreparedSizeDoNotAllocate)
{
    struct Case { const char* name; bool everyModuleOn; int channels; };
    const Case cases[] = { { "defaults, stereo", false, 2 }, { "defaults, mono", false, 1 }, { "every module on", true, 2 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ProcessorFixture fixture (48000.0, 512, c.channels);

        // Switches are set before prepare, so the prepared state covers every module.
        if (c.everyModuleOn)
            for (auto& id : ProcessorFixture::moduleSwitches)
                fixture.setOn (id, true);

        fixture.prepare();
        EXPECT_EQ (allocationsWhileProcessing (fixture, 200), 0u);
    }
}
