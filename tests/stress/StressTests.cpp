/*
 * Tests the processor object directly. Helpers generate input of a chosen kind, disturb parameters
 * through presets, switches, hostile writes and random moves, pick bus layouts and tally bad
 * output samples. The first test combines these across rates, prepared sizes and three
 * re-preparations per processor, and also counts heap allocations inside processBlock. The other
 * two check that sound comes back after a NaN/infinity burst and that output stays sound while
 * another thread writes parameters. stressSeed gives the first and third tests the same seed.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "ProcessorFixture.h"

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <random>
#include <thread>

// Drives the real processor the way the harshest hosts do: odd rates and block sizes, blocks
// of random length, layouts changing, every parameter moving at random between blocks, and
// hostile input. Every output sample is checked.
namespace
{
    // The static local is computed once per process, so every test that asks gets the same seed.
    // Setting VELTO_STRESS_SEED replays a run. The value is parsed as base 10, and text that is
    // not a number gives 0.
    unsigned stressSeed()
    {
        static const unsigned seed = []
        {
            if (const char* fromEnvironment = std::getenv ("VELTO_STRESS_SEED"))
                return (unsigned) std::strtoul (fromEnvironment, nullptr, 10);
            return (unsigned) std::random_device{}();
        }();
        return seed;
    }

    // count is not an input kind. It marks the end, so a kind can be drawn uniformly from the nine
    // kinds before it.
    enum class Input { noise, silence, fullScaleSquare, dc, impulses, subnormal, nonFiniteBurst, giant, bitPatterns, count };

    float inputSample (Input kind, int channel, int index, std::mt19937& random)
    {
        // Only noise and giant draw from this distribution. bitPatterns draws raw values from the
        // generator.
        std::uniform_real_distribution<float> uniform (-1.0f, 1.0f);

        switch (kind)
        {
            case Input::noise:           return 0.5f * uniform (random);
            case Input::silence:         return 0.0f;
            // A square wave with a 74-sample period: indices 0 to 36 are +1 and 37 to 73 are -1.
            case Input::fullScaleSquare: return (index / 37) % 2 == 0 ? 1.0f : -1.0f;
            case Input::dc:              return channel == 0 ? 0.9f : -0.4f;
            // A unit impulse every 301 samples, starting at index 0.
            case Input::impulses:        return index % 301 == 0 ? 1.0f : 0.0f;
            // A quarter of FLT_MIN is below the normal range, so every sample is subnormal, with
            // alternating sign.
            case Input::subnormal:       return (index % 2 == 0 ? 1.0f : -1.0f) * FLT_MIN * 0.25f;
            case Input::nonFiniteBurst:
            {
                // Cycles through NaN, +infinity and -infinity by sample index.
                const auto pick = index % 3;
                return pick == 0 ? std::numeric_limits<float>::quiet_NaN()
                                 : (pick == 1 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity());
            }
            // Every 97th sample is huge, close to the float maximum on channel 0 and large and
            // negative on the other channel. Samples between are noise.
            case Input::giant:           return index % 97 == 0 ? (channel == 0 ? 3.0e38f : -2.0e37f) : 0.5f * uniform (random);
            case Input::bitPatterns:
            {
                // A host's uninitialised memory: any 32 bits.
                const auto bits = (std::uint32_t) random();
                float value;
                std::memcpy (&value, &bits, sizeof (value));
                return value;
            }
            // count is never drawn, so this case only ends the switch.
            case Input::count:           break;
        }

        return 0.0f;
    }

    const float hostileValues[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity() };

    // A non-finite value written to a few parameters the ways a host, the editor or a raw
    // write can: through the public setter, as a normalised host value, or into the value.
    void writeHostileValues (VeltoStudiosAudioProcessor& processor, std::mt19937& random)
    {
        const auto& parameters = processor.getParameters();
        // Any parameter can be chosen, and the same one may be picked more than once in the four
        // passes.
        std::uniform_int_distribution<int> pick (0, parameters.size() - 1);

        for (int n = 0; n < 4; ++n)
        {
            // The ranged type supplies paramID, which the processor setter and the raw value store
            // need.
            auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[pick (random)]);
            const auto value = hostileValues[std::uniform_int_distribution<int> (0, 2) (random)];

            // The three routes are chosen with equal chance.
            switch (std::uniform_int_distribution<int> (0, 2) (random))
            {
                case 0:  processor.setParameterValue (parameter->paramID, value); break;
                case 1:  parameter->setValueNotifyingHost (value); break;
                default: processor.getValueTreeState().getRawParameterValue (parameter->paramID)->store (value); break;
            }
        }
    }

    struct OutputCheck
    {
        // The three failure kinds are kept apart so an assertion names which one occurred.
        int nonFinite = 0, tooLoud = 0, subnormal = 0;

        void check (const juce::AudioBuffer<float>& buffer)
        {
            for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            {
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                {
                    const auto x = buffer.getSample (ch, i);
                    nonFinite += std::isfinite (x) ? 0 : 1;
                    tooLoud += std::abs (x) > 4.0f ? 1 : 0;
                    // Subnormal output counts as a failure as well as non-finite or loud output.
                    subnormal += std::fpclassify (x) == FP_SUBNORMAL ? 1 : 0;
                }
            }
        }
    };

    void randomiseParameters (VeltoStudiosAudioProcessor& processor, std::mt19937& random)
    {
        std::uniform_real_distribution<float> uniform (0.0f, 1.0f);
        // Actions 0 to 4 each come up one time in ten. The default case, random moves, takes the
        // other half.
        std::uniform_int_distribution<int> action (0, 9);

        switch (action (random))
        {
            // Indices are drawn from -1 to 100, so -1 is among those tried. The voice presets are
            // tried from -1 to 4.
            case 0: processor.applyFactoryPreset (std::uniform_int_distribution<int> (-1, 100) (random)); break;
            case 1: processor.applyDelayVoicePreset (std::uniform_int_distribution<int> (-1, 4) (random)); break;
            case 2: processor.applyReverbVoicePreset (std::uniform_int_distribution<int> (-1, 4) (random)); break;
            case 3: processor.setSwitch (ParamIDs::analyzeVocal, uniform (random) < 0.5f); break;
            case 4: writeHostileValues (processor, random); break;
            default:
                // Each parameter has a 30% chance of a new uniform value.
                for (auto* parameter : processor.getParameters())
                    if (uniform (random) < 0.3f)
                        parameter->setValueNotifyingHost (uniform (random));
                break;
        }
    }

    // Kind 0 is stereo in and out, kind 1 is mono in and out, and kind 2 is a disabled input with
    // a stereo output.
    juce::AudioProcessor::BusesLayout layoutOf (int kind)
    {
        juce::AudioProcessor::BusesLayout layout;
        const auto stereo = juce::AudioChannelSet::stereo(), mono = juce::AudioChannelSet::mono();
        layout.inputBuses.add (kind == 0 ? stereo : (kind == 1 ? mono : juce::AudioChannelSet::disabled()));
        layout.outputBuses.add (kind == 1 ? mono : stereo);
        return layout;
    }
}

TEST (Stress, HostileHostsAndInputNeverBreakTheOutput)
{
    const auto seed = stressSeed();
    std::cout << "[ seed     ] VELTO_STRESS_SEED=" << seed << std::endl;
    std::mt19937 random (seed);

    const double rates[] = { 22050.0, 32000.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 };
    const int blockSizes[] = { 16, 64, 256, 1024, 4096 };

    for (auto rate : rates)
    {
        // One processor per rate, reused across three rounds of re-preparation with a new layout
        // and size.
        auto processor = std::make_unique<VeltoStudiosAudioProcessor>();

        for (int round = 0; round < 3; ++round)
        {
            const auto layoutKind = std::uniform_int_distribution<int> (0, 2) (random);
            const auto prepared = blockSizes[std::uniform_int_distribution<int> (0, 4) (random)];
            SCOPED_TRACE (juce::String (rate) + " Hz, block " + juce::String (prepared) + ", layout " + juce::String (layoutKind)
                          + ", seed " + juce::String (seed));

            if (round == 2)
                processor->releaseResources(); // then prepare again; rounds 0 and 1 re-prepare without releasing

            // Resources are released before the layout changes.
            processor->releaseResources();
            ASSERT_TRUE (processor->setBusesLayout (layoutOf (layoutKind)));
            // The rate and size are recorded before prepareToPlay.
            processor->setRateAndBufferSizeDetails (rate, prepared);
            processor->prepareToPlay (rate, prepared);

            const auto channels = processor->getTotalNumOutputChannels();
            // Twice the prepared size, so oversized blocks fit in the storage without regrowing.
            juce::AudioBuffer<float> buffer (channels, prepared * 2);
            juce::MidiBuffer midi;
            OutputCheck outputs;
            std::size_t allocations = 0;
            // About two seconds of blocks, clamped to between 40 and 400. For example, 48000 Hz at
            // 256 gives 375, 22050 Hz at 4096 gives 10, which becomes 40, and 192000 Hz at 16
            // gives 24000, which becomes 400.
            const auto numBlocks = juce::jlimit (40, 400, (int) (rate * 2.0 / prepared));

            for (int b = 0; b < numBlocks; ++b)
            {
                // Parameters change before every fourth block.
                if (b % 4 == 0)
                    randomiseParameters (*processor, random);

                // Roughly one block in 31 is longer than the prepared size, between prepared+1 and
                // twice prepared. The others run from 0 to prepared, so empty blocks occur.
                const auto oversized = std::uniform_int_distribution<int> (0, 30) (random) == 0;
                const auto length = oversized ? prepared + std::uniform_int_distribution<int> (1, prepared) (random)
                                              : std::uniform_int_distribution<int> (0, prepared) (random);
                const auto kind = (Input) std::uniform_int_distribution<int> (0, (int) Input::count - 1) (random);

                buffer.setSize (channels, length, false, false, true);

                for (int ch = 0; ch < channels; ++ch)
                    for (int i = 0; i < length; ++i)
                        buffer.setSample (ch, i, inputSample (kind, ch, i, random));

                // Only allocations made during processBlock are counted.
                AllocationCounter::Scope scope;
                processor->processBlock (buffer, midi);
                const auto count = scope.count();

                // Oversized blocks are left out of the tally, so only blocks within the prepared
                // size must be allocation-free.
                if (! oversized)
                    allocations += count;

                outputs.check (buffer);
            }

            EXPECT_EQ (outputs.nonFinite, 0);
            EXPECT_EQ (outputs.tooLoud, 0);
            EXPECT_EQ (outputs.subnormal, 0);
            EXPECT_EQ (allocations, 0u);
        }
    }
}

TEST (Stress, SoundReturnsWithinASecondAfterANonFiniteBurst)
{
    for (double rate : { 44100.0, 96000.0 })
    {
        ProcessorFixture fixture (rate, 256);

        for (auto& id : ProcessorFixture::moduleSwitches)
            fixture.setOn (id, id != "GATE_ON");

        fixture.prepare();
        // 256 samples alternating NaN and +infinity.
        fixture.render (256, [] (int, int i) { return i % 2 == 0 ? std::numeric_limits<float>::quiet_NaN()
                                                                   : std::numeric_limits<float>::infinity(); });

        std::mt19937 random (3);
        std::uniform_real_distribution<float> noise (-0.3f, 0.3f);
        // One second of noise within ±0.3, with seed 3 so the noise is the same on every run.
        const auto after = fixture.render ((int) rate, [&] (int, int) { return noise (random); });
        EXPECT_GT (Measure::rms (after, 0, (int) rate / 2, (int) rate / 2), 0.001) << rate;
    }
}

TEST (Stress, ParametersWrittenFromAnotherThreadWhileBlocksRun)
{
    // Audio uses this seed and the writer thread uses seed + 1, so their sequences differ.
    const auto seed = stressSeed();
    ProcessorFixture fixture (48000.0, 128);
    fixture.prepare();
    auto& processor = *fixture.processor;

    std::atomic<bool> running { true };
    std::thread writer ([&]
    {
        std::mt19937 random (seed + 1);
        std::uniform_real_distribution<float> uniform (0.0f, 1.0f);
        const auto& parameters = processor.getParameters();

        // Until told to stop, each pass writes one random parameter. Two writes in a hundred are
        // NaN or an infinity.
        while (running.load())
            parameters[(int) (uniform (random) * (float) (parameters.size() - 1))]->setValueNotifyingHost (uniform (random) < 0.02f ? hostileValues[random() % 3]
                                                                                                                               : uniform (random));
    });

    std::mt19937 random (seed);
    std::uniform_real_distribution<float> noise (-0.5f, 0.5f);
    OutputCheck outputs;

    // 2000 blocks of 128 samples, 256000 in all, or about 5.3 seconds at 48 kHz.
    for (int b = 0; b < 2000; ++b)
    {
        const auto out = fixture.render (128, [&] (int, int) { return noise (random); });
        outputs.check (out);
    }

    // The writer is stopped and joined before the assertions and before the fixture's processor
    // goes out of scope.
    running = false;
    writer.join();

    EXPECT_EQ (outputs.nonFinite, 0);
    EXPECT_EQ (outputs.tooLoud, 0);
    EXPECT_EQ (outputs.subnormal, 0);
}
