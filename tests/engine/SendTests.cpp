#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "EchoTiming.h"
#include "ProcessorFixture.h"

#include <random>

namespace
{
    float impulseAt (int position, int, int i)   { return i == position ? 1.0f : 0.0f; }

    // A processor with every module off except the named send.
    std::unique_ptr<ProcessorFixture> sendOnly (const juce::String& sendSwitch, double sampleRate = 48000.0, int channels = 2)
    {
        auto fixture = std::make_unique<ProcessorFixture> (sampleRate, 512, channels);
        fixture->allModulesOff();
        fixture->setOn (sendSwitch, true);
        return fixture;
    }

    float peak (const juce::AudioBuffer<float>& buffer, int start, int length)
    {
        float result = 0.0f;

        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            result = juce::jmax (result, buffer.getMagnitude (ch, start, length));

        return result;
    }
}

TEST (DelaySend, EchoLandsOnTheBeatToTheSample)
{
    // Echo time = rate x beats x 60 / tempo; 120 beats per minute stand in for a missing tempo.
    struct Case { const char* name; double rate; std::optional<double> tempo; bool withPlayHead; float syncIndex; int expected; };
    const Case cases[] =
    {
        { "120 BPM, 1/4",              48000.0, 120.0,        true,  4.0f, 24000 },
        { "100 BPM, 1/8",              48000.0, 100.0,        true,  6.0f, 14400 },
        { "no play head, 1/4",         48000.0, std::nullopt, false, 4.0f, 24000 },
        { "play head without tempo",   48000.0, std::nullopt, true,  4.0f, 24000 },
        { "tempo 0",                   48000.0, 0.0,          true,  4.0f, 24000 },
        { "96 kHz, 60 BPM, 1/1 (4 s)", 96000.0, 60.0,         true,  0.0f, 384000 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto fixture = sendOnly (ParamIDs::delayOn, c.rate);
        fixture->set (ParamIDs::delaySync, c.syncIndex);
        FixedTempoPlayHead playHead (c.tempo);

        if (c.withPlayHead)
            fixture->processor->setPlayHead (&playHead);

        fixture->prepare();
        const auto out = fixture->render (c.expected + 2048, [] (int ch, int i) { return impulseAt (0, ch, i); });

        EXPECT_EQ (EchoTiming::onsetAfterDry (out, 0), c.expected);
        EXPECT_EQ (EchoTiming::onsetAfterDry (out, 1), c.expected);
    }
}

TEST (DelaySend, FeedbackDecidesWhetherTheEchoRepeats)
{
    // 120 BPM, 1/4 at 48 kHz: echoes 24000 samples apart.
    struct Case { float feedback; bool secondEcho; };
    const Case cases[] = { { 0.0f, false }, { 50.0f, true } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.feedback);
        auto fixture = sendOnly (ParamIDs::delayOn);
        fixture->set (ParamIDs::delayFeedback, c.feedback);
        fixture->set (ParamIDs::delayMix, 100.0f);
        fixture->prepare();

        const auto out = fixture->render (60000, [] (int ch, int i) { return impulseAt (0, ch, i); });

        EXPECT_GT (peak (out, 24000, 2000), 0.05f);

        if (c.secondEcho)
            EXPECT_GT (peak (out, 48000, 2000), 0.01f);
        else
            EXPECT_LT (peak (out, 48000, 2000), 1.0e-6f);
    }
}

TEST (DelaySend, SwitchingOffAndOnReplaysNothing)
{
    auto fixture = sendOnly (ParamIDs::delayOn);
    fixture->set (ParamIDs::delayMix, 100.0f);
    fixture->set (ParamIDs::delayFeedback, 60.0f);
    fixture->prepare();

    // The echo of this impulse is still in the line (due at 0.5 s) when the delay goes off.
    fixture->render (9600, [] (int ch, int i) { return impulseAt (0, ch, i); });
    fixture->setOn (ParamIDs::delayOn, false);
    fixture->render (4800, [] (int, int) { return 0.0f; });
    fixture->setOn (ParamIDs::delayOn, true);

    const auto after = fixture->render (96000, [] (int, int) { return 0.0f; });
    EXPECT_EQ (peak (after, 0, after.getNumSamples()), 0.0f);
}

TEST (ReverbSend, PreDelayMovesTheOnsetOfTheReturn)
{
    // 100 ms of pre-delay at 48 kHz is 4800 samples.
    auto onsetWith = [] (float preDelayMs)
    {
        auto fixture = sendOnly (ParamIDs::reverbOn);
        fixture->set (ParamIDs::reverbWet, 100.0f);
        fixture->set (ParamIDs::reverbPredelay, preDelayMs);
        fixture->prepare();

        // A lead-in of silence lets the reverb's own parameter glide settle first.
        const auto out = fixture->render (20000, [] (int ch, int i) { return impulseAt (2048, ch, i); });
        return EchoTiming::onsetAfterDry (out, 0);
    };

    const auto withoutPreDelay = onsetWith (0.0f);
    ASSERT_GT (withoutPreDelay, 0);
    EXPECT_NEAR (onsetWith (100.0f) - withoutPreDelay, 4800, 1);
}

TEST (ReverbSend, SwitchingOffRemovesTheReturnAtOnce)
{
    auto fixture = sendOnly (ParamIDs::reverbOn);
    fixture->set (ParamIDs::reverbWet, 100.0f);
    fixture->set (ParamIDs::reverbSize, 1.0f);
    fixture->prepare();

    std::mt19937 random (7);
    std::normal_distribution<float> noise (0.0f, 0.2f);
    fixture->render (24000, [&] (int, int) { return noise (random); });
    const auto tail = fixture->render (512, [] (int, int) { return 0.0f; });
    ASSERT_GT (peak (tail, 0, 512), 1.0e-3f);

    fixture->setOn (ParamIDs::reverbOn, false);
    const auto after = fixture->render (4800, [] (int, int) { return 0.0f; });
    EXPECT_EQ (peak (after, 0, after.getNumSamples()), 0.0f);
}

TEST (ReverbSend, MonoReturnDiesAwayAfterTheInputStops)
{
    // Fed its own output on the unused input, a mono reverb would hold near -4 dBFS for ever;
    // with the same send on both inputs a room of 0.5 falls far below -100 dB within 3 s.
    auto fixture = sendOnly (ParamIDs::reverbOn, 48000.0, 1);
    fixture->set (ParamIDs::reverbWet, 100.0f);
    fixture->prepare();

    std::mt19937 random (11);
    std::normal_distribution<float> noise (0.0f, 0.3f);
    fixture->render (48000, [&] (int, int) { return noise (random); });
    const auto after = fixture->render (3 * 48000, [] (int, int) { return 0.0f; });

    EXPECT_GT (Measure::rms (after, 0, 0, 2400), 1.0e-3);   // the tail is there at first
    EXPECT_LT (Measure::rms (after, 0, 2 * 48000, 48000), 1.0e-5);
}

TEST (Sends, CutsNearHalfTheRateStayStable)
{
    // At 4 kHz a low cut of 2 kHz (held at 1.8 kHz) lifts a 1 kHz high cut to 2.16 kHz,
    // past half the rate.
    for (const auto& sendSwitch : { ParamIDs::delayOn, ParamIDs::reverbOn })
    {
        SCOPED_TRACE (sendSwitch);
        auto fixture = sendOnly (sendSwitch, 4000.0);
        fixture->set (ParamIDs::delayLowCut, 2000.0f);
        fixture->set (ParamIDs::delayMix, 100.0f);
        fixture->set (ParamIDs::delayHighCut, 1000.0f);
        fixture->set (ParamIDs::reverbLowCut, 2000.0f);
        fixture->set (ParamIDs::reverbHighCut, 1000.0f);
        fixture->set (ParamIDs::reverbWet, 100.0f);
        fixture->set (ParamIDs::delaySync, 8.0f);
        fixture->prepare();

        std::mt19937 random (5);
        std::normal_distribution<float> noise (0.0f, 0.2f);
        const auto during = fixture->render (8000, [&] (int, int) { return noise (random); });
        const auto after = fixture->render (8000, [] (int, int) { return 0.0f; });

        // An unstable filter would fill the chain with non-finite values, which the output
        // stage turns into silence: the voice must still be there, and the tail must end.
        EXPECT_GT (Measure::rms (during, 0, 4000, 4000), 0.1);
        EXPECT_LT (peak (after, 4000, 4000), 1.0e-3f);
    }
}

TEST (Sends, RedesignedFiltersAllocateNothing)
{
    // The cut and tone settings glide in every block here, so every block redesigns.
    auto fixture = sendOnly (ParamIDs::delayOn);
    fixture->setOn (ParamIDs::reverbOn, true);
    fixture->prepare();

    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    std::size_t allocations = 0;

    for (int block = 0; block < 40; ++block)
    {
        const auto position = (float) (block % 2);
        fixture->set (ParamIDs::delayLowCut, 100.0f + 1500.0f * position);
        fixture->set (ParamIDs::delayHighCut, 2000.0f + 10000.0f * position);
        fixture->set (ParamIDs::delayFilter, 1000.0f + 9000.0f * position);
        fixture->set (ParamIDs::reverbLowCut, 100.0f + 1500.0f * position);
        fixture->set (ParamIDs::reverbHighCut, 2000.0f + 10000.0f * position);

        for (int i = 0; i < buffer.getNumSamples(); ++i)
            buffer.setSample (0, i, 0.1f * (float) std::sin (0.1 * i));

        buffer.copyFrom (1, 0, buffer, 0, 0, buffer.getNumSamples());

        AllocationCounter::Scope scope;
        fixture->processor->processBlock (buffer, midi);
        allocations += scope.count();
    }

    EXPECT_EQ (allocations, 0u);
}
