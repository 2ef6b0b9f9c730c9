#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

#include "SpectrumAnalyser.h"

class VeltoStudiosAudioProcessor;

// The parametric equaliser's magnitude response as the editor draws it: the engine's
// designs repeated in double precision from the raw parameter values, so the curve shows
// where the knobs are going rather than where the smoothed filters are right now.
namespace EqResponseCurve
{
    constexpr int kNumBands = 6;
    constexpr int kNumPoints = 160;
    constexpr double kLowestFrequency = SpectrumAnalysis::kLowestFrequency;   // the curve shares the spectrum's axis
    constexpr double kCutQ = 0.707;

    // A second-order section already divided by a0; a new one passes everything unchanged.
    struct BiquadCoefficients
    {
        double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    };

    enum class BandShape { lowShelf, peak, highShelf };

    struct BandSettings
    {
        double frequency = 0.0, gainDb = 0.0, q = 0.0;
    };

    struct Settings
    {
        bool on = false;
        std::array<BandSettings, kNumBands> bands {};
        double lowCut = 0.0, highCut = 0.0;
    };

    // Band 1 is a low shelf, bands 2 to 4 are peaks, bands 5 and 6 high shelves.
    BandShape bandShape (int bandIndex) noexcept;

    BiquadCoefficients lowShelfDisplayCoefficients (double rate, double frequency, double q, double gainDb) noexcept;
    BiquadCoefficients peakDisplayCoefficients (double rate, double frequency, double q, double gainDb) noexcept;
    BiquadCoefficients highShelfDisplayCoefficients (double rate, double frequency, double q, double gainDb) noexcept;
    BiquadCoefficients lowPassDisplayCoefficients (double rate, double frequency, double q) noexcept;
    BiquadCoefficients highPassDisplayCoefficients (double rate, double frequency, double q) noexcept;

    // |H| at a frequency in dB, never below -180 dB.
    double biquadMagnitudeDb (double rate, const BiquadCoefficients&, double frequency) noexcept;

    // The raw parameter values (0 for a parameter the tree does not have).
    Settings readSettings (const VeltoStudiosAudioProcessor&);

    // The rate the curve is computed at: the spectrum's display rate (44100 Hz without an
    // audio device, rather than a rate that would end the curve at a few hundred hertz),
    // and never below 1000 Hz. The frequency axis ends where the spectrum's does.
    double curveSampleRate (double processorRate) noexcept;

    // The cut corners as the engine clamps them.
    double lowCutFrequency (const Settings&, double rate) noexcept;
    double highCutFrequency (const Settings&, double rate) noexcept;

    // The whole equaliser at one frequency: each cut counts twice, since the engine runs
    // two equal sections per cut.
    double responseDb (const Settings&, double rate, double frequency) noexcept;

    // Frequency of curve point i (0 .. kNumPoints - 1), from 30 Hz to the top frequency.
    double pointFrequency (int pointIndex, double topFrequency) noexcept;

    // Where frequencies and gains land inside the plot.
    struct Plot
    {
        Plot (juce::Rectangle<float> displayArea, double topFrequency) noexcept;

        float frequencyToX (double frequency) const noexcept;
        float gainToY (double gainDb) const noexcept;

        juce::Rectangle<float> area;   // the display area less a margin of 6
        double topFrequency;
        float zeroY;
    };
}
