#include <gtest/gtest.h>

#include "ProcessorFixture.h"
#include "editor/EqResponseCurve.h"
#include "editor/SpectrumAnalyser.h"

using namespace EqResponseCurve;

namespace
{
    // Every band flat, both cuts at the far ends of their ranges.
    Settings flatSettings()
    {
        Settings s;
        s.on = true;
        s.bands = { { { 80.0, 0.0, 0.707 }, { 300.0, 0.0, 1.0 }, { 1500.0, 0.0, 1.0 },
                      { 4000.0, 0.0, 1.0 }, { 8000.0, 0.0, 0.707 }, { 12000.0, 0.0, 0.707 } } };
        s.lowCut = 20.0;
        s.highCut = 20000.0;
        return s;
    }

    using JuceCoefficients = juce::dsp::IIR::Coefficients<float>;

    double engineDb (const JuceCoefficients::Ptr& c, double frequency, double rate)
    {
        return juce::Decibels::gainToDecibels (c->getMagnitudeForFrequency (frequency, rate), -300.0);
    }

    // The same equaliser built from the engine's own single-precision JUCE designs.
    double engineResponseDb (const Settings& s, double rate, double frequency)
    {
        auto total = 2.0 * engineDb (JuceCoefficients::makeHighPass (rate, (float) lowCutFrequency (s, rate), 0.707f), frequency, rate)
                   + 2.0 * engineDb (JuceCoefficients::makeLowPass (rate, (float) highCutFrequency (s, rate), 0.707f), frequency, rate);

        for (int b = 0; b < kNumBands; ++b)
        {
            const auto& band = s.bands[(size_t) b];
            const auto f = (float) band.frequency, q = (float) band.q;
            const auto gain = juce::Decibels::decibelsToGain ((float) band.gainDb);

            switch (bandShape (b))
            {
                case BandShape::lowShelf:  total += engineDb (JuceCoefficients::makeLowShelf (rate, f, q, gain), frequency, rate); break;
                case BandShape::peak:      total += engineDb (JuceCoefficients::makePeakFilter (rate, f, q, gain), frequency, rate); break;
                case BandShape::highShelf: total += engineDb (JuceCoefficients::makeHighShelf (rate, f, q, gain), frequency, rate); break;
            }
        }

        return total;
    }
}

// The curve is the engine's equaliser: for a spread of settings it matches the magnitude of
// the engine's designs across the band. The engine's coefficients are single precision,
// which costs a few thousandths of a dB from 80 Hz up (near 30 Hz, next to a 20 Hz cut,
// rounding the coefficients moves the engine's own response by 0.05 dB, which is why the
// curve computes in double); 0.02 dB is far below what a pixel shows.
TEST (EditorEqCurve, MatchesTheEnginesDesignsAcrossTheBand)
{
    auto boosted = flatSettings();
    boosted.bands = { { { 120.0, 6.0, 0.9 }, { 450.0, -4.5, 2.0 }, { 2500.0, 9.0, 0.5 },
                        { 6000.0, -12.0, 4.0 }, { 9000.0, 3.0, 0.707 }, { 16000.0, 5.0, 1.2 } } };
    boosted.lowCut = 90.0;
    boosted.highCut = 14000.0;

    auto narrow = flatSettings();
    narrow.bands[1] = { 80.0, 12.0, 10.0 };
    narrow.bands[3] = { 10000.0, -12.0, 0.1 };
    narrow.lowCut = 300.0;

    for (const auto& [settings, rate] : { std::pair { flatSettings(), 48000.0 }, std::pair { boosted, 44100.0 },
                                          std::pair { narrow, 96000.0 } })
        for (const auto f : { 80.0, 250.0, 450.0, 1000.0, 2500.0, 6000.0, 10000.0, 15000.0, 19000.0 })
            EXPECT_NEAR (responseDb (settings, rate, f), engineResponseDb (settings, rate, f), 0.02) << "at " << f << " Hz, rate " << rate;
}

// Figures every such equaliser must show at its corners and centres.
TEST (EditorEqCurve, CutsAndBandsReachTheirGainsAtTheirFrequencies)
{
    struct Case { const char* what; int band; double frequency, gainDb, q, lowCut, highCut, probe, expectedDb; };

    const Case cases[] {
        // Two Butterworth sections: -3.01 dB each at the corner.
        { "low cut corner",    -1, 0.0, 0.0, 0.0, 120.0, 20000.0, 120.0, -6.02 },
        { "high cut corner",   -1, 0.0, 0.0, 0.0, 20.0, 9000.0, 9000.0, -6.02 },
        // A peak reaches its full gain at its centre.
        { "peak boost",         2, 1000.0, 9.0, 1.4, 20.0, 20000.0, 1000.0, 9.0 },
        { "peak cut",           3, 3000.0, -12.0, 0.5, 20.0, 20000.0, 3000.0, -12.0 },
        // A shelf gives half its gain in dB at its corner.
        { "low shelf corner",   0, 200.0, 12.0, 0.707, 20.0, 20000.0, 200.0, 6.0 },
        { "high shelf corner",  4, 6000.0, -8.0, 0.707, 20.0, 20000.0, 6000.0, -4.0 },
    };

    for (const auto& c : cases)
    {
        auto s = flatSettings();
        s.lowCut = c.lowCut;
        s.highCut = c.highCut;

        if (c.band >= 0)
            s.bands[(size_t) c.band] = { c.frequency, c.gainDb, c.q };

        // The far cuts and neighbouring flat bands add less than 0.05 dB at these probes.
        EXPECT_NEAR (responseDb (s, 48000.0, c.probe), c.expectedDb, 0.05) << c.what;
    }
}

// Before an audio device runs the processor reports a rate of 0. The curve then spans the
// usual 30 Hz to 20 kHz, and the low cut is not pulled up to 0.4 of a made-up 1000 Hz.
TEST (EditorEqCurve, WithoutAnAudioDeviceTheCurveAssumes44100Hz)
{
    EXPECT_EQ (curveSampleRate (0.0), 44100.0);
    EXPECT_EQ (curveSampleRate (48000.0), 48000.0);
    EXPECT_EQ (curveSampleRate (500.0), 1000.0);

    const auto rate = curveSampleRate (0.0);
    auto s = flatSettings();
    s.lowCut = 600.0;

    EXPECT_EQ (SpectrumAnalysis::topFrequency (rate), 20000.0);
    EXPECT_EQ (lowCutFrequency (s, rate), 600.0);
    EXPECT_NEAR (responseDb (s, rate, 600.0), -6.02, 0.05);
}

// The curve reads the raw parameters, so it shows a knob's new value at once.
TEST (EditorEqCurve, ReadsTheRawParameterValues)
{
    ProcessorFixture fx;
    fx.set (ParamIDs::eq3Freq, 2000.0f);
    fx.set (ParamIDs::eq3Gain, -7.5f);
    fx.set (ParamIDs::highCut, 12000.0f);
    fx.setOn (ParamIDs::eqOn, false);

    const auto s = readSettings (*fx.processor);

    EXPECT_FALSE (s.on);
    EXPECT_NEAR (s.bands[2].frequency, 2000.0, 0.1);
    EXPECT_NEAR (s.bands[2].gainDb, -7.5, 0.01);
    EXPECT_NEAR (s.highCut, 12000.0, 1.0);
    EXPECT_NEAR (responseDb (s, 48000.0, 2000.0), -7.5, 0.05);
}

// Plot geometry: 30 Hz at the left edge, the top frequency at the right, 0 dB 48 % of the
// height below the top, and points held 2 units inside the plot.
TEST (EditorEqCurve, PlotMapsFrequencyAndGainIntoTheArea)
{
    const Plot plot ({ 14.0f, 96.0f, 1152.0f, 100.0f }, 20000.0);

    EXPECT_FLOAT_EQ (plot.frequencyToX (30.0), 20.0f);
    EXPECT_FLOAT_EQ (plot.frequencyToX (20000.0), 20.0f + 1140.0f);
    EXPECT_FLOAT_EQ (plot.gainToY (0.0), 102.0f + 88.0f * 0.48f);
    EXPECT_FLOAT_EQ (plot.gainToY (10.0), plot.zeroY - 22.0f);
    EXPECT_FLOAT_EQ (plot.gainToY (60.0), 104.0f);
    EXPECT_FLOAT_EQ (plot.gainToY (-60.0), 188.0f);
    EXPECT_DOUBLE_EQ (pointFrequency (0, 20000.0), 30.0);
    EXPECT_NEAR (pointFrequency (kNumPoints - 1, 20000.0), 20000.0, 1e-6);
}
