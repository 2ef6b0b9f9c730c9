/*
 * Tests the stereo-width and flanger modules one at a time. moduleOnly builds a 48 kHz fixture
 * with every module off but one; each test sets parameters, calls prepare and renders a generated
 * or stored signal. The output, shifted by the reported latency, is compared with a closed form.
 * Width is checked sample by sample against a mid/side formula and through the processor's
 * phaseCorrelation meter. The flanger is checked by the centre of mass of its impulse response and
 * by the peak of a fed-back sine.
 */
#include <gtest/gtest.h>

#include "ProcessorFixture.h"

#include <random>

namespace
{
    // Callers set parameters and then call prepare themselves, so the fixture comes back
    // unprepared.
    std::unique_ptr<ProcessorFixture> moduleOnly (const juce::String& moduleSwitch, int channels = 2, int blockSize = 512)
    {
        auto fixture = std::make_unique<ProcessorFixture> (48000.0, blockSize, channels);
        fixture->allModulesOff();
        fixture->setOn (moduleSwitch, true);
        return fixture;
    }

    // Every path of the chain is late by the reported latency.
    int latencyOf (ProcessorFixture& fixture)   { return fixture.processor->getLatencySamples(); }

    // Different frequencies, amplitudes and phases keep L and R apart, so the side signal is
    // rarely zero and the width has something to scale.
    float leftInput (int i)    { return 0.5f * (float) std::sin (0.031 * i); }
    float rightInput (int i)   { return 0.2f * (float) std::sin (0.107 * i + 1.0); }
}

TEST (StereoWidth, AmountScalesTheSide)
{
    // mid = (L + R) / 2, side = (L - R) / 2; out = mid +- w x side with w = amount / 100.
    for (const auto amount : { 0.0f, 100.0f, 200.0f })
    {
        SCOPED_TRACE (amount);
        auto fixture = moduleOnly (ParamIDs::stereoOn);
        fixture->set (ParamIDs::stereoAmount, amount);
        fixture->prepare();

        const auto out = fixture->render (4096, [] (int ch, int i) { return ch == 0 ? leftInput (i) : rightInput (i); });
        const auto latency = latencyOf (*fixture);
        const auto w = amount / 100.0f;
        float worst = 0.0f;

        // The last latency samples of the render have no matching input and are skipped.
        for (int i = 0; i + latency < out.getNumSamples(); ++i)
        {
            const auto mid = 0.5f * (leftInput (i) + rightInput (i));
            const auto side = 0.5f * (leftInput (i) - rightInput (i));
            // At w = 2 with L = 0.5 and R = 0.1, mid is 0.3 and side 0.2, so the outputs are 0.7
            // and -0.1; at w = 0 both channels equal mid.
            worst = juce::jmax (worst, std::abs (out.getSample (0, i + latency) - (mid + w * side)),
                                       std::abs (out.getSample (1, i + latency) - (mid - w * side)));
        }

        EXPECT_LT (worst, 1.0e-6f);
    }
}

TEST (StereoWidth, CorrelationOfTheOutput)
{
    struct Case { const char* name; float amount; float rightFactor; bool unrelated; float expected; float tolerance; };
    const Case cases[] =
    {
        { "identical",                 100.0f,  1.0f, false,  1.0f, 1.0e-4f },
        { "opposite",                  100.0f, -1.0f, false, -1.0f, 1.0e-4f },
        { "opposite, narrowed to 0",     0.0f, -1.0f, false,  0.0f, 1.0e-6f },   // both sides silent
        { "unrelated noise",           100.0f,  1.0f, true,   0.0f, 0.08f },    // about 5 deviations at 4096 samples
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto fixture = moduleOnly (ParamIDs::stereoOn, 2, 4096);
        fixture->set (ParamIDs::stereoAmount, c.amount);
        fixture->prepare();

        // The same seed for every case means each case sees the same noise.
        std::mt19937 random (3);
        std::normal_distribution<float> noise (0.0f, 0.3f);
        std::vector<float> left (8192), right (8192);

        for (size_t i = 0; i < left.size(); ++i)
        {
            left[i] = noise (random);
            // With rightFactor -1, R = -L makes mid zero; at amount 0 the side is removed as well,
            // so both outputs are silent and the meter is expected to read 0.
            right[i] = c.unrelated ? noise (random) : c.rightFactor * left[i];
        }

        // 8192 samples at a block size of 4096 is two blocks.
        fixture->render (8192, [&] (int ch, int i) { return ch == 0 ? left[(size_t) i] : right[(size_t) i]; });
        EXPECT_NEAR (fixture->processor->phaseCorrelation.load(), c.expected, c.tolerance);
    }
}

TEST (StereoWidth, MonoBlockIsLeftAlone)
{
    auto fixture = moduleOnly (ParamIDs::stereoOn, 1);
    fixture->set (ParamIDs::stereoAmount, 0.0f);
    fixture->prepare();
    // Seeding the meter with 0.25 shows that a mono block leaves it unwritten.
    fixture->processor->phaseCorrelation.store (0.25f);

    const auto out = fixture->render (2048, [] (int, int i) { return leftInput (i); });
    const auto latency = latencyOf (*fixture);

    for (int i = 0; i + latency < out.getNumSamples(); ++i)
        ASSERT_EQ (out.getSample (0, i + latency), leftInput (i)) << i;

    EXPECT_EQ (fixture->processor->phaseCorrelation.load(), 0.25f);
}

TEST (Flanger, DepthZeroDelaysTheCopyBySixTenthsOfAMillisecond)
{
    // 0.6 ms at 48 kHz is 28.8 samples, read between samples 28 and 29 (weights 0.2 and 0.8).
    auto fixture = moduleOnly (ParamIDs::flangerOn);
    fixture->set (ParamIDs::flangerDepth, 0.0f);
    fixture->set (ParamIDs::flangerFeedback, 0.0f);
    fixture->set (ParamIDs::flangerMix, 100.0f);
    fixture->prepare();

    // A unit impulse at sample 100 gives the module's impulse response.
    const auto out = fixture->render (1024, [] (int, int i) { return i == 100 ? 1.0f : 0.0f; });
    const auto start = 100 + latencyOf (*fixture);

    for (int ch = 0; ch < 2; ++ch)
    {
        // sum is the response's total gain and weighted / sum its centre of mass after the impulse
        // arrives: 28 x 0.2 + 29 x 0.8 = 28.8.
        double sum = 0.0, weighted = 0.0;

        for (int i = 0; i < out.getNumSamples(); ++i)
        {
            sum += out.getSample (ch, i);
            weighted += out.getSample (ch, i) * (i - start);
        }

        EXPECT_NEAR (sum, 1.0, 1.0e-5);
        EXPECT_NEAR (weighted / sum, 28.8, 1.0e-3);
    }
}

TEST (Flanger, FeedbackStaysBounded)
{
    // A loop gain of 0.9 can raise a signal at most tenfold: 0.1 in, at most 1.0 out.
    for (const auto feedback : { 90.0f, -90.0f })
    {
        SCOPED_TRACE (feedback);
        auto fixture = moduleOnly (ParamIDs::flangerOn);
        fixture->set (ParamIDs::flangerDepth, 100.0f);
        fixture->set (ParamIDs::flangerRate, 5.0f);
        fixture->set (ParamIDs::flangerFeedback, feedback);
        fixture->set (ParamIDs::flangerMix, 100.0f);
        fixture->prepare();

        // Five seconds of a 1 kHz sine at 0.1 give the feedback loop time to build up.
        const auto out = fixture->renderSine (1000.0f, 0.1f, 5 * 48000);
        float peak = 0.0f;

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < out.getNumSamples(); ++i)
            {
                // ASSERT stops at the first non-finite sample instead of reporting thousands.
                ASSERT_TRUE (std::isfinite (out.getSample (ch, i)));
                peak = juce::jmax (peak, std::abs (out.getSample (ch, i)));
            }

        EXPECT_LE (peak, 1.0f + 1.0e-4f);
        // The lower bound shows the wet path actually carries the signal.
        EXPECT_GT (peak, 0.05f);
    }
}
