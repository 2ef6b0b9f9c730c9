#include <gtest/gtest.h>

#include "EchoTiming.h"
#include "ProcessorFixture.h"

#include <random>

namespace
{
    struct Setting { const char* id; float value; };

    // A module with a line, played long enough on loud noise that every slot of the line
    // holds some, then switched off for a block and on again. Fed an impulse after a lead-in
    // of silence, it must be silent up to the impulse and give its first echo as late after
    // it as a freshly prepared processor does.
    struct Case
    {
        const char* name;
        const char* moduleSwitch;
        std::vector<Setting> settings;
        int blockSize;
        int historySamples;   // at least the line's length at 48 kHz
        int expectedOnset;    // samples from the impulse to its first echo; -1: as a fresh processor
    };

    std::unique_ptr<ProcessorFixture> moduleOnly (const Case& c)
    {
        auto fixture = std::make_unique<ProcessorFixture> (48000.0, c.blockSize);
        fixture->allModulesOff();
        fixture->setOn (c.moduleSwitch, true);

        for (const auto& s : c.settings)
            fixture->set (s.id, s.value);

        fixture->prepare();
        return fixture;
    }

    constexpr int kLeadIn = 2048;

    juce::AudioBuffer<float> renderImpulseAfterLeadIn (ProcessorFixture& fixture, int expectedOnset)
    {
        return fixture.render (kLeadIn + juce::jmax (expectedOnset, 30000) + 1024,
                               [] (int, int i) { return i == kLeadIn ? 1.0f : 0.0f; });
    }
}

TEST (ModuleRestart, SwitchingOnPlaysNoStaleEchoAndTheFirstEchoOnTime)
{
    const Case cases[] =
    {
        // 120 BPM (no play head), 1/4 at 48 kHz: 24000 samples; the line is 313470 long.
        { "delay",                  "DELAY_ON",   { { "DELAY_MIX", 100.0f }, { "DELAY_FEEDBACK", 50.0f } }, 512, 320000, 24000 },
        // 1/16 is 6000 samples, shorter than the block: the echo is read sample by sample.
        { "delay shorter than the block", "DELAY_ON", { { "DELAY_MIX", 100.0f }, { "DELAY_SYNC", 8.0f } }, 8192, 320000, 6000 },
        // 100 ms of pre-delay (4800 samples) before the reverb; the ring is 12008 long.
        { "reverb pre-delay",       "REVERB_ON",  { { "REVERB_WET", 100.0f }, { "REVERB_PREDELAY", 100.0f } }, 512, 20000, -1 },
        // Depth 0: 0.6 ms is 28.8 samples, so the copy starts 28 samples late; the ring is 16384 long.
        { "flanger",                "FLANGER_ON", { { "FLANGER_MIX", 40.0f }, { "FLANGER_DEPTH", 0.0f } }, 512, 20000, 28 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        auto fresh = moduleOnly (c);
        const auto reference = renderImpulseAfterLeadIn (*fresh, c.expectedOnset);
        int expected[2];

        for (int ch = 0; ch < 2; ++ch)
        {
            const auto onset = EchoTiming::onsetAfterDry (reference, ch);
            expected[ch] = c.expectedOnset >= 0 ? c.expectedOnset : onset;
            ASSERT_GT (expected[ch], 0);
            EXPECT_EQ (onset, expected[ch]) << "fresh processor, channel " << ch;
        }

        auto fixture = moduleOnly (c);
        std::mt19937 random (5);
        std::uniform_real_distribution<float> noise (-0.9f, 0.9f);
        fixture->render (c.historySamples, [&] (int, int) { return noise (random); });

        fixture->setOn (c.moduleSwitch, false);
        fixture->render (c.blockSize, [] (int, int) { return 0.0f; });
        fixture->setOn (c.moduleSwitch, true);

        const auto out = renderImpulseAfterLeadIn (*fixture, c.expectedOnset);
        const auto latency = fixture->processor->getLatencySamples();

        for (int ch = 0; ch < 2; ++ch)
        {
            EXPECT_EQ (EchoTiming::firstIndexAbove (out, ch, 0, 0.0f), kLeadIn + latency) << "channel " << ch;
            EXPECT_EQ (EchoTiming::onsetAfterDry (out, ch), expected[ch]) << "channel " << ch;
        }
    }
}
