#include <gtest/gtest.h>

#include "ProcessorFixture.h"

namespace
{
    constexpr double kRate = 48000.0;

    float fromDecibels (double db)   { return (float) std::pow (10.0, db / 20.0); }

    // A square wave keeps |x| constant, so a peak detector settles exactly on its amplitude
    // and the compressor's static curve can be read off directly.
    std::function<float (int, int)> squareWave (float leftDb, float rightDb)
    {
        return [left = fromDecibels (leftDb), right = fromDecibels (rightDb)] (int ch, int i)
        {
            const auto amplitude = ch == 0 ? left : right;
            return (i / 48) % 2 == 0 ? amplitude : -amplitude;
        };
    }

    double peakDb (const juce::AudioBuffer<float>& buffer, int channel, int start, int length)
    {
        return Measure::toDecibels (buffer.getMagnitude (channel, start, length));
    }

    // Sine gain in dB over [start, start + length) of a render, against the input amplitude.
    double gainDb (const juce::AudioBuffer<float>& out, int start, int length, float amplitude)
    {
        return Measure::toDecibels (Measure::rms (out, 0, start, length) / (amplitude / std::sqrt (2.0)));
    }

    std::function<float (int, int)> sineStepping (float firstDb, float secondDb, int stepAt)
    {
        return [=] (int, int i)
        {
            const auto amplitude = fromDecibels (i < stepAt ? firstDb : secondDb);
            return amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * 1000.0 * i / kRate);
        };
    }
}

TEST (NoiseGate, OpensAboveThresholdAndClosesWellBelow)
{
    // Below its threshold the gate's gain is (level / threshold)^9 (its ratio of 10), so a
    // signal 20 dB under it loses about 180 dB; above it the signal passes untouched.
    struct Case { const char* name; float inputDb, thresholdDb; double minGainDb, maxGainDb; };
    const Case cases[] =
    {
        { "open, 20 dB above",   -20.0f, -40.0f,   -0.01,   0.01 },
        { "open, 5 dB above",    -30.0f, -35.0f,   -0.01,   0.01 },
        { "closed, 20 dB below", -60.0f, -40.0f, -300.0,  -100.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ProcessorFixture fixture (kRate, 512);
        fixture.allModulesOff();
        fixture.setOn (ParamIDs::gateOn, true);
        fixture.set (ParamIDs::gateThreshold, c.thresholdDb);
        fixture.prepare();

        const auto gain = Measure::sineGainDb (fixture, 1000.0f, fromDecibels (c.inputDb));
        EXPECT_GE (gain, c.minGainDb);
        EXPECT_LE (gain, c.maxGainDb);
    }
}

TEST (NoiseGate, ClosesOverItsReleaseTime)
{
    // After the voice drops from -20 dB to -50 dB (threshold -40 dB) the gate's envelope
    // falls with a time constant of release / 2 pi: it crosses the threshold after roughly
    // 45 ms at a release of 100 ms and 400 ms at 1000 ms, and the gate shuts soon after.
    struct Case { float releaseMs; double fromMs, toMs; bool open; };
    const Case cases[] =
    {
        {  100.0f,   1.0,  10.0, true },
        {  100.0f, 150.0, 200.0, false },
        { 1000.0f, 150.0, 200.0, true },
        { 1000.0f, 800.0, 900.0, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "release " << c.releaseMs << " ms, " << c.fromMs << " to " << c.toMs << " ms");
        ProcessorFixture fixture (kRate, 512);
        fixture.allModulesOff();
        fixture.setOn (ParamIDs::gateOn, true);
        fixture.set (ParamIDs::gateThreshold, -40.0f);
        fixture.set (ParamIDs::gateRelease, c.releaseMs);
        fixture.prepare();

        const auto drop = (int) kRate / 2;
        const auto out = fixture.render (2 * (int) kRate, sineStepping (-20.0f, -50.0f, drop));
        const auto start = drop + (int) (c.fromMs * kRate / 1000.0);
        const auto length = (int) ((c.toMs - c.fromMs) * kRate / 1000.0);
        const auto gain = gainDb (out, start, length, fromDecibels (-50.0f));

        if (c.open)
            EXPECT_NEAR (gain, 0.0, 0.5);
        else
            EXPECT_LT (gain, -60.0);
    }
}

TEST (Compressors, StaticCurveMakeupAndReductionMeter)
{
    // Hard knee: above the threshold T the output level is T + (input - T) / ratio; below it
    // the signal passes. The meter holds the drop in block peak caused by the compressor alone
    // (clamped to 24 dB); the make-up gain comes after it.
    struct Case
    {
        const char* name;
        int channels;
        float thresholdDb, ratio, makeupDb, leftDb, rightDb;
        double leftOutDb, rightOutDb, meterDb;
    };

    const Case cases[] =
    {
        { "below threshold",             2, -20.0f,  4.0f,   0.0f, -30.0f, -30.0f, -30.0,  -30.0,   0.0 },
        { "ratio 4",                     2, -20.0f,  4.0f,   0.0f,  -8.0f,  -8.0f, -17.0,  -17.0,   9.0 },
        { "ratio 2",                     2, -30.0f,  2.0f,   0.0f,  -6.0f,  -6.0f, -18.0,  -18.0,  12.0 },
        { "make-up after the meter",     2, -20.0f,  4.0f,  12.0f,  -8.0f,  -8.0f,  -5.0,   -5.0,   9.0 },
        { "meter stops at 24 dB",        2, -60.0f, 20.0f,   0.0f,  -6.0f,  -6.0f, -57.3,  -57.3,  24.0 },
        { "channels detect separately",  2, -20.0f,  4.0f,   0.0f,  -8.0f, -30.0f, -17.0,  -30.0,   9.0 },
        { "mono",                        1, -20.0f,  4.0f,  -6.0f,  -8.0f,  -8.0f, -23.0,  -23.0,   9.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ProcessorFixture fixture (kRate, 512, c.channels);
        fixture.allModulesOff();
        fixture.setOn (ParamIDs::compOn, true);
        fixture.set (ParamIDs::compThreshold, c.thresholdDb);
        fixture.set (ParamIDs::compRatio, c.ratio);
        fixture.set (ParamIDs::compMakeup, c.makeupDb);
        fixture.prepare();

        const auto out = fixture.render ((int) kRate, squareWave (c.leftDb, c.rightDb));
        const auto lastBlock = out.getNumSamples() - 512;

        EXPECT_NEAR (peakDb (out, 0, lastBlock, 512), c.leftOutDb, 0.01);

        if (c.channels == 2)
            EXPECT_NEAR (peakDb (out, 1, lastBlock, 512), c.rightOutDb, 0.01);

        EXPECT_NEAR (fixture.processor->compGainReduction.load(), c.meterDb, 0.01);
    }
}

TEST (Compressors, ThreeCompressorsInSeries)
{
    // -8 dB through 1 (-20 dB, 4:1) gives -17 dB, through 2 (-20 dB, 2:1) -18.5 dB, through
    // 3 (-30 dB, 2:1) -24.25 dB, then 3's make-up of +3 dB: -21.25 dB. Each meter holds its
    // own stage's reduction: 9, 1.5 and 5.75 dB.
    ProcessorFixture fixture (kRate, 512);
    fixture.allModulesOff();

    for (auto* id : { &ParamIDs::compOn, &ParamIDs::comp2On, &ParamIDs::comp3On })
        fixture.setOn (*id, true);

    fixture.set (ParamIDs::compThreshold, -20.0f);
    fixture.set (ParamIDs::compRatio, 4.0f);
    fixture.set (ParamIDs::comp2Threshold, -20.0f);
    fixture.set (ParamIDs::comp2Ratio, 2.0f);
    fixture.set (ParamIDs::comp3Threshold, -30.0f);
    fixture.set (ParamIDs::comp3Ratio, 2.0f);
    fixture.set (ParamIDs::comp3Makeup, 3.0f);
    fixture.prepare();

    const auto out = fixture.render ((int) kRate, squareWave (-8.0f, -8.0f));
    auto& p = *fixture.processor;

    EXPECT_NEAR (peakDb (out, 0, out.getNumSamples() - 512, 512), -21.25, 0.01);
    EXPECT_NEAR (p.compGainReduction.load(), 9.0, 0.01);
    EXPECT_NEAR (p.comp2GainReduction.load(), 1.5, 0.01);
    EXPECT_NEAR (p.comp3GainReduction.load(), 5.75, 0.01);
}

TEST (Compressors, SecondCompressorUsesItsSettingsInItsFirstBlock)
{
    // Compressor 2 gets no settings at preparation; switched on afterwards, its very first
    // block must already compress (-8 dB at -20 dB, 4:1 gives -17 dB), not pass the signal
    // at the untouched 1:1 it was built with.
    ProcessorFixture fixture (kRate, 512);
    fixture.allModulesOff();
    fixture.set (ParamIDs::comp2Threshold, -20.0f);
    fixture.set (ParamIDs::comp2Ratio, 4.0f);
    fixture.set (ParamIDs::comp2Attack, 0.1f);
    fixture.prepare();

    fixture.setOn (ParamIDs::comp2On, true);
    const auto out = fixture.render (512, squareWave (-8.0f, -8.0f));

    EXPECT_NEAR (peakDb (out, 0, 256, 256), -17.0, 0.05);
}

TEST (ParallelCompression, BlendsTheCompressedCopyByAmount)
{
    // The parallel copy of a -8 dB square through -30 dB at 4:1 sits at -24.5 dB, a gain of
    // 0.1496; the output is (1 - amount) + amount x 0.1496 of the input: -4.81 dB at 50 %,
    // -16.5 dB at 100 %. At 0 % the stage leaves the signal untouched.
    struct Case { float amount; double gainDb; };
    const Case cases[] = { { 50.0f, -4.81 }, { 100.0f, -16.5 } };

    auto renderWithAmount = [] (bool on, float amount)
    {
        ProcessorFixture fixture (kRate, 512);
        fixture.allModulesOff();
        fixture.setOn (ParamIDs::parallelOn, on);
        fixture.set (ParamIDs::parallelThresh, -30.0f);
        fixture.set (ParamIDs::parallelRatio, 4.0f);
        fixture.set (ParamIDs::parallelAmount, amount);
        fixture.prepare();
        return fixture.render ((int) kRate, squareWave (-8.0f, -6.0f));
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.amount);
        const auto out = renderWithAmount (true, c.amount);
        EXPECT_NEAR (peakDb (out, 0, out.getNumSamples() - 512, 512), -8.0 + c.gainDb, 0.02);
    }

    const auto untouched = renderWithAmount (false, 0.0f);
    const auto atZero = renderWithAmount (true, 0.0f);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < untouched.getNumSamples(); ++i)
            ASSERT_EQ (atZero.getSample (ch, i), untouched.getSample (ch, i)) << "channel " << ch << ", sample " << i;
}
