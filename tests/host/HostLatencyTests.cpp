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
