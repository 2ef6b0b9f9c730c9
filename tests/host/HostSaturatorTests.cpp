#include "HostFixture.h"

#include <cmath>

// What a user hears when switching the saturator on, through the built plug-in: a quiet
// 1 kHz tone (-40 dBFS) with every other module off.
TEST (HostSaturator, LevelOfAQuietVoiceWhenSwitchedOn)
{
    // With air above 1 % the pre-filter is the 8 kHz shelf (about +0.1 dB at 1 kHz), so the
    // whole voice is shaped: drive / tanh (drive) on a small signal, blended by the mix.
    struct Case { const char* name; float amount, tone, air, mix; double expectedDb; };
    const Case cases[] =
    {
        { "defaults 15 / 50 / 30 / 70", 15.0f, 50.0f, 30.0f,  70.0f, 5.5 },   // 0.3 + 0.7 x 2.255
        { "0 / 50 / 30 / 100",           0.0f, 50.0f, 30.0f, 100.0f, 2.4 },   // 1 / tanh (1)
    };

    constexpr double rate = 48000.0;
    constexpr int blockSize = 512;
    constexpr float amplitude = 0.01f;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto plugin = HostedPlugin::load (rate, blockSize);
        ASSERT_NE (plugin, nullptr);

        for (const auto* name : HostedPlugin::moduleSwitchNames)
            HostedPlugin::parameterNamed (*plugin, name)->setValueNotifyingHost (0.0f);

        HostedPlugin::parameterNamed (*plugin, "Saturator")->setValueNotifyingHost (1.0f);

        // Each setting runs from 0 to 100 %, linearly.
        const std::pair<const char*, float> settings[] = { { "Sat Amount", c.amount }, { "Sat Tone", c.tone },
                                                           { "Sat Air", c.air }, { "Sat Mix", c.mix } };
        for (const auto& [name, value] : settings)
        {
            auto* parameter = HostedPlugin::parameterNamed (*plugin, name);
            ASSERT_NE (parameter, nullptr) << name;
            parameter->setValueNotifyingHost (value / 100.0f);
        }

        HostedPlugin::prepare (*plugin, rate, blockSize);

        juce::AudioBuffer<float> block (2, blockSize);
        juce::MidiBuffer midi;
        double sumOfSquares = 0.0;
        int measured = 0;
        const auto total = (int) rate;

        for (int start = 0; start < total; start += blockSize)
        {
            for (int i = 0; i < blockSize; ++i)
                for (int ch = 0; ch < 2; ++ch)
                    block.setSample (ch, i, amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * 1000.0 * (start + i) / rate));

            plugin->processBlock (block, midi);

            // The second half, once the settings have glided to their values.
            if (start >= total / 2)
                for (int i = 0; i < blockSize; ++i, ++measured)
                    sumOfSquares += juce::square ((double) block.getSample (0, i));
        }

        plugin->releaseResources();

        const auto rms = std::sqrt (sumOfSquares / measured);
        EXPECT_NEAR (juce::Decibels::gainToDecibels (rms / (amplitude / std::sqrt (2.0))), c.expectedDb, 0.2);
    }
}
