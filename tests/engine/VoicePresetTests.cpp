/*
 * Checks the delay and reverb voice presets against expected tables, so each voice must switch its
 * effect on and change only the listed parameters. delayVoices and reverbVoices hold one row per
 * voice, in the order of the names the processor reports. ParameterSnapshot compares the whole
 * state before and after a call, so any write outside the row fails.
 */
#include <gtest/gtest.h>

#include "ParameterSnapshot.h"

namespace
{
    using ParameterSnapshot::Expected;

    // ON is part of each row because the test switches the effect off first, making the voice's
    // own switch-on visible.
    const Expected delayVoices[] = {
        { { "DELAY_ON", 1 }, { "DELAY_FEEDBACK", 8 }, { "DELAY_MIX", 7 }, { "DELAY_FILTER", 5500 }, { "DELAY_LOW_CUT", 350 }, { "DELAY_HIGH_CUT", 5500 } },
        { { "DELAY_ON", 1 }, { "DELAY_FEEDBACK", 20 }, { "DELAY_MIX", 13 }, { "DELAY_FILTER", 7500 }, { "DELAY_LOW_CUT", 220 }, { "DELAY_HIGH_CUT", 8000 } },
        { { "DELAY_ON", 1 }, { "DELAY_FEEDBACK", 28 }, { "DELAY_MIX", 18 }, { "DELAY_FILTER", 6000 }, { "DELAY_LOW_CUT", 180 }, { "DELAY_HIGH_CUT", 6500 } },
        { { "DELAY_ON", 1 }, { "DELAY_FEEDBACK", 38 }, { "DELAY_MIX", 26 }, { "DELAY_FILTER", 6500 }, { "DELAY_LOW_CUT", 300 }, { "DELAY_HIGH_CUT", 7000 } },
    };

    // Every reverb voice sets REVERB_ON to 1 and REVERB_DRY to 100; only the seven arguments
    // differ between voices.
    Expected reverbVoice (float size, float damping, float predelay, float decay, float wet, float lowCut, float highCut)
    {
        return { { "REVERB_ON", 1 }, { "REVERB_SIZE", size }, { "REVERB_DAMPING", damping }, { "REVERB_PREDELAY", predelay },
                 { "REVERB_DECAY", decay }, { "REVERB_WET", wet }, { "REVERB_DRY", 100 }, { "REVERB_LOW_CUT", lowCut },
                 { "REVERB_HIGH_CUT", highCut } };
    }

    const Expected reverbVoices[] = {
        reverbVoice (0.2f, 0.6f, 10, 1.0f, 6, 300, 6000),
        reverbVoice (0.4f, 0.5f, 15, 1.6f, 12, 250, 8500),
        reverbVoice (0.65f, 0.4f, 25, 2.4f, 16, 180, 7500),
        reverbVoice (0.85f, 0.32f, 30, 2.8f, 20, 220, 9500),
    };
}

// A voice switches its own effect on, writes that effect's sound and nothing else
// (not even the delay's note value). Indices beyond the first three give the last voice.
TEST (VoicePresets, EachVoiceWritesOnlyItsEffect)
{
    struct Case { int index; int row; };
    // Indices 4, 7 and -1 all give row 3, so any out-of-range index, negative ones included,
    // selects the last voice.
    const Case cases[] = { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 3 }, { 7, 3 }, { -1, 3 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.index);

        for (const bool delay : { true, false })
        {
            ProcessorFixture fixture;
            auto& processor = *fixture.processor;
            // Scrambling first makes the voice's values unlikely to be in place already, so each
            // expected write shows as a change.
            ParameterSnapshot::scramble (processor);
            fixture.setOn (delay ? ParamIDs::delayOn : ParamIDs::reverbOn, false);
            const auto before = ParameterSnapshot::take (processor);

            if (delay)
                processor.applyDelayVoicePreset (c.index);
            else
                processor.applyReverbVoicePreset (c.index);

            ParameterSnapshot::expectOnly (processor, before, delay ? delayVoices[c.row] : reverbVoices[c.row]);
        }
    }
}

TEST (VoicePresets, ReverbVoiceAfterAPresetThatSwitchedTheReverbOff)
{
    ProcessorFixture fixture;
    auto& processor = *fixture.processor;
    // A preset that switches the reverb off must not stop the voice from switching it back on.
    processor.applyFactoryPreset (50);
    const auto before = ParameterSnapshot::take (processor);

    processor.applyReverbVoicePreset (1);
    ParameterSnapshot::expectOnly (processor, before, reverbVoices[1]);
}

TEST (VoicePresets, Names)
{
    // The names are static, and their order is the row order of the tables above.
    EXPECT_EQ (VeltoStudiosAudioProcessor::getDelayVoicePresetNames(),
               juce::StringArray ({ "RAP / SPOKEN", "POP LEAD", "R&B / BALADA", "ADLIBS / AMBIENT" }));
    EXPECT_EQ (VeltoStudiosAudioProcessor::getReverbVoicePresetNames(),
               juce::StringArray ({ "RAP / SPOKEN", "POP LEAD", "R&B / BALADA", "CORO / AMBIENTE" }));
}
