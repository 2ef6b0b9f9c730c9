/*
 * Drives the processor block by block and checks what reaches the output: the 3-sample latency on
 * the transparent, idle-saturator and bypassed paths, the soft clip and silencing of non-finite
 * input, recovery from overflowing input or poisoned lines, the input gain ramp, the dry path at
 * MIX 0, meters and scope rings, one-channel and oversized blocks, re-preparing, bypass hand-over
 * and a disabled input bus. TransparentFixture::ready() sets its parameters before prepare, so
 * they start at their targets; INPUT set after prepare, as in the ramp test, ramps instead.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "ProcessorFixture.h"
#include "UpsetRecovery.h"

namespace
{
    constexpr int kLatency = 3; // the whole-sample latency of the 2x half-band oversampler

    // A processor with every module off, INPUT and OUTPUT at 0 dB and MIX at 100 %.
    struct TransparentFixture : ProcessorFixture
    {
        using ProcessorFixture::ProcessorFixture;

        // Each setting goes in before prepare(), so none ramps from an earlier value; tests that
        // change a setting afterwards call prepare() again when they want it applied at once.
        TransparentFixture& ready()
        {
            allModulesOff();
            set ("INPUT", 0.0f);
            set ("OUTPUT", 0.0f);
            set ("MIX", 100.0f);
            prepare();
            return *this;
        }
    };
}

TEST (BlockChain, TransparentPathPassesTheInputLateByTheLatency)
{
    TransparentFixture fixture;
    fixture.ready();

    // Input, then what it must become: unchanged up to magnitude 2, soft-clipped above
    // (2 + 2 tanh (|x| - 2)), and non-finite input silenced.
    struct Case { float in; float out; };
    // Worked values: 3 gives 2 + 2 tanh (1) = 2 + 1.5232 = 3.5232; 100 gives 2 + 2 tanh (98),
    // which is 4 to float precision.
    const Case cases[] =
    {
        { 0.5f, 0.5f }, { -1.9f, -1.9f }, { 2.0f, 2.0f }, { 3.0f, 3.5231883f }, { -3.0f, -3.5231883f },
        { std::numeric_limits<float>::quiet_NaN(), 0.0f }, { std::numeric_limits<float>::infinity(), 0.0f },
        { -std::numeric_limits<float>::infinity(), 0.0f }, { 100.0f, 3.9999999f },
    };

    std::vector<float> input;
    for (const auto& c : cases)
        input.push_back (c.in);
    // Trailing zeros let the last case's output, delayed by kLatency, still land inside this one
    // block.
    for (int i = 0; i < kLatency; ++i)
        input.push_back (0.0f);

    juce::AudioBuffer<float> buffer (2, (int) input.size());
    for (int ch = 0; ch < 2; ++ch)
        for (size_t i = 0; i < input.size(); ++i)
            buffer.setSample (ch, (int) i, input[i]);

    juce::MidiBuffer midi;
    fixture.processor->processBlock (buffer, midi);

    // The first kLatency outputs come from the latency line, which prepare leaves at zero.
    for (int i = 0; i < kLatency; ++i)
        EXPECT_EQ (buffer.getSample (0, i), 0.0f);

    // Case k comes out at frame k + kLatency, the same on both channels.
    for (size_t k = 0; k < std::size (cases); ++k)
        for (int ch = 0; ch < 2; ++ch)
            EXPECT_NEAR (buffer.getSample (ch, (int) k + kLatency), cases[k].out, 1.0e-5) << "case " << k;
}

TEST (BlockChain, NonFiniteInputDoesNotSilenceLaterBlocks)
{
    ProcessorFixture fixture; // default settings: several filters and the compressor run
    fixture.prepare();

    // Every seventh sample of the 512-sample block is NaN; 48000 samples of sine follow it.
    fixture.render (512, [] (int, int i) { return i % 7 == 0 ? std::numeric_limits<float>::quiet_NaN() : 0.1f; });
    const auto after = fixture.renderSine (1000.0f, 0.1f, 48000);
    // Unchanged, a 0.1 sine reads about 0.0707 RMS; the 0.01 bound only requires the tone to be
    // back rather than silent.
    EXPECT_GT (Measure::rms (after, 0, 24000, 24000), 0.01);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < after.getNumSamples(); ++i)
            ASSERT_TRUE (std::isfinite (after.getSample (ch, i)));
}

// Giant or garbage input once overflowed the first filter and left the chain silent until
// the host prepared again; now it is held on arrival and the tone is back within a second.
TEST (BlockChain, GiantAndBitPatternInputLeaveTheSoundWhole)
{
    constexpr double rate = 48000.0;
    constexpr int blockSize = 512;

    UpsetRecovery::expectTheSoundBackAfterEachInputUpset (rate, blockSize, [&] (bool everyModuleOn, float inputDb,
                                                                                 const UpsetRecovery::BeforeBlock& beforeBlock)
    {
        // A fresh processor for each setting, so one upset case leaves no state for the next;
        // beforeBlock is handed straight through to renderTone.
        ProcessorFixture fixture (rate, blockSize);
        for (auto& id : ProcessorFixture::moduleSwitches)
            if (everyModuleOn)
                fixture.setOn (id, true);
        fixture.set ("INPUT", inputDb);
        fixture.prepare();

        juce::MidiBuffer midi;
        return UpsetRecovery::renderTone ([&] (juce::AudioBuffer<float>& block) { fixture.processor->processBlock (block, midi); },
                                          rate, blockSize, 2, UpsetRecovery::upsetRenderLength (rate, blockSize), beforeBlock);
    });
}

// Reaches the processor's lines, to upset them as nothing in the chain itself can any more.
struct ProcessorTestAccess
{
    static void poisonLines (VeltoStudiosAudioProcessor& p)
    {
        // NaN goes into every channel and sample of the flanger, delay and pre-delay lines.
        for (auto* line : { &p.flangerBuffer, &p.delayBuffer, &p.preDelayBuffer })
            for (int ch = 0; ch < line->getNumChannels(); ++ch)
                juce::FloatVectorOperations::fill (line->getWritePointer (ch), std::numeric_limits<float>::quiet_NaN(), line->getNumSamples());
    }
};

// Whatever upsets the chain's state, the block whose output meets it puts the chain back at
// rest without allocating, and the next block sounds again.
TEST (BlockChain, UpsetStateIsResetBeforeTheNextBlock)
{
    constexpr double rate = 48000.0;
    constexpr int blockSize = 512;
    ProcessorFixture fixture (rate, blockSize);
    for (auto& id : ProcessorFixture::moduleSwitches)
        fixture.setOn (id, true);
    fixture.prepare();

    juce::MidiBuffer midi;
    std::size_t allocations = 0;
    // Allocations are summed over every block of the render, including the block that meets the
    // poisoned lines.
    const auto out = UpsetRecovery::renderTone ([&] (juce::AudioBuffer<float>& block)
    {
        AllocationCounter::Scope scope;
        fixture.processor->processBlock (block, midi);
        allocations += scope.count();
    }, rate, blockSize, 2, (int) rate, [&] (juce::AudioBuffer<float>&, int start)
    {
        // The hook gets each block's start sample; 20 x 512 = 10240 marks block 20, so blocks 19
        // and 21 measured below lie either side of the upset.
        if (start == 20 * blockSize)
            ProcessorTestAccess::poisonLines (*fixture.processor);
    });

    EXPECT_TRUE (UpsetRecovery::allFinite (out));
    EXPECT_EQ (allocations, 0u);

    // The block after the upset already carries the tone, at about the level it had before.
    const auto before = Measure::rms (out, 0, 19 * blockSize, blockSize);
    const auto after = Measure::rms (out, 0, 21 * blockSize, blockSize);
    EXPECT_NEAR (Measure::toDecibels (after), Measure::toDecibels (before), 3.0) << before << " " << after;
}

TEST (BlockChain, InputGainRampsLinearlyOver20Milliseconds)
{
    TransparentFixture fixture (48000.0, 512);
    fixture.ready();
    fixture.set ("INPUT", 6.0f);

    // INPUT changes after prepare, so this render carries the ramp from 0 dB to 6 dB across four
    // blocks.
    const auto out = fixture.render (2048, [] (int, int) { return 0.25f; });
    const auto finalGain = juce::Decibels::decibelsToGain (6.0f); // 1.9953

    // Frame i carries the (i + 1)th step of a 960-step ramp (floor (0.02 x 48000)), seen
    // kLatency frames later at the output.
    for (int i : { 0, 100, 511, 512, 959, 1500 })
    {
        // For example i = 100: 101 steps give 0.25 x (1 + 0.9953 x 101 / 960) = 0.2762; from i =
        // 959 on the full 0.4988 holds. Frames 511 and 512 check the ramp carries across the block
        // edge.
        const auto steps = juce::jmin (i + 1, 960);
        const auto expected = 0.25f * (1.0f + (finalGain - 1.0f) * (float) steps / 960.0f);
        EXPECT_NEAR (out.getSample (0, i + kLatency), expected, 1.0e-4) << i;
        EXPECT_EQ (out.getSample (0, i + kLatency), out.getSample (1, i + kLatency));
    }
}

TEST (BlockChain, MixZeroGivesTheDryInputTimesTheOutputGain)
{
    TransparentFixture fixture;
    fixture.ready();
    fixture.set ("MIX", 0.0f);
    fixture.set ("INPUT", 12.0f);
    fixture.set ("OUTPUT", -6.0f);
    fixture.setOn ("SATURATOR_ON", true);
    fixture.prepare(); // no ramps running

    const auto out = fixture.render (4096, [] (int, int i) { return 0.3f * (float) std::sin (0.01 * i); });
    const auto outputGain = juce::Decibels::decibelsToGain (-6.0f);

    // The 12 dB input gain and the saturator leave no trace: each frame is the input from kLatency
    // frames earlier times 0.5012 (-6 dB), so the dry copy carries the same latency as the wet
    // path.
    for (int i : { 10, 1000, 4000 })
        EXPECT_NEAR (out.getSample (0, i), outputGain * 0.3f * (float) std::sin (0.01 * (i - kLatency)), 1.0e-5) << i;
}

TEST (BlockChain, EmptyBlocksChangeNothing)
{
    ProcessorFixture fixture;
    fixture.prepare();
    fixture.renderSine (440.0f, 0.5f, 1000);
    auto& p = *fixture.processor;

    const auto inputPeak = p.inputPeak.load();
    const auto outputPeak = p.outputPeak.load();
    const auto outputPosition = p.outputScopeWritePos.load();
    const auto postEqPosition = p.postEqScopeWritePos.load();

    juce::MidiBuffer midi;
    // One buffer has channels but no samples, the other samples but no channels.
    juce::AudioBuffer<float> noSamples (2, 0), noChannels (0, 64);
    p.processBlock (noSamples, midi);
    p.processBlock (noChannels, midi);

    EXPECT_EQ (p.inputPeak.load(), inputPeak);
    EXPECT_EQ (p.outputPeak.load(), outputPeak);
    EXPECT_EQ (p.outputScopeWritePos.load(), outputPosition);
    EXPECT_EQ (p.postEqScopeWritePos.load(), postEqPosition);
}

TEST (BlockChain, PeaksAndScopeRingsFollowTheBlock)
{
    TransparentFixture fixture;
    fixture.ready();
    auto& p = *fixture.processor;

    // A stereo frame of 1 and -1 averages to 0 in the rings; 0.5 and 0.3 to 0.4.
    juce::AudioBuffer<float> buffer (2, 2);
    buffer.setSample (0, 0, 1.0f);  buffer.setSample (1, 0, -1.0f);
    buffer.setSample (0, 1, 0.5f);  buffer.setSample (1, 1, 0.3f);
    juce::MidiBuffer midi;
    p.processBlock (buffer, midi);

    // The input peak is the largest magnitude across both channels, here 1 from either channel of
    // frame 0.
    EXPECT_FLOAT_EQ (p.inputPeak.load(), 1.0f);
    EXPECT_EQ (p.postEqScopeWritePos.load(), 2);
    EXPECT_FLOAT_EQ (p.postEqScope[0].load(), 0.0f);
    EXPECT_FLOAT_EQ (p.postEqScope[1].load(), 0.4f);

    // A block of 5000 frames wraps within itself: the position moves by 5000 mod 4096.
    fixture.render (5000, [] (int, int i) { return (float) i / 5000.0f; });
    // This ring also moved by 2 in the first block: (2 + 5000) % 4096 = 906.
    EXPECT_EQ (p.outputScopeWritePos.load(), (2 + 5000) % 4096);

    // The snapshot ends with the newest sample, oldest first.
    std::vector<float> snapshot (VeltoStudiosAudioProcessor::kScopeSnapshotSize);
    p.copyPostEqScope (snapshot.data());
    // The post-EQ ring holds the last input value 4999/5000 itself, not one from kLatency frames
    // earlier.
    EXPECT_NEAR (snapshot.back(), 4999.0f / 5000.0f, 1.0e-6);
    // The front lies 2047 frames before the back, so the snapshot spans 2048 frames.
    EXPECT_NEAR (snapshot.front(), (4999.0f - 2047.0f) / 5000.0f, 1.0e-6);
}

TEST (BlockChain, OneChannelBlocksKeepCorrelationAndUseTheirOwnChannel)
{
    ProcessorFixture fixture (48000.0, 256, 1);
    fixture.allModulesOff();
    fixture.setOn ("STEREO_ON", true);
    fixture.prepare();
    auto& p = *fixture.processor;

    const auto out = fixture.renderSine (1000.0f, 0.5f, 4096);
    EXPECT_EQ (p.phaseCorrelation.load(), 1.0f);
    EXPECT_NEAR (p.outputPeak.load(), 0.5f, 0.01f);

    std::vector<float> snapshot (VeltoStudiosAudioProcessor::kScopeSnapshotSize);
    p.copyOutputScope (snapshot.data());
    // The output ring's newest entry is the last sample the block wrote.
    EXPECT_FLOAT_EQ (snapshot.back(), out.getSample (0, 4095));
}

TEST (BlockChain, BlocksLargerThanPreparedAreProcessedInFull)
{
    TransparentFixture fixture (48000.0, 64);
    fixture.ready();

    juce::AudioBuffer<float> big (2, 1000);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 1000; ++i)
            big.setSample (ch, i, 0.001f * (float) i);

    juce::MidiBuffer midi;
    fixture.processor->processBlock (big, midi);

    // Frame 3 is the first to carry input (value 0); frame 999 carries 0.996.
    for (int i : { 3, 500, 999 })
        EXPECT_NEAR (big.getSample (1, i), 0.001f * (float) (i - kLatency), 1.0e-6);

    // The next smaller block still mixes against its own dry samples.
    fixture.set ("MIX", 50.0f);
    fixture.prepare();
    const auto out = fixture.render (64, [] (int, int) { return 0.5f; });
    // Wet and dry are both 0.5 from frame kLatency on, so the 50 % mix reads 0.5 at frame 63 only
    // if the dry side used this block's samples and not ones from the 1000-frame block.
    EXPECT_NEAR (out.getSample (0, 63), 0.5f, 1.0e-6);
}

TEST (BlockChain, PreparingTwiceGivesTheSameStateAndKeepsTheLatency)
{
    TransparentFixture fixture (44100.0, 512);
    fixture.ready();
    auto& p = *fixture.processor;
    EXPECT_EQ (p.getLatencySamples(), kLatency);

    const auto first = fixture.renderSine (300.0f, 0.5f, 2048);
    // Re-preparing with another block size keeps the latency; preparing back at 512 must then give
    // a render identical to the first, sampled every 97 frames.
    p.prepareToPlay (44100.0, 1024);
    EXPECT_EQ (p.getLatencySamples(), kLatency);
    p.prepareToPlay (44100.0, 512);
    const auto second = fixture.renderSine (300.0f, 0.5f, 2048);

    for (int i = 0; i < 2048; i += 97)
        EXPECT_EQ (first.getSample (0, i), second.getSample (0, i)) << i;
}

TEST (BlockChain, LatencyIsTrueForEveryPath)
{
    for (double rate : { 44100.0, 48000.0, 96000.0 })
    {
        TransparentFixture fixture (rate, 256);
        fixture.ready();
        auto& p = *fixture.processor;
        ASSERT_EQ (p.getLatencySamples(), kLatency);

        const auto impulse = [] (int, int i) { return i == 0 ? 1.0f : 0.0f; };
        EXPECT_EQ (Measure::indexOfPeak (fixture.render (256, impulse), 0), kLatency) << "every module off at " << rate;

        // The saturator switched on with its mix at 0 must add no latency of its own.
        p.setSwitch ("SATURATOR_ON", true);
        fixture.set ("SATURATOR_MIX", 0.0f);
        fixture.prepare();
        EXPECT_EQ (Measure::indexOfPeak (fixture.render (256, impulse), 0), kLatency) << "saturator idle at " << rate;

        juce::AudioBuffer<float> bypassed (2, 256);
        bypassed.clear();
        bypassed.setSample (0, 0, 1.0f);
        juce::MidiBuffer midi;
        // Bypass delays by the same kLatency as processing.
        p.processBlockBypassed (bypassed, midi);
        EXPECT_EQ (Measure::indexOfPeak (bypassed, 0), kLatency) << "bypassed at " << rate;
    }
}

TEST (BlockChain, BypassHandsOverWithoutRepeatingASample)
{
    // A ramp goes through blocks processed, bypassed, processed, bypassed and processed:
    // the output is the ramp late by the latency throughout, so no edge replays a sample.
    // MIX 100 hears the main path's latency line, MIX 0 the dry copy's.
    constexpr int blockSize = 64;
    // Processed and bypassed runs of differing length, so hand-overs happen in both directions.
    const bool bypassedBlocks[] = { false, false, true, true, true, false, false, false, true, true, false, false };
    // Channels differ in sign and scale and no value is zero or repeated, so a replayed, dropped
    // or swapped sample breaks the exact comparison.
    const auto ramp = [] (int ch, int i) { return (ch == 0 ? 1.0f : -0.5f) * (float) (i + 1) / 4096.0f; };

    for (const auto mix : { 100.0f, 0.0f })
    {
        SCOPED_TRACE (mix);
        TransparentFixture fixture (48000.0, blockSize);
        fixture.ready();
        fixture.set ("MIX", mix);
        fixture.prepare();

        juce::AudioBuffer<float> block (2, blockSize);
        juce::MidiBuffer midi;
        int start = 0;

        for (const auto bypassed : bypassedBlocks)
        {
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < blockSize; ++i)
                    block.setSample (ch, i, ramp (ch, start + i));

            if (bypassed)
                fixture.processor->processBlockBypassed (block, midi);
            else
                fixture.processor->processBlock (block, midi);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < blockSize; ++i)
                {
                    const auto n = start + i;
                    // The first kLatency frames are the zeros the latency line starts with.
                    ASSERT_EQ (block.getSample (ch, i), n < kLatency ? 0.0f : ramp (ch, n - kLatency))
                        << "sample " << n << ", channel " << ch << (bypassed ? ", bypassed" : ", processed");
                }

            start += blockSize;
        }
    }
}

TEST (BlockChain, DisabledInputBusStartsFromSilence)
{
    auto processor = std::make_unique<VeltoStudiosAudioProcessor>();
    juce::AudioProcessor::BusesLayout layout;
    // The input bus is disabled while the output stays stereo.
    layout.inputBuses.add (juce::AudioChannelSet::disabled());
    layout.outputBuses.add (juce::AudioChannelSet::stereo());
    ASSERT_TRUE (processor->setBusesLayout (layout));
    processor->prepareToPlay (48000.0, 128);

    juce::AudioBuffer<float> garbage (2, 128);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 128; ++i)
            garbage.setSample (ch, i, 0.7f);

    juce::MidiBuffer midi;
    processor->processBlock (garbage, midi);
    // The 0.7 left in the buffer is not taken as input: the output is silent.
    EXPECT_EQ (garbage.getMagnitude (0, 128), 0.0f);
}
