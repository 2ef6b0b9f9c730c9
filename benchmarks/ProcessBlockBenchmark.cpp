#include <benchmark/benchmark.h>

#include "engine/VeltoStudiosAudioProcessor.h"

#include <random>

namespace
{
    enum class Setting { defaults, everyModuleOn, everySwitchOff };

    const char* const moduleSwitches[] = { "GATE_ON", "BEAUTY_ON", "EQ_ON", "DYN_EQ_ON", "DE_ESSER_ON", "COMP_ON", "COMP2_ON",
                                           "COMP3_ON", "PARALLEL_ON", "SATURATOR_ON", "STEREO_ON", "DELAY_ON", "REVERB_ON",
                                           "FLANGER_ON", "LIMITER_ON" };

    // processBlock of the real processor at 48 kHz stereo; the real-time factor is seconds
    // of audio processed per CPU second.
    void processBlockAt48k (benchmark::State& state, Setting setting)
    {
        juce::ScopedJuceInitialiser_GUI juceInitialiser;
        constexpr double sampleRate = 48000.0;
        const auto blockSize = (int) state.range (0);

        VeltoStudiosAudioProcessor processor;

        if (setting != Setting::defaults)
            for (auto* id : moduleSwitches)
                processor.setSwitch (id, setting == Setting::everyModuleOn);

        processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);

        juce::AudioBuffer<float> input (2, blockSize), buffer (2, blockSize);
        std::mt19937 random (7);
        std::normal_distribution<float> noise (0.0f, 0.1f);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < blockSize; ++i)
                input.setSample (ch, i, noise (random));

        juce::MidiBuffer midi;

        for (auto _ : state)
        {
            buffer.makeCopyOf (input, true);
            processor.processBlock (buffer, midi);
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
        }

        state.counters["realtime_x"] = benchmark::Counter ((double) blockSize / sampleRate * (double) state.iterations(),
                                                           benchmark::Counter::kIsRate);
    }
}

BENCHMARK_CAPTURE (processBlockAt48k, defaults, Setting::defaults)->Arg (32)->Arg (128)->Arg (512);
BENCHMARK_CAPTURE (processBlockAt48k, every_module_on, Setting::everyModuleOn)->Arg (32)->Arg (128)->Arg (512);
BENCHMARK_CAPTURE (processBlockAt48k, every_switch_off, Setting::everySwitchOff)->Arg (32)->Arg (128)->Arg (512);

BENCHMARK_MAIN();
