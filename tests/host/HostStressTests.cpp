#include "HostFixture.h"

#include <random>

// The built plug-in through the real VST3 wrapper: parameters moved at random between
// blocks of random length, hostile input, every output sample checked.
TEST (HostStress, RandomParametersAndBlocksThroughTheWrapper)
{
    const auto seed = (unsigned) std::random_device{}();
    std::cout << "[ seed     ] " << seed << std::endl;
    std::mt19937 random (seed);

    for (double rate : { 32000.0, 48000.0, 96000.0 })
    {
        SCOPED_TRACE (juce::String (rate) + " Hz, seed " + juce::String (seed));
        constexpr int prepared = 512;
        auto plugin = HostedPlugin::load (rate, prepared);
        ASSERT_NE (plugin, nullptr);
        plugin->prepareToPlay (rate, prepared);

        std::uniform_real_distribution<float> uniform (0.0f, 1.0f);
        juce::AudioBuffer<float> buffer (2, prepared);
        juce::MidiBuffer midi;
        int bad = 0;
        const auto& parameters = plugin->getParameters();

        for (int b = 0; b < 300; ++b)
        {
            if (b % 5 == 0)
                for (int p = 0; p < 105; ++p)
                    if (uniform (random) < 0.2f)
                        parameters[p]->setValueNotifyingHost (uniform (random));

            const auto length = std::uniform_int_distribution<int> (1, prepared) (random);
            buffer.setSize (2, length, false, false, true);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < length; ++i)
                    buffer.setSample (ch, i, b % 50 == 7 && i == 3 ? std::numeric_limits<float>::quiet_NaN()
                                                                    : 0.8f * (uniform (random) - 0.5f));

            plugin->processBlock (buffer, midi);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < length; ++i)
                    if (! std::isfinite (buffer.getSample (ch, i)) || std::abs (buffer.getSample (ch, i)) > 4.0f)
                        ++bad;
        }

        EXPECT_EQ (bad, 0);
        plugin->releaseResources();
    }
}
