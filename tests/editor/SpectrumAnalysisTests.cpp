#include "editor/SpectrumAnalyser.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace
{
    using namespace SpectrumAnalysis;

    struct Analyser
    {
        juce::dsp::FFT fft { kFftOrder };
        juce::dsp::WindowingFunction<float> window { (size_t) kFftSize, juce::dsp::WindowingFunction<float>::hann, true };
        std::array<float, kBandCount> bands {};

        void analyseSine (double frequency, float amplitude, double sampleRate)
        {
            std::array<float, kFftSize> snapshot {};

            for (int i = 0; i < kFftSize; ++i)
                snapshot[(size_t) i] = amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * frequency * i / sampleRate);

            analyse (snapshot.data(), fft, window, sampleRate, bands.data());
        }
    };

    // The band whose edges enclose the frequency, on the display's log scale.
    int bandHolding (double frequency, double sampleRate)
    {
        const auto top = topFrequency (sampleRate);
        return (int) std::floor (kBandCount * std::log (frequency / kLowestFrequency) / std::log (top / kLowestFrequency));
    }
}

TEST (EditorSpectrum, SineLightsItsOwnBandOnly)
{
    struct Case { double rate, frequency; };
    const Case cases[] = { { 44100.0, 100.0 }, { 44100.0, 1000.0 }, { 44100.0, 7000.0 },
                           { 48000.0, 220.0 }, { 48000.0, 3000.0 }, { 48000.0, 12000.0 } };

    for (const auto& c : cases)
    {
        Analyser analyser;
        analyser.analyseSine (c.frequency, 0.5f, c.rate);
        const auto held = bandHolding (c.frequency, c.rate);

        // A half-scale sine is -6 dB; landing between bins (Hann) costs at most another 6 dB,
        // so the band reads at least (90 - 12) / 90.
        EXPECT_GE (analyser.bands[(size_t) held], 78.0f / 90.0f) << c.rate << " Hz rate, " << c.frequency << " Hz";

        // Two octaves away the window's leakage reads at least 50 dB (50 / 90 of the scale) lower.
        const auto top = topFrequency (c.rate);

        for (int b = 0; b < kBandCount; ++b)
        {
            const auto farAway = bandEdge (b + 1, top) < c.frequency / 4.0 || bandEdge (b, top) > c.frequency * 4.0;

            if (farAway)
            {
                EXPECT_LT (analyser.bands[(size_t) b], analyser.bands[(size_t) held] - 50.0f / 90.0f) << c.rate << " Hz rate, " << c.frequency << " Hz, band " << b;
            }
        }
    }
}

TEST (EditorSpectrum, LevelsFollowTheSineInDecibels)
{
    // Sines on a bin centre: full scale reads 0 dB (level 1), -40 dBFS reads 50 of the 90 dB,
    // -80 dBFS reads 10 of them; quieter than -90 dBFS reads nothing. A voice at a normal
    // level therefore sits inside the display instead of pinning it to the top.
    struct Case { float amplitude, expectedLevel; };
    const Case cases[] = { { 1.0f, 1.0f }, { 0.01f, 50.0f / 90.0f }, { 0.0001f, 10.0f / 90.0f }, { 1.0e-5f, 0.0f } };

    for (const double rate : { 44100.0, 48000.0 })
    {
        for (const auto& c : cases)
        {
            Analyser analyser;
            const auto frequency = 93.0 * rate / kFftSize;
            analyser.analyseSine (frequency, c.amplitude, rate);
            EXPECT_NEAR (analyser.bands[(size_t) bandHolding (frequency, rate)], c.expectedLevel, 0.01f) << rate << " " << c.amplitude;
        }
    }
}

TEST (EditorSpectrum, SilenceDecaysByTheReleaseFactor)
{
    Analyser analyser;
    analyser.analyseSine (1000.0, 1.0f, 44100.0);
    const auto band = (size_t) bandHolding (1000.0, 44100.0);
    const auto peak = analyser.bands[band];

    // Silence reads level 0, so each tick keeps 0.91 of the band: about 6 % after a second.
    for (int tick = 1; tick <= 30; ++tick)
    {
        analyser.analyseSine (1000.0, 0.0f, 44100.0);
        ASSERT_NEAR (analyser.bands[band], peak * std::pow (0.91f, (float) tick), 1.0e-5f) << tick;
    }

    // A rising level shows at once.
    analyser.analyseSine (1000.0, 1.0f, 44100.0);
    EXPECT_FLOAT_EQ (analyser.bands[band], peak);
}

TEST (EditorSpectrum, BandsCoverAtLeastOneBinInRange)
{
    // Rates from a rate before any device to a very high one: every band reads real bins.
    for (const double rate : { 0.0, 8000.0, 44100.0, 48000.0, 96000.0, 192000.0 })
    {
        const auto displayRate = displaySampleRate (rate);

        for (int b = 0; b < kBandCount; ++b)
        {
            const auto bins = bandBins (b, displayRate);
            EXPECT_GE (bins.first, 1);
            EXPECT_LE (bins.last, kHighestBin);
            EXPECT_LE (bins.first, bins.last) << rate << " band " << b;
        }
    }
}

TEST (EditorSpectrum, NoDeviceDrawsAsAt44100)
{
    // Without a sample rate the display keeps the 30 Hz .. 20 kHz scale of a 44.1 kHz device.
    EXPECT_EQ (displaySampleRate (0.0), 44100.0);
    EXPECT_EQ (displaySampleRate (48000.0), 48000.0);
    EXPECT_EQ (topFrequency (displaySampleRate (0.0)), 20000.0);

    // The top frequency is half the rate, kept within 4 to 20 kHz.
    EXPECT_EQ (topFrequency (8000.0), 4000.0);
    EXPECT_EQ (topFrequency (22050.0), 11025.0);
    EXPECT_EQ (topFrequency (96000.0), 20000.0);

    // The first band starts at 30 Hz: bin 1 at 44.1 kHz (21.5 Hz wide bins).
    EXPECT_EQ (bandBins (0, displaySampleRate (0.0)).first, 1);
}
