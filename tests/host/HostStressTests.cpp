/*
 * Two tests of the loaded bundle. The first runs blocks of random length while parameters move at
 * random. The seed comes from random_device and is printed. The second gives UpsetRecovery a
 * render callback. On each call, that callback loads, configures, prepares and releases a fresh
 * instance, then returns what it rendered.
 */
#include "HostFixture.h"
#include "../UpsetRecovery.h"

#include <random>

// The built plug-in through the real VST3 wrapper: parameters moved at random between
// blocks of random length, hostile input, every output sample checked.
TEST (HostStress, RandomParametersAndBlocksThroughTheWrapper)
{
    // The seed is printed and added to each trace, so a failing run can be replayed with the same
    // sequence.
    const auto seed = (unsigned) std::random_device{}();
    std::cout << "[ seed     ] " << seed << std::endl;
    std::mt19937 random (seed);

    for (double rate : { 32000.0, 48000.0, 96000.0 })
    {
        SCOPED_TRACE (juce::String (rate) + " Hz, seed " + juce::String (seed));
        constexpr int prepared = 512;
        auto plugin = HostedPlugin::load (rate, prepared);
        ASSERT_NE (plugin, nullptr);
        // prepareToPlay is called directly rather than through HostedPlugin::prepare, so no
        // message loop runs here.
        plugin->prepareToPlay (rate, prepared);

        std::uniform_real_distribution<float> uniform (0.0f, 1.0f);
        juce::AudioBuffer<float> buffer (2, prepared);
        juce::MidiBuffer midi;
        int bad = 0;
        const auto& parameters = plugin->getParameters();

        for (int b = 0; b < 300; ++b)
        {
            // Now and then a hostile value: NaN or an infinity.
            const float hostile[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                      -std::numeric_limits<float>::infinity() };

            // On every fifth block, each of the first 105 parameters has a 20% chance of moving.
            // One move in twenty is hostile, and b % 3 picks which: block 0 gives NaN, block 5
            // gives -infinity, block 10 gives +infinity.
            if (b % 5 == 0)
                for (int p = 0; p < 105; ++p)
                    if (uniform (random) < 0.2f)
                        parameters[p]->setValueNotifyingHost (uniform (random) < 0.05f ? hostile[b % 3] : uniform (random));

            // Lengths run from 1 to the prepared 512. Because avoidReallocating is true, shrinking
            // or regrowing keeps the buffer's storage.
            const auto length = std::uniform_int_distribution<int> (1, prepared) (random);
            buffer.setSize (2, length, false, false, true);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < length; ++i)
                    buffer.setSample (ch, i, b % 50 == 7 && i == 3 ? std::numeric_limits<float>::quiet_NaN()
                                                                    : 0.8f * (uniform (random) - 0.5f));

            plugin->processBlock (buffer, midi);

            // A sample counts as bad if it is non-finite or its magnitude exceeds 4 (about +12
            // dBFS), on either channel.
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < length; ++i)
                    if (! std::isfinite (buffer.getSample (ch, i)) || std::abs (buffer.getSample (ch, i)) > 4.0f)
                        ++bad;
        }

        EXPECT_EQ (bad, 0);
        plugin->releaseResources();
    }
}

// Giant or garbage input through the real wrapper: the output stays finite and the 1 kHz
// tone is back at its level within a second, with the default settings and every module on.
TEST (HostStress, GiantAndBitPatternInputLeaveTheSoundWhole)
{
    constexpr double rate = 48000.0;
    constexpr int blockSize = 512;

    UpsetRecovery::expectTheSoundBackAfterEachInputUpset (rate, blockSize, [&] (bool everyModuleOn, float inputDb,
                                                                                 const UpsetRecovery::BeforeBlock& beforeBlock)
    {
        auto plugin = HostedPlugin::load (rate, blockSize);

        // An empty buffer is handed back when the bundle cannot be loaded.
        if (plugin == nullptr)
            return juce::AudioBuffer<float>();

        if (everyModuleOn)
            for (auto* name : HostedPlugin::moduleSwitchNames)
                HostedPlugin::parameterNamed (*plugin, name)->setValueNotifyingHost (1.0f);

        // Maps the dB value onto the 0 to 1 range the host uses, assuming a linear -24 to +24 dB
        // range. For example, -24 gives 0, 0 gives 0.5 and +12 gives 0.75.
        HostedPlugin::parameterNamed (*plugin, "Input")->setValueNotifyingHost ((inputDb + 24.0f) / 48.0f);
        HostedPlugin::prepare (*plugin, rate, blockSize);

        juce::MidiBuffer midi;
        // Each call to the block lambda processes in place through the same instance and MIDI
        // buffer. beforeBlock comes from UpsetRecovery.
        auto out = UpsetRecovery::renderTone ([&] (juce::AudioBuffer<float>& block) { plugin->processBlock (block, midi); },
                                              rate, blockSize, 2, UpsetRecovery::upsetRenderLength (rate, blockSize), beforeBlock);
        plugin->releaseResources();
        return out;
    });
}
