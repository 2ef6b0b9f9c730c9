#include "HostFixture.h"

namespace
{
    int impulsePosition (juce::AudioPluginInstance& plugin, int blockSize)
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        buffer.clear();
        buffer.setSample (0, 0, 1.0f);
        buffer.setSample (1, 0, 1.0f);
        juce::MidiBuffer midi;
        plugin.processBlock (buffer, midi);

        // Where the impulse arrives is the first sample that is not silent: the filters that
        // are on by default smear it and move its peak later, but every stage is causal and
        // passes part of it through at once.
        for (int i = 0; i < blockSize; ++i)
            if (std::abs (buffer.getSample (0, i)) > 1.0e-6f)
                return i;
        return -1;
    }
}

// The plug-in reports the whole-sample part of its oversampler's latency, and every path
// really delays by it, so a host's compensation lines the voice up.
TEST (HostLatency, ReportedLatencyIsWhereAnImpulseArrives)
{
    for (double rate : { 44100.0, 48000.0, 96000.0 })
    {
        SCOPED_TRACE (rate);
        constexpr int blockSize = 256;

        {
            auto plugin = HostedPlugin::load (rate, blockSize);
            ASSERT_NE (plugin, nullptr);
            HostedPlugin::prepare (*plugin, rate, blockSize);
            EXPECT_EQ (plugin->getLatencySamples(), 3);
            EXPECT_EQ (impulsePosition (*plugin, blockSize), 3) << "default settings";

            plugin->getBypassParameter()->setValueNotifyingHost (1.0f);
            impulsePosition (*plugin, blockSize);
            EXPECT_EQ (impulsePosition (*plugin, blockSize), 3) << "bypassed";
        }

        auto plugin = HostedPlugin::load (rate, blockSize);
        ASSERT_NE (plugin, nullptr);

        for (auto* name : HostedPlugin::moduleSwitchNames)
            HostedPlugin::parameterNamed (*plugin, name)->setValueNotifyingHost (0.0f);

        HostedPlugin::prepare (*plugin, rate, blockSize);
        EXPECT_EQ (impulsePosition (*plugin, blockSize), 3) << "every module off";
    }
}

// Switching the host's bypass on, off and on again hands over without replaying a sample:
// with every module off, a ramp comes out late by the latency in every block.
TEST (HostLatency, BypassHandsOverWithoutRepeatingASample)
{
    constexpr double rate = 48000.0;
    constexpr int blockSize = 64;
    constexpr int latency = 3;

    auto plugin = HostedPlugin::load (rate, blockSize);
    ASSERT_NE (plugin, nullptr);

    for (auto* name : HostedPlugin::moduleSwitchNames)
        HostedPlugin::parameterNamed (*plugin, name)->setValueNotifyingHost (0.0f);

    HostedPlugin::prepare (*plugin, rate, blockSize);

    const bool bypassedBlocks[] = { false, false, true, true, false, false, true, true, false };
    const auto ramp = [] (int i) { return (float) (i + 1) / 4096.0f; };
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    int start = 0;

    for (const auto bypassed : bypassedBlocks)
    {
        plugin->getBypassParameter()->setValueNotifyingHost (bypassed ? 1.0f : 0.0f);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (ch, i, ramp (start + i));

        plugin->processBlock (buffer, midi);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < blockSize; ++i)
            {
                const auto n = start + i;
                ASSERT_EQ (buffer.getSample (ch, i), n < latency ? 0.0f : ramp (n - latency))
                    << "sample " << n << ", channel " << ch << (bypassed ? ", bypassed" : ", processed");
            }

        start += blockSize;
    }
}
