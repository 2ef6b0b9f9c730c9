#include "editor/MeterSmoothing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace MeterSmoothing;

TEST (EditorMeterSmoothing, SteadyInputsSettleAtTheirRates)
{
    // A steady input x from a start s after n ticks: x + (s - x) k^n, where k is the share kept per tick.
    struct Case { const char* name; std::function<float (float, float)> step; float start, input, kept, settlesAt; };
    const Case cases[] = {
        { "peak",              smoothPeak,        0.0f, 0.8f, 0.72f, 0.8f },
        { "peak above 1",      smoothPeak,        0.0f, 3.0f, 0.72f, 1.0f },   // clamped to full scale
        { "peak below 0",      smoothPeak,        0.5f, -1.0f, 0.72f, 0.0f },
        { "reduction",         smoothReduction,   0.0f, 12.0f, 0.7f, 12.0f },  // dB, not clamped
        { "reduction release", smoothReduction,  20.0f, 0.0f, 0.7f, 0.0f },
        { "correlation",       smoothCorrelation, 1.0f, -1.0f, 0.8f, -1.0f },
    };

    for (const auto& c : cases)
    {
        auto value = c.start;

        for (int tick = 1; tick <= 40; ++tick)
        {
            value = c.step (value, c.input);
            const auto expected = c.settlesAt + (c.start - c.settlesAt) * std::pow (c.kept, (float) tick);
            ASSERT_NEAR (value, expected, 1.0e-4f * (1.0f + std::abs (c.settlesAt))) << c.name << ", tick " << tick;
        }
    }
}

TEST (EditorMeterSmoothing, GaugesEaseTowardsTheirTargets)
{
    // Each tick a gauge covers 0.18 of the remaining way.
    auto level = 0.0f;

    for (int tick = 1; tick <= 20; ++tick)
    {
        level = easeGauge (level, levelGaugeTarget (1.7f));
        ASSERT_NEAR (level, 1.0f - std::pow (0.82f, (float) tick), 1.0e-5f) << tick;
    }

    // The compressor gauge shows 1 without reduction and 0 from 18 dB on.
    struct Case { float reductionDb, target; };
    for (const auto& c : { Case { 0.0f, 1.0f }, Case { 4.5f, 0.75f }, Case { 9.0f, 0.5f }, Case { 18.0f, 0.0f }, Case { 24.0f, 0.0f } })
        EXPECT_FLOAT_EQ (compGaugeTarget (c.reductionDb), c.target) << c.reductionDb;
}

TEST (EditorMeterSmoothing, AnimationPhaseAdvancesWithTheOutputAndWraps)
{
    EXPECT_FLOAT_EQ (advancePhase (0.0f, 0.0f), 0.055f);
    EXPECT_FLOAT_EQ (advancePhase (1.0f, 1.0f), 1.205f);

    // Past two pi the phase wraps once and stays within one turn.
    EXPECT_NEAR (advancePhase (6.2f, 1.0f), 6.2f + 0.205f - juce::MathConstants<float>::twoPi, 1.0e-5f);

    auto phase = 0.0f;
    for (int tick = 0; tick < 1000; ++tick)
    {
        phase = advancePhase (phase, 1.0f);
        ASSERT_GE (phase, 0.0f);
        ASSERT_LE (phase, juce::MathConstants<float>::twoPi);
    }
}
