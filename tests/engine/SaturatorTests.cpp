#include <gtest/gtest.h>

#include "ProcessorFixture.h"

#include <complex>
#include <random>

namespace
{
    constexpr int kLatency = 3;   // whole samples the engine reports for its oversampling

    void setUpSaturator (ProcessorFixture& fixture, float amount, float tone, float air, float mix)
    {
        fixture.allModulesOff();
        fixture.setOn (ParamIDs::saturatorOn, true);
        fixture.set (ParamIDs::saturatorAmount, amount);
        fixture.set (ParamIDs::saturatorTone, tone);
        fixture.set (ParamIDs::saturatorAir, air);
        fixture.set (ParamIDs::saturatorMix, mix);
    }

    // Amplitude of the component at frequency over a window holding whole periods of it.
    double amplitudeAt (const juce::AudioBuffer<float>& buffer, int channel, int start, int length, double frequency, double rate)
    {
        std::complex<double> sum;

        for (int i = 0; i < length; ++i)
            sum += (double) buffer.getSample (channel, start + i)
                 * std::polar (1.0, -juce::MathConstants<double>::twoPi * frequency * (start + i) / rate);

        return 2.0 * std::abs (sum) / length;
    }

    std::complex<double> responseOf (const juce::dsp::IIR::Coefficients<float>& design, double frequency, double rate)
    {
        return std::polar (design.getMagnitudeForFrequency (frequency, rate), design.getPhaseForFrequency (frequency, rate));
    }

    // A continuous stream rendered in pieces, for tests that change settings on the way.
    struct Stream
    {
        ProcessorFixture& fixture;
        std::function<float (int, int)> signal;
        int position = 0;

        juce::AudioBuffer<float> next (int numSamples)
        {
            const auto offset = position;
            position += numSamples;
            return fixture.render (numSamples, [&] (int ch, int i) { return signal (ch, offset + i); });
        }
    };
}

TEST (Saturator, SmallSignalGainThroughThePreFilterAndMix)
{
    // A quiet signal (-40 dBFS) stays on the straight part of the curve, where its gain is
    // drive / tanh (drive): +2.37 dB at drive 1, +19.08 dB at drive 9. The pre-filter is the
    // air shelf (8 kHz, up to 1 + 2 x air) whenever air is above 1 %, so the whole voice is
    // shaped; at 1 % air or below it is the tone high-pass at 200 + 80 x tone Hz. The mix
    // blends (1 - m) of the aligned dry signal with m of the wet one.
    struct Case { const char* name; int channels; float amount, tone, air, mix, frequency; };
    const Case cases[] =
    {
        { "drive 1, air shelf, all wet",          2,   0.0f,  50.0f,  30.0f, 100.0f,  1000.0f },   // about +2.4 dB
        { "drive 9, air shelf, all wet",          2, 100.0f,  50.0f,  30.0f, 100.0f,  1000.0f },   // about +19.1 dB
        { "default settings",                     2,  15.0f,  50.0f,  30.0f,  70.0f,  1000.0f },   // about +5.5 dB
        { "air shelf lifts the top",              2,   0.0f,  50.0f, 100.0f, 100.0f, 16000.0f },
        { "air 0: tone high-pass keeps 1 kHz out", 2,  0.0f,  50.0f,   0.0f, 100.0f,  1000.0f },   // about -22 dB
        { "air 0: tone high-pass passes 8 kHz",   2,   0.0f,  50.0f,   0.0f, 100.0f,  8000.0f },
        { "air at 1 % is still the high-pass",    2,   0.0f, 100.0f,   1.0f, 100.0f,  2000.0f },
        { "mono",                                 1,  50.0f,  25.0f,  30.0f, 100.0f,  5000.0f },
    };

    constexpr double rate = 48000.0;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ProcessorFixture fixture (rate, 512, c.channels);
        setUpSaturator (fixture, c.amount, c.tone, c.air, c.mix);
        fixture.prepare();

        const auto drive = 1.0 + 8.0 * c.amount / 100.0;
        const auto preFilter = c.air > 1.0f
            ? juce::dsp::IIR::Coefficients<float>::makeHighShelf (rate, 8000.0f, 0.707f, 1.0f + 2.0f * c.air / 100.0f)
            : juce::dsp::IIR::Coefficients<float>::makeHighPass (rate, 200.0f + 80.0f * c.tone, 0.707f);
        const auto wet = drive / std::tanh (drive) * responseOf (*preFilter, c.frequency, rate);
        const auto mix = c.mix / 100.0;
        const auto expected = std::abs ((1.0 - mix) + mix * wet);

        EXPECT_NEAR (Measure::sineGainDb (fixture, c.frequency, 0.01f), Measure::toDecibels (expected), 0.15);
    }
}

TEST (Saturator, DriveAddsOddHarmonicsOnly)
{
    // Harmonic levels of tanh (drive x 0.5 sin) against its fundamental, from the curve's
    // Fourier series: third at -34.15 dB and fifth at -66.6 dB for drive 1, -10.95 dB and
    // -17.90 dB for drive 9. A symmetric curve makes no even harmonics.
    struct Case { float amount; double thirdDb, fifthDb; };
    const Case cases[] = { { 0.0f, -34.15, -66.63 }, { 100.0f, -10.95, -17.90 } };

    constexpr double rate = 48000.0;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.amount);
        ProcessorFixture fixture (rate, 512);
        setUpSaturator (fixture, c.amount, 0.0f, 0.0f, 100.0f);
        fixture.prepare();

        const auto out = fixture.renderSine (1000.0f, 0.5f, 96000);
        const auto first = amplitudeAt (out, 0, 48000, 48000, 1000.0, rate);

        EXPECT_NEAR (Measure::toDecibels (amplitudeAt (out, 0, 48000, 48000, 3000.0, rate) / first), c.thirdDb, 0.3);
        EXPECT_NEAR (Measure::toDecibels (amplitudeAt (out, 0, 48000, 48000, 5000.0, rate) / first), c.fifthDb, 0.5);
        EXPECT_LT (Measure::toDecibels (amplitudeAt (out, 0, 48000, 48000, 2000.0, rate) / first), -90.0);
    }
}

TEST (Saturator, DryAndWetLineUpAtPartialMix)
{
    // At mix 50 the output is half the dry signal plus half the wet one, the wet one being
    // the tone high-pass (200 Hz at tone 0) times 1 / tanh (1). Were the dry half not delayed
    // like the oversampled wet half, the two would cancel near 7.6 kHz (-16 dB). Above about
    // 11 kHz the oversampler's own half-band filters turn the phase further, so the check
    // stops there.
    constexpr double rate = 48000.0;
    const auto highPass = juce::dsp::IIR::Coefficients<float>::makeHighPass (rate, 200.0f, 0.707f);

    for (auto frequency : { 500.0f, 2000.0f, 5000.0f, 7600.0f, 9000.0f, 11000.0f })
    {
        SCOPED_TRACE (frequency);
        ProcessorFixture fixture (rate, 512);
        setUpSaturator (fixture, 0.0f, 0.0f, 0.0f, 50.0f);
        fixture.prepare();

        const auto wet = responseOf (*highPass, frequency, rate) / std::tanh (1.0);
        const auto expected = std::abs (0.5 + 0.5 * wet);

        EXPECT_NEAR (Measure::sineGainDb (fixture, frequency, 0.001f), Measure::toDecibels (expected), 0.5);
    }
}

TEST (Saturator, MixAtZeroSettlesToTheDelayedDrySignalBitForBit)
{
    // From 70 % the smoothed mix takes 31 blocks to reach 0.01 %, after which the stage stands
    // aside and only the chain's whole-sample latency remains.
    ProcessorFixture fixture (48000.0, 256);
    setUpSaturator (fixture, 40.0f, 50.0f, 30.0f, 70.0f);
    fixture.prepare();

    std::mt19937 random (7);
    std::normal_distribution<float> noise (0.0f, 0.2f);
    std::vector<float> input (256 * 60);

    for (auto& x : input)
        x = noise (random);

    Stream stream { fixture, [&] (int, int i) { return input[(size_t) i]; } };
    stream.next (256 * 10);
    fixture.set (ParamIDs::saturatorMix, 0.0f);
    stream.next (256 * 35);

    const auto start = stream.position;
    const auto out = stream.next (256 * 15);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < out.getNumSamples(); ++i)
            ASSERT_EQ (out.getSample (ch, i), input[(size_t) (start + i - kLatency)]) << "channel " << ch << ", sample " << i;
}

TEST (Saturator, SwitchingOffKeepsTheDryStreamContinuous)
{
    // The stage's dry half runs through the same delay that stands in for it while it is
    // off, so the very first block without it carries on where the dry signal left off.
    ProcessorFixture fixture (48000.0, 256);
    setUpSaturator (fixture, 20.0f, 50.0f, 30.0f, 50.0f);
    fixture.prepare();

    auto signal = [] (int, int i) { return 0.3f * (float) std::sin (0.05 * i) + 0.1f * (float) std::sin (0.71 * i); };
    Stream stream { fixture, signal };
    stream.next (256 * 20);
    fixture.setOn (ParamIDs::saturatorOn, false);

    const auto start = stream.position;
    const auto out = stream.next (256 * 2);

    for (int i = 0; i < out.getNumSamples(); ++i)
        ASSERT_EQ (out.getSample (0, i), signal (0, start + i - kLatency)) << "sample " << i;
}

TEST (Saturator, BlockLongerThanPreparedMatchesPreparedBlocks)
{
    // A block four times the prepared size is worked in prepared-size sections, so it sounds
    // exactly like the same audio delivered in prepared-size blocks (and never overruns the
    // oversampler's buffers).
    auto renderInBlocksOf = [] (int blockSize)
    {
        ProcessorFixture fixture (48000.0, 512);
        setUpSaturator (fixture, 60.0f, 30.0f, 40.0f, 60.0f);
        fixture.prepare();
        fixture.block = blockSize;
        return fixture.render (2048 * 3, [] (int ch, int i) { return 0.4f * (float) std::sin (0.031 * i + ch) * (float) std::cos (0.0007 * i); });
    };

    const auto reference = renderInBlocksOf (512);
    const auto oversized = renderInBlocksOf (2048);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < reference.getNumSamples(); ++i)
            ASSERT_EQ (oversized.getSample (ch, i), reference.getSample (ch, i)) << "channel " << ch << ", sample " << i;
}
