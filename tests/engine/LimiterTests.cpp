#include <gtest/gtest.h>

#include "ProcessorFixture.h"

namespace
{
    std::unique_ptr<ProcessorFixture> limiterOnly()
    {
        auto fixture = std::make_unique<ProcessorFixture> (48000.0, 512, 2);
        fixture->allModulesOff();
        fixture->setOn (ParamIDs::limiterOn, true);
        fixture->prepare();
        return fixture;
    }

    float loudLeft (int i)   { return 2.0f * (float) std::sin (0.05 * i); }
}

TEST (Limiter, SilentChannelStaysSilent)
{
    auto fixture = limiterOnly();
    const auto out = fixture->render (24000, [] (int ch, int i) { return ch == 0 ? loudLeft (i) : 0.0f; });

    EXPECT_LT (out.getMagnitude (0, 12000, 12000), 1.0f);   // the loud side is limited
    EXPECT_EQ (out.getMagnitude (1, 0, out.getNumSamples()), 0.0f);
}

TEST (Limiter, BothChannelsGetTheSameGain)
{
    // The right channel is half the left going in; the linked gain keeps it half coming out.
    auto fixture = limiterOnly();
    const auto out = fixture->render (24000, [] (int ch, int i) { return ch == 0 ? loudLeft (i) : -0.5f * loudLeft (i); });

    EXPECT_LT (out.getMagnitude (0, 12000, 12000), 1.0f);

    for (int i = 0; i < out.getNumSamples(); ++i)
        if (std::abs (out.getSample (0, i)) > 1.0e-3f)
            ASSERT_NEAR (out.getSample (1, i) / out.getSample (0, i), -0.5f, 1.0e-5f) << i;
}

TEST (Limiter, ReductionIsStoredAndClamped)
{
    // The limiter's output never exceeds 1: 2.0 in is at least 6 dB of reduction, 100 in at
    // least 40 dB, stored as 24. A quiet signal comes out louder, which stores 0.
    struct Case { float amplitude; float lowest; float highest; };
    const Case cases[] = { { 0.01f, 0.0f, 0.0f }, { 2.0f, 6.0f, 24.0f }, { 100.0f, 24.0f, 24.0f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.amplitude);
        auto fixture = limiterOnly();
        fixture->processor->limiterGainReduction.store (12.0f);
        fixture->renderSine (440.0f, c.amplitude, 12000);

        const auto reduction = fixture->processor->limiterGainReduction.load();
        EXPECT_GE (reduction, c.lowest);
        EXPECT_LE (reduction, c.highest);
    }
}
