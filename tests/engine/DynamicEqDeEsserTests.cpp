#include <gtest/gtest.h>

#include "ProcessorFixture.h"

#include <utility>
#include <vector>

namespace
{
    using Settings = std::vector<std::pair<const juce::String*, float>>;

    std::unique_ptr<ProcessorFixture> fixtureWith (const juce::String& moduleOn, const Settings& settings)
    {
        auto fixture = std::make_unique<ProcessorFixture> (48000.0, 512, 2);
        fixture->allModulesOff();
        fixture->setOn (moduleOn, true);

        for (auto& [id, value] : settings)
            fixture->set (*id, value);

        fixture->prepare();
        return fixture;
    }

    double gainDb (const juce::AudioBuffer<float>& out, float amplitude, int start, int length)
    {
        return Measure::toDecibels (Measure::rms (out, 0, start, length) / (amplitude / std::sqrt (2.0)));
    }
}

TEST (DynamicEq, BandOneAtItsCentreQuietAndLoud)
{
    // A band whose compressor rests takes half its band away: 0.5 at the centre, -6.02 dB.
    // A band driven far over its threshold is squashed, so almost nothing is taken away and
    // its reduction (far beyond 24 dB) is stored as 24.
    struct Case { const char* name; float amplitude; float threshold; float ratio; double minDb, maxDb; float minReduction, maxReduction; };
    const Case cases[] = {
        { "quiet, far below the threshold", 0.01f, 0.0f, 4.0f, -6.22, -5.82, 0.0f, 0.0f },
        { "loud, far above the threshold", 0.9f, -60.0f, 20.0f, -0.3, 0.1, 24.0f, 24.0f },
        // 14 dB over at 4:1 settles near 10.5 dB of reduction, a little less with the
        // envelope's ripple on a 100 Hz tone; what is taken away shrinks with it.
        { "moderately over the threshold", 0.5f, -20.0f, 4.0f, -3.0, -0.5, 8.0f, 11.0f },
    };

    // The other bands sit far from 100 Hz, where their band-passes let next to nothing through.
    const Settings bandsApart { { &ParamIDs::dynEq1Freq, 100.0f }, { &ParamIDs::dynEq2Freq, 2000.0f },
                                { &ParamIDs::dynEq3Freq, 6000.0f }, { &ParamIDs::dynEq4Freq, 16000.0f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto settings = bandsApart;
        settings.push_back ({ &ParamIDs::dynEq1Thresh, c.threshold });
        settings.push_back ({ &ParamIDs::dynEq1Ratio, c.ratio });
        auto fixture = fixtureWith (ParamIDs::dynEqOn, settings);

        const auto n = 48000;
        const auto out = fixture->renderSine (100.0f, c.amplitude, n);
        const auto db = gainDb (out, c.amplitude, n / 2, n / 2);
        EXPECT_GE (db, c.minDb);
        EXPECT_LE (db, c.maxDb);

        const auto& reduction = fixture->processor->dynEqGainReduction;
        EXPECT_GE (reduction[0].load(), c.minReduction);
        EXPECT_LE (reduction[0].load(), c.maxReduction);

        for (auto& value : reduction)
        {
            EXPECT_GE (value.load(), 0.0f);
            EXPECT_LE (value.load(), 24.0f);
        }
    }
}

TEST (DeEsser, GainFollowsTheDetectorLevel)
{
    // A tone at half the rate passes the detector's high-pass at exactly unity, so the
    // detector level is steady and the gain law shows directly: 1 up to the threshold
    // (-24 dB here), falling linearly in gain to the range gain 12 dB above it. The meter
    // shows the average reduction as -dB(gain).
    struct Case { const char* name; float levelDb; float rangeDb; double expectedDb; };
    const Case cases[] = {
        { "1 dB below the threshold", -25.0f, -12.0f, 0.0 },
        { "6 dB over, range -12", -18.0f, -12.0f, -4.074 },    // gain 1 + (0.2512 - 1) x 0.5
        { "12 dB over, range -12", -12.0f, -12.0f, -12.0 },
        { "18 dB over, range -12", -6.0f, -12.0f, -12.0 },
        { "6 dB over, range -24", -18.0f, -24.0f, -5.489 },    // gain 1 + (0.0631 - 1) x 0.5
        { "18 dB over, range 0", -6.0f, 0.0f, 0.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto fixture = fixtureWith (ParamIDs::deEsserOn, { { &ParamIDs::deEsserThresh, -24.0f }, { &ParamIDs::deEsserRange, c.rangeDb } });
        const auto amplitude = juce::Decibels::decibelsToGain (c.levelDb);

        const auto n = 48000;
        const auto out = fixture->render (n, [&] (int, int i) { return (i % 2 == 0) ? amplitude : -amplitude; });

        EXPECT_NEAR (Measure::toDecibels (Measure::rms (out, 0, n / 2, n / 2) / amplitude), c.expectedDb, 0.02);
        EXPECT_NEAR (fixture->processor->deEsserGainReduction.load(), -c.expectedDb, 0.02);
    }
}

TEST (DeEsser, CutsOnlyLoudSibilance)
{
    // Default detector: a high-pass at half of 5800 Hz, threshold -24 dB, range -12 dB. A loud
    // 8 kHz tone is cut, though never beyond the range; a 1 kHz tone barely reaches the
    // detector and a quiet 8 kHz tone stays under the threshold, so both pass untouched.
    struct Case { const char* name; float frequency; float amplitude; float rangeDb; double minDb, maxDb; float minMeter, maxMeter; };
    const Case cases[] = {
        { "loud 8 kHz", 8000.0f, 0.5f, -12.0f, -12.05, -6.0, 3.0f, 12.05f },
        { "loud 1 kHz", 1000.0f, 0.25f, -12.0f, -0.01, 0.01, 0.0f, 0.0f },
        { "quiet 8 kHz", 8000.0f, 0.02f, -12.0f, -0.01, 0.01, 0.0f, 0.0f },
        { "loud 8 kHz, range 0 dB", 8000.0f, 0.5f, 0.0f, -0.01, 0.01, 0.0f, 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto fixture = fixtureWith (ParamIDs::deEsserOn, { { &ParamIDs::deEsserRange, c.rangeDb } });

        const auto n = 48000;
        const auto out = fixture->renderSine (c.frequency, c.amplitude, n);
        const auto db = gainDb (out, c.amplitude, n / 2, n / 2);
        EXPECT_GE (db, c.minDb);
        EXPECT_LE (db, c.maxDb);
        EXPECT_GE (fixture->processor->deEsserGainReduction.load(), c.minMeter);
        EXPECT_LE (fixture->processor->deEsserGainReduction.load(), c.maxMeter);
    }
}
