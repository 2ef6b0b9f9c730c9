#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "ProcessorFixture.h"

#include <random>
#include <utility>
#include <vector>

namespace
{
    using Settings = std::vector<std::pair<const juce::String*, float>>;

    // A prepared processor with only the named modules on and the given settings.
    std::unique_ptr<ProcessorFixture> fixtureWith (std::initializer_list<const juce::String*> modulesOn, const Settings& settings,
                                                   double rate = 48000.0, int channels = 2)
    {
        auto fixture = std::make_unique<ProcessorFixture> (rate, 512, channels);
        fixture->allModulesOff();

        for (auto* id : modulesOn)
            fixture->setOn (*id, true);

        for (auto& [id, value] : settings)
            fixture->set (*id, value);

        fixture->prepare();
        return fixture;
    }

    // The cuts moved as far out as they go, so that a band's own shape is measured.
    const Settings wideCuts { { &ParamIDs::lowCut, 20.0f }, { &ParamIDs::highCut, 20000.0f } };

    Settings operator+ (Settings a, const Settings& b)
    {
        a.insert (a.end(), b.begin(), b.end());
        return a;
    }
}

TEST (Equalisers, SteadyStateGainOfSines)
{
    struct Case
    {
        const char* name;
        const juce::String* module;
        Settings settings;
        float frequency;
        double expectedDb;
        double toleranceDb;
        int channels = 2;
    };

    // A peak gives its full gain at its centre, a shelf half its gain (in dB) at its corner.
    // Each cut is two Butterworth sections (Q 0.707): -6 dB at the corner; an octave away
    // each section gives 1 / (1 + r^4) in power, r being the bilinear-warped frequency ratio.
    const Case cases[] = {
        { "tone shaping flat", &ParamIDs::beautyOn, {}, 1000.0f, 0.0, 0.01 },
        { "body -6 dB at its 80 Hz corner", &ParamIDs::beautyOn, { { &ParamIDs::beautyBody, -6.0f } }, 80.0f, -3.0, 0.05 },
        { "warmth +6 dB at its 200 Hz corner", &ParamIDs::beautyOn, { { &ParamIDs::beautyWarmth, 6.0f } }, 200.0f, 3.0, 0.05 },
        { "presence +6 dB at 3 kHz", &ParamIDs::beautyOn, { { &ParamIDs::beautyPresence, 6.0f } }, 3000.0f, 6.0, 0.05 },
        { "clarity -6 dB at its 6 kHz corner", &ParamIDs::beautyOn, { { &ParamIDs::beautyClarity, -6.0f } }, 6000.0f, -3.0, 0.05 },
        { "air +8 dB at its 12 kHz corner", &ParamIDs::beautyOn, { { &ParamIDs::beautyAir, 8.0f } }, 12000.0f, 4.0, 0.05 },
        { "presence +6 dB, mono", &ParamIDs::beautyOn, { { &ParamIDs::beautyPresence, 6.0f } }, 3000.0f, 6.0, 0.05, 1 },

        { "parametric flat with default cuts", &ParamIDs::eqOn, {}, 1000.0f, 0.0, 0.01 },
        { "band 1 shelf +12 dB at its corner", &ParamIDs::eqOn, wideCuts + Settings { { &ParamIDs::eq1Freq, 200.0f }, { &ParamIDs::eq1Gain, 12.0f } }, 200.0f, 6.0, 0.05 },
        { "band 2 peak -9 dB at centre", &ParamIDs::eqOn, wideCuts + Settings { { &ParamIDs::eq2Freq, 500.0f }, { &ParamIDs::eq2Gain, -9.0f }, { &ParamIDs::eq2Q, 4.0f } }, 500.0f, -9.0, 0.05 },
        { "band 3 peak +6 dB Q 1 at 1 kHz", &ParamIDs::eqOn, wideCuts + Settings { { &ParamIDs::eq3Freq, 1000.0f }, { &ParamIDs::eq3Gain, 6.0f }, { &ParamIDs::eq3Q, 1.0f } }, 1000.0f, 6.0, 0.05 },
        { "band 4 peak +12 dB at centre", &ParamIDs::eqOn, wideCuts + Settings { { &ParamIDs::eq4Freq, 5000.0f }, { &ParamIDs::eq4Gain, 12.0f } }, 5000.0f, 12.0, 0.05 },
        { "band 5 shelf -12 dB at its corner", &ParamIDs::eqOn, wideCuts + Settings { { &ParamIDs::eq5Freq, 3000.0f }, { &ParamIDs::eq5Gain, -12.0f } }, 3000.0f, -6.0, 0.05 },
        { "band 6 shelf +10 dB at its corner", &ParamIDs::eqOn, wideCuts + Settings { { &ParamIDs::eq6Freq, 10000.0f }, { &ParamIDs::eq6Gain, 10.0f } }, 10000.0f, 5.0, 0.05 },
        { "band 3 +6 dB leaves 100 Hz", &ParamIDs::eqOn, wideCuts + Settings { { &ParamIDs::eq3Freq, 5000.0f }, { &ParamIDs::eq3Gain, 6.0f }, { &ParamIDs::eq3Q, 4.0f } }, 100.0f, 0.0, 0.05 },
        { "low cut at its corner", &ParamIDs::eqOn, { { &ParamIDs::lowCut, 200.0f } }, 200.0f, -6.02, 0.05 },
        { "low cut an octave below", &ParamIDs::eqOn, { { &ParamIDs::lowCut, 200.0f } }, 100.0f, -24.61, 0.1 },
        { "low cut an octave above", &ParamIDs::eqOn, { { &ParamIDs::lowCut, 200.0f } }, 400.0f, -0.53, 0.05 },
        { "high cut at its corner", &ParamIDs::eqOn, { { &ParamIDs::highCut, 8000.0f } }, 8000.0f, -6.02, 0.05 },
        { "high cut an octave below", &ParamIDs::eqOn, { { &ParamIDs::highCut, 8000.0f } }, 4000.0f, -0.39, 0.05 },
        { "high cut an octave above", &ParamIDs::eqOn, { { &ParamIDs::highCut, 8000.0f } }, 16000.0f, -38.28, 0.2 },
        { "low cut at its lowest, 20 Hz", &ParamIDs::eqOn, { { &ParamIDs::lowCut, 20.0f } }, 20.0f, -6.02, 0.05 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto fixture = fixtureWith ({ c.module }, c.settings, 48000.0, c.channels);
        EXPECT_NEAR (Measure::sineGainDb (*fixture, c.frequency), c.expectedDb, c.toleranceDb);
    }
}

TEST (Equalisers, HighCutStaysBelowItsRateLimit)
{
    // At 32 kHz a 20 kHz high cut sits at 0.47 x 32000 = 15040 Hz: -6 dB there.
    auto fixture = fixtureWith ({ &ParamIDs::eqOn }, { { &ParamIDs::highCut, 20000.0f } }, 32000.0);
    EXPECT_NEAR (Measure::sineGainDb (*fixture, 15040.0f), -6.02, 0.1);
}

TEST (Equalisers, SettingsGlideIntoTheFilters)
{
    // A jump of band 3 from 200 Hz to 5 kHz moves a quarter of the way per block, so the
    // boost reaches 1 kHz only after a few blocks rather than in the first one.
    auto fixture = fixtureWith ({ &ParamIDs::eqOn }, wideCuts + Settings { { &ParamIDs::eq3Freq, 200.0f }, { &ParamIDs::eq3Gain, 12.0f }, { &ParamIDs::eq3Q, 4.0f } });
    fixture->set (ParamIDs::eq3Freq, 5000.0f);

    const auto out = fixture->renderSine (5000.0f, 0.1f, 512 * 40);
    const auto firstBlockDb = Measure::toDecibels (Measure::rms (out, 0, 256, 256) / (0.1 / std::sqrt (2.0)));
    const auto settledDb = Measure::toDecibels (Measure::rms (out, 0, 512 * 30, 512 * 10) / (0.1 / std::sqrt (2.0)));

    EXPECT_LT (firstBlockDb, 6.0);
    EXPECT_NEAR (settledDb, 12.0, 0.1);
}

TEST (Equalisers, EveryBandStaysStableAtLowRates)
{
    // The highest frequencies and boosts of every module here, at rates where some of them
    // lie at or beyond half the rate: the output must stay finite and keep sounding.
    const Settings highest {
        { &ParamIDs::beautyClarity, 6.0f }, { &ParamIDs::beautyAir, 8.0f },
        { &ParamIDs::eq4Freq, 10000.0f }, { &ParamIDs::eq4Gain, 12.0f }, { &ParamIDs::eq4Q, 10.0f },
        { &ParamIDs::eq5Freq, 20000.0f }, { &ParamIDs::eq5Gain, 12.0f }, { &ParamIDs::eq5Q, 10.0f },
        { &ParamIDs::eq6Freq, 20000.0f }, { &ParamIDs::eq6Gain, 12.0f }, { &ParamIDs::eq6Q, 10.0f },
        { &ParamIDs::lowCut, 500.0f }, { &ParamIDs::highCut, 20000.0f },
        { &ParamIDs::dynEq4Freq, 16000.0f }, { &ParamIDs::dynEq3Freq, 6000.0f }, { &ParamIDs::deEsserFreq, 12000.0f },
    };

    for (const auto rate : { 8000.0, 22050.0, 32000.0 })
    {
        SCOPED_TRACE (rate);
        auto fixture = fixtureWith ({ &ParamIDs::beautyOn, &ParamIDs::eqOn, &ParamIDs::dynEqOn, &ParamIDs::deEsserOn }, highest, rate);

        std::mt19937 random (7);
        std::normal_distribution<float> noise (0.0f, 0.1f);
        const auto n = (int) (rate * 4.0);
        const auto out = fixture->render (n, [&] (int, int) { return noise (random); });

        auto allFinite = true;
        for (int ch = 0; ch < out.getNumChannels(); ++ch)
            for (int i = 0; i < n; ++i)
                allFinite = allFinite && std::isfinite (out.getSample (ch, i));

        EXPECT_TRUE (allFinite);
        EXPECT_GT (Measure::rms (out, 0, n - (int) rate, (int) rate), 0.01);
        EXPECT_GT (Measure::rms (out, 1, n - (int) rate, (int) rate), 0.01);
    }
}

TEST (Equalisers, RedesignsWhileProcessingDoNotAllocate)
{
    // Every design of the four modules changes between blocks; the new values are written
    // into the existing coefficients.
    auto fixture = fixtureWith ({ &ParamIDs::beautyOn, &ParamIDs::eqOn, &ParamIDs::dynEqOn, &ParamIDs::deEsserOn }, {});
    const juce::String* moving[] = { &ParamIDs::beautyBody, &ParamIDs::beautyAir, &ParamIDs::eq1Freq, &ParamIDs::eq3Freq,
                                     &ParamIDs::eq6Gain, &ParamIDs::eq4Q, &ParamIDs::lowCut, &ParamIDs::highCut,
                                     &ParamIDs::dynEq1Freq, &ParamIDs::dynEq4Freq, &ParamIDs::dynEq2Thresh,
                                     &ParamIDs::deEsserFreq, &ParamIDs::deEsserRange };

    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    std::mt19937 random (99);
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);
    std::size_t allocations = 0;

    for (int b = 0; b < 100; ++b)
    {
        for (auto* id : moving)
            fixture->processor->getValueTreeState().getParameter (*id)->setValueNotifyingHost (unit (random));

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (ch, i, unit (random) - 0.5f);

        AllocationCounter::Scope scope;
        fixture->processor->processBlock (buffer, midi);
        allocations += scope.count();
    }

    EXPECT_EQ (allocations, 0u);
}
