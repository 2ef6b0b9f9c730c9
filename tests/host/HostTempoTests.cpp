/*
 * Checks that the synced delay time follows the host tempo. A play head fixed at 100 BPM is
 * attached, every module except Delay is switched off, and sync is set to "1/8". One impulse is
 * rendered, and the echo onset on each channel must fall at 14400 samples.
 */
#include "HostFixture.h"

#include "../EchoTiming.h"

TEST (HostTempo, EchoFollowsTheHostTempo)
{
    // 100 BPM, "1/8": half a beat of 0.6 s, 14400 samples at 48 kHz.
    auto plugin = HostedPlugin::load (48000.0, 512);
    ASSERT_NE (plugin, nullptr);

    FixedTempoPlayHead playHead (100.0);
    plugin->setPlayHead (&playHead);

    for (const auto* name : { "Gate", "Beauty", "EQ", "Dynamic EQ", "DeEsser", "Compressor", "Compressor 2",
                              "Compressor 3", "Parallel", "Saturator", "Stereo", "Reverb", "Flanger", "Limiter" })
    {
        auto* parameter = HostedPlugin::parameterNamed (*plugin, name);
        ASSERT_NE (parameter, nullptr) << name;
        // Uses setValue, not setValueNotifyingHost. The silent block processed below is what
        // carries these changes into the processor.
        parameter->setValue (0.0f);
    }

    auto* delay = HostedPlugin::parameterNamed (*plugin, "Delay");
    auto* sync = HostedPlugin::parameterNamed (*plugin, "Delay Sync");
    ASSERT_NE (delay, nullptr);
    ASSERT_NE (sync, nullptr);
    delay->setValue (1.0f);
    sync->setValue (6.0f / 8.0f);   // the seventh of nine choices, "1/8"
    // The text check confirms that 6/8 lands on "1/8" before any audio runs.
    EXPECT_EQ (sync->getCurrentValueAsText(), "1/8");

    plugin->prepareToPlay (48000.0, 512);

    juce::AudioBuffer<float> block (2, 512);
    juce::MidiBuffer midi;

    // A silent block first, so the parameter changes reach the processor.
    block.clear();
    plugin->processBlock (block, midi);

    // 4096 samples beyond the expected echo, so the onset falls well inside the captured span.
    const auto total = 14400 + 4096;
    juce::AudioBuffer<float> out (2, total);

    for (int start = 0; start < total; start += 512)
    {
        const auto n = juce::jmin (512, total - start);
        // 18496 is 36 × 512 + 64, so the last block is 64 samples long.
        block.setSize (2, n, false, false, true);
        block.clear();

        // The impulse sits only at sample 0 of the first block, on both channels.
        if (start == 0)
            for (int ch = 0; ch < 2; ++ch)
                block.setSample (ch, 0, 1.0f);

        plugin->processBlock (block, midi);

        for (int ch = 0; ch < 2; ++ch)
            out.copyFrom (ch, start, block, ch, 0, n);
    }

    plugin->releaseResources();
    EXPECT_EQ (EchoTiming::onsetAfterDry (out, 0), 14400);
    EXPECT_EQ (EchoTiming::onsetAfterDry (out, 1), 14400);
}
