/*
 * Computes the equaliser's magnitude response for display and maps it onto a plot. readSettings
 * copies the engine's raw parameter values into Settings. responseDb designs the low cut, the high
 * cut and each band as biquads at the display rate, then sums their decibel magnitudes at one
 * frequency. Plot converts frequencies to x on a log axis and gains to y with clamping, while
 * pointFrequency spaces the curve's sample points evenly on that log axis.
 */
#include "EqResponseCurve.h"
#include "../engine/ParameterIDs.h"
#include "../engine/SharedBiquad.h"
#include "../engine/VeltoStudiosAudioProcessor.h"
#include "SpectrumAnalyser.h"

#include <cmath>
#include <complex>

namespace EqResponseCurve
{
    namespace
    {
        constexpr double twoPi = juce::MathConstants<double>::twoPi;

        // Every design here divides by its own a0.
        BiquadCoefficients normalised (double b0, double b1, double b2, double a0, double a1, double a2) noexcept
        {
            // Dividing by a0 leaves a denominator of 1 + a1 z^-1 + a2 z^-2, which is what
            // biquadMagnitudeDb evaluates.
            return { b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0 };
        }

        double omega (double rate, double frequency) noexcept   { return twoPi * frequency / rate; }
        // This A is the square root of the linear gain. At +6 dB, A is about 1.41, and the peak
        // design then reaches about +6 dB at its centre.
        double shelfAmplitude (double gainDb) noexcept           { return std::pow (10.0, gainDb / 40.0); }
        // Keeps the divisions by q finite when q is zero or negative.
        double safeQ (double q) noexcept                          { return juce::jmax (q, 0.01); }

        // The engine keeps its band and high-cut designs below Nyquist; so does the curve,
        // so both agree at low rates too.
        double belowNyquist (double frequency, double rate) noexcept
        {
            return (double) SharedBiquad::limitBelowNyquist ((float) frequency, rate);
        }

        // The engine's own read: the finite value the sound uses.
        double rawValue (const VeltoStudiosAudioProcessor& engine, const juce::String& parameterID)
        {
            return (double) engine.getRawParameter (parameterID);
        }
    }

    // Band 0 is a low shelf, bands 1 to 3 are peaks, and band 4 and above are high shelves. A
    // negative index also falls through to a peak.
    BandShape bandShape (int bandIndex) noexcept
    {
        if (bandIndex == 0)
            return BandShape::lowShelf;

        return bandIndex >= 4 ? BandShape::highShelf : BandShape::peak;
    }

    BiquadCoefficients lowShelfDisplayCoefficients (double rate, double frequency, double q, double gainDb) noexcept
    {
        const auto A = shelfAmplitude (gainDb);
        // The 2 Hz floor keeps w above zero, so sin(w), and with it beta, does not vanish for a 0
        // Hz setting.
        const auto w = omega (rate, juce::jmax (frequency, 2.0));
        const auto cosW = std::cos (w);
        const auto beta = std::sqrt (A) * std::sin (w) / safeQ (q);

        return normalised (A * ((A + 1.0) - (A - 1.0) * cosW + beta),
                           2.0 * A * ((A - 1.0) - (A + 1.0) * cosW),
                           A * ((A + 1.0) - (A - 1.0) * cosW - beta),
                           (A + 1.0) + (A - 1.0) * cosW + beta,
                           -2.0 * ((A - 1.0) + (A + 1.0) * cosW),
                           (A + 1.0) + (A - 1.0) * cosW - beta);
    }

    BiquadCoefficients peakDisplayCoefficients (double rate, double frequency, double q, double gainDb) noexcept
    {
        const auto A = shelfAmplitude (gainDb);
        const auto w = omega (rate, frequency);
        // There is no floor here. At 0 Hz alpha is 0, the numerator then equals the denominator,
        // and the band reads a flat 0 dB.
        const auto alpha = std::sin (w) / (2.0 * safeQ (q));
        const auto c = -2.0 * std::cos (w);

        return normalised (1.0 + alpha * A, c, 1.0 - alpha * A, 1.0 + alpha / A, c, 1.0 - alpha / A);
    }

    BiquadCoefficients highShelfDisplayCoefficients (double rate, double frequency, double q, double gainDb) noexcept
    {
        const auto A = shelfAmplitude (gainDb);
        const auto w = omega (rate, juce::jmax (frequency, 2.0));
        const auto cosW = std::cos (w);
        const auto beta = std::sqrt (A) * std::sin (w) / safeQ (q);

        return normalised (A * ((A + 1.0) + (A - 1.0) * cosW + beta),
                           -2.0 * A * ((A - 1.0) + (A + 1.0) * cosW),
                           A * ((A + 1.0) + (A - 1.0) * cosW - beta),
                           (A + 1.0) - (A - 1.0) * cosW + beta,
                           2.0 * ((A - 1.0) - (A + 1.0) * cosW),
                           (A + 1.0) - (A - 1.0) * cosW - beta);
    }

    BiquadCoefficients lowPassDisplayCoefficients (double rate, double frequency, double q) noexcept
    {
        const auto w = omega (rate, frequency);
        const auto cosW = std::cos (w);
        const auto alpha = std::sin (w) / (2.0 * safeQ (q));

        return normalised ((1.0 - cosW) / 2.0, 1.0 - cosW, (1.0 - cosW) / 2.0, 1.0 + alpha, -2.0 * cosW, 1.0 - alpha);
    }

    BiquadCoefficients highPassDisplayCoefficients (double rate, double frequency, double q) noexcept
    {
        const auto w = omega (rate, frequency);
        const auto cosW = std::cos (w);
        const auto alpha = std::sin (w) / (2.0 * safeQ (q));

        return normalised ((1.0 + cosW) / 2.0, -(1.0 + cosW), (1.0 + cosW) / 2.0, 1.0 + alpha, -2.0 * cosW, 1.0 - alpha);
    }

    double biquadMagnitudeDb (double rate, const BiquadCoefficients& c, double frequency) noexcept
    {
        // The transfer function is evaluated on the unit circle, z = e^(jw), with z1 and z2
        // standing for z^-1 and z^-2.
        const auto w = omega (rate, frequency);
        const auto z1 = std::polar (1.0, -w);
        const auto z2 = std::polar (1.0, -2.0 * w);

        const auto numerator = std::abs (c.b0 + c.b1 * z1 + c.b2 * z2);
        const auto denominator = std::abs (1.0 + c.a1 * z1 + c.a2 * z2);
        // The floors keep the division and the logarithm finite. A response of exactly zero reads
        // 20 log10(1e-9), which is -180 dB.
        const auto magnitude = numerator / juce::jmax (denominator, 1.0e-9);

        return 20.0 * std::log10 (juce::jmax (magnitude, 1.0e-9));
    }

    Settings readSettings (const VeltoStudiosAudioProcessor& engine)
    {
        Settings settings;
        // A raw value of 1 counts as on, and 0 as off.
        settings.on = rawValue (engine, ParamIDs::eqOn) > 0.5;

        for (size_t b = 0; b < (size_t) kNumBands; ++b)
            settings.bands[b] = { rawValue (engine, *ParamIDs::eqFreq[b]),
                                  rawValue (engine, *ParamIDs::eqGain[b]),
                                  rawValue (engine, *ParamIDs::eqQ[b]) };

        settings.lowCut = rawValue (engine, ParamIDs::lowCut);
        settings.highCut = rawValue (engine, ParamIDs::highCut);
        return settings;
    }

    double curveSampleRate (double processorRate) noexcept
    {
        // The 1000 Hz floor keeps omega's division by the rate finite when the processor reports
        // no rate yet.
        return juce::jmax (SpectrumAnalysis::displaySampleRate (processorRate), 1000.0);
    }

    double lowCutFrequency (const Settings& settings, double rate) noexcept
    {
        // Settings below 20 Hz read as 20 Hz, and the top is 0.4 times the rate. At 48000 Hz, a
        // 25000 Hz setting is drawn at 19200 Hz.
        return settings.lowCut < 20.0 ? 20.0 : juce::jmin (settings.lowCut, 0.4 * rate);
    }

    double highCutFrequency (const Settings& settings, double rate) noexcept
    {
        // The corner is raised to at least 5000 Hz and capped at 0.47 times the rate, which is
        // 20727 Hz at 44100 Hz. It then passes through the same Nyquist limit the engine uses.
        const auto corner = settings.highCut < 5000.0 ? 5000.0 : juce::jmin (settings.highCut, 0.47 * rate);
        return belowNyquist (corner, rate);
    }

    double responseDb (const Settings& settings, double rate, double frequency) noexcept
    {
        const auto lowCut = highPassDisplayCoefficients (rate, lowCutFrequency (settings, rate), kCutQ);
        const auto highCut = lowPassDisplayCoefficients (rate, highCutFrequency (settings, rate), kCutQ);

        // Doubling a section's decibels equals two identical sections in series, so each cut's
        // slope is drawn twice as steep as one biquad.
        auto total = 2.0 * biquadMagnitudeDb (rate, lowCut, frequency)
                   + 2.0 * biquadMagnitudeDb (rate, highCut, frequency);

        for (int b = 0; b < kNumBands; ++b)
        {
            const auto& band = settings.bands[(size_t) b];
            // Each band's frequency is limited below Nyquist before its design, as the engine
            // does.
            const auto f = belowNyquist (band.frequency, rate);
            BiquadCoefficients design;

            switch (bandShape (b))
            {
                case BandShape::lowShelf:  design = lowShelfDisplayCoefficients (rate, f, band.q, band.gainDb); break;
                case BandShape::peak:      design = peakDisplayCoefficients (rate, f, band.q, band.gainDb); break;
                case BandShape::highShelf: design = highShelfDisplayCoefficients (rate, f, band.q, band.gainDb); break;
            }

            total += biquadMagnitudeDb (rate, design, frequency);
        }

        return total;
    }

    double pointFrequency (int pointIndex, double top) noexcept
    {
        // The points are spaced evenly on a log scale: point 0 is kLowestFrequency, the last point
        // is top, and the middle point is their geometric mean.
        return kLowestFrequency * std::pow (top / kLowestFrequency, (double) pointIndex / (double) (kNumPoints - 1));
    }

    // The area is inset by 6 units, and 0 dB sits 52% of the inset height above its bottom.
    Plot::Plot (juce::Rectangle<float> displayArea, double top) noexcept
        : area (displayArea.reduced (6.0f)),
          topFrequency (top),
          zeroY (area.getY() + area.getHeight() - 0.52f * area.getHeight())
    {
    }

    float Plot::frequencyToX (double frequency) const noexcept
    {
        // Equal frequency ratios get equal widths: kLowestFrequency maps to the left edge and
        // topFrequency to the right edge.
        return area.getX() + area.getWidth() * (float) (std::log (frequency / kLowestFrequency) / std::log (topFrequency / kLowestFrequency));
    }

    float Plot::gainToY (double gainDb) const noexcept
    {
        // 40 dB spans the full height. Worked through: +20 dB lands 0.5h above zero, which is
        // 0.02h below the top. -26 dB lands 0.65h below zero, past the bottom, so the second clamp
        // holds it 2 units inside the area.
        const auto y = zeroY - (float) juce::jlimit (-26.0, 20.0, gainDb) * area.getHeight() / 40.0f;
        return juce::jmax (area.getY() + 2.0f, juce::jmin (y, area.getBottom() - 2.0f));
    }
}
