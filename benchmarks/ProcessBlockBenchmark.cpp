#include <benchmark/benchmark.h>

#include "engine/VeltoStudiosAudioProcessor.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>

namespace
{
    enum class Setting { defaults, everyModuleOn, everySwitchOff };

    const char* const moduleSwitches[] = { "GATE_ON", "BEAUTY_ON", "EQ_ON", "DYN_EQ_ON", "DE_ESSER_ON", "COMP_ON", "COMP2_ON",
                                           "COMP3_ON", "PARALLEL_ON", "SATURATOR_ON", "STEREO_ON", "DELAY_ON", "REVERB_ON",
                                           "FLANGER_ON", "LIMITER_ON" };

    // The same stereo block of noise (-20 dB RMS) for every benchmark.
    juce::AudioBuffer<float> noiseBlock (int blockSize)
    {
        juce::AudioBuffer<float> input (2, blockSize);
        std::mt19937 random (7);
        std::normal_distribution<float> noise (0.0f, 0.1f);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < blockSize; ++i)
                input.setSample (ch, i, noise (random));

        return input;
    }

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

        const auto input = noiseBlock (blockSize);
        juce::AudioBuffer<float> buffer (2, blockSize);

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

namespace
{
    // The block in which a module switches on, at 192 kHz stereo with the default settings:
    // each iteration processes one block with the module off, switches it on and times the
    // next block alone. realtime_x is the block's duration over the time it took, so below
    // 1 the host would drop out.
    void processBlockSwitchOnAt192k (benchmark::State& state, const char* moduleSwitch)
    {
        juce::ScopedJuceInitialiser_GUI juceInitialiser;
        constexpr double sampleRate = 192000.0;
        const auto blockSize = (int) state.range (0);

        VeltoStudiosAudioProcessor processor;
        processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);

        const auto input = noiseBlock (blockSize);
        juce::AudioBuffer<float> buffer (2, blockSize);

        juce::MidiBuffer midi;
        double timedSeconds = 0.0;

        for (auto _ : state)
        {
            processor.setSwitch (moduleSwitch, false);
            buffer.makeCopyOf (input, true);
            processor.processBlock (buffer, midi);

            processor.setSwitch (moduleSwitch, true);
            buffer.makeCopyOf (input, true);

            const auto start = std::chrono::steady_clock::now();
            processor.processBlock (buffer, midi);
            const auto seconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();

            benchmark::DoNotOptimize (buffer.getReadPointer (0));
            state.SetIterationTime (seconds);
            timedSeconds += seconds;
        }

        state.counters["block_us"] = (double) blockSize / sampleRate * 1.0e6;
        state.counters["realtime_x"] = timedSeconds > 0.0 ? (double) blockSize / sampleRate * (double) state.iterations() / timedSeconds : 0.0;
    }
}

BENCHMARK_CAPTURE (processBlockSwitchOnAt192k, delay, "DELAY_ON")->Arg (64)->UseManualTime()->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (processBlockSwitchOnAt192k, reverb, "REVERB_ON")->Arg (64)->UseManualTime()->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (processBlockSwitchOnAt192k, flanger, "FLANGER_ON")->Arg (64)->UseManualTime()->Unit (benchmark::kMicrosecond);

namespace
{
    // The speed each setting must reach, in seconds of audio per CPU second.
    struct Target { const char* name; double realtimeFactor; };

    const Target targets[] = {
        { "processBlockAt48k/every_module_on/512", 60.0 },
        { "processBlockAt48k/defaults/512", 150.0 },
        { "processBlockAt48k/every_module_on/32", 40.0 },
        { "processBlockAt48k/every_switch_off/32", 1000.0 },
        { "processBlockAt48k/every_switch_off/128", 1000.0 },
        { "processBlockAt48k/every_switch_off/512", 1000.0 },
        // A switch-on block may take at most a tenth of the time it lasts.
        { "processBlockSwitchOnAt192k/delay/64/manual_time", 10.0 },
        { "processBlockSwitchOnAt192k/reverb/64/manual_time", 10.0 },
        { "processBlockSwitchOnAt192k/flanger/64/manual_time", 10.0 },
    };

    // The usual table, then one line per target: the best real-time factor measured (over
    // the repetitions, when asked for several) and whether it reaches the target.
    class TargetReporter : public benchmark::ConsoleReporter
    {
    public:
        TargetReporter() : ConsoleReporter (OO_Tabular) {}

        void ReportRuns (const std::vector<Run>& runs) override
        {
            ConsoleReporter::ReportRuns (runs);

            for (const auto& run : runs)
            {
                const auto counter = run.counters.find ("realtime_x");

                if (run.run_type == Run::RT_Iteration && ! run.error_occurred && counter != run.counters.end())
                {
                    auto& best = bestFactors[run.benchmark_name()];
                    best = std::max (best, counter->second.value);
                }
            }
        }

        void printTargets() const
        {
            for (const auto& target : targets)
            {
                const auto found = bestFactors.find (target.name);

                if (found != bestFactors.end())
                    std::printf ("target %-52s %8.1fx (needs %6.0fx): %s\n", target.name, found->second,
                                 target.realtimeFactor, found->second >= target.realtimeFactor ? "met" : "NOT MET");
            }
        }

    private:
        std::map<std::string, double> bestFactors;
    };
}

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    reporter.printTargets();
    benchmark::Shutdown();
    return 0;
}
