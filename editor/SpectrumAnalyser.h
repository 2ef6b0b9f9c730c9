#pragma once

#include <juce_dsp/juce_dsp.h>

// The editor's spectrum: a windowed 2048-point transform of a scope snapshot, reduced to
// 64 logarithmic bands between 30 Hz and the display's top frequency, each band held as
// a 0..1 level that rises at once and falls slowly.
namespace SpectrumAnalysis
{
    constexpr int kFftOrder = 11;
    constexpr int kFftSize = 1 << kFftOrder;        // 2048 points, the scope snapshot size
    constexpr int kBandCount = 64;
    constexpr int kHighestBin = kFftSize / 2 - 1;   // bins 1..1023 feed the bands
    constexpr double kLowestFrequency = 30.0;
    constexpr double kRateWithoutDevice = 44100.0;
    constexpr float kFloorDb = -90.0f;
    constexpr float kRelease = 0.91f;               // a falling band keeps this much per tick

    // With a normalised Hann window a full-scale sine at a bin centre has magnitude N / 2;
    // dividing by it makes that sine read 0 dB, so a voice sits inside the -90..0 dB range.
    constexpr float kMagnitudeToFullScale = 2.0f / (float) kFftSize;

    // The rate the display works at: the processor's, or 44100 Hz before it has one,
    // so a standalone program without a device still shows a sensible grid.
    double displaySampleRate (double processorSampleRate) noexcept;

    // Top of the display: half the rate, kept within 4 to 20 kHz.
    double topFrequency (double sampleRate) noexcept;

    // Lower edge of band b (b = kBandCount gives the top edge of the last band).
    double bandEdge (int band, double topFrequency) noexcept;

    struct BinRange { int first, last; };

    // The transform bins a band covers: at least one, within 1..1023.
    BinRange bandBins (int band, double sampleRate) noexcept;

    // A band's 0..1 level from the largest bin magnitude of the unscaled transform.
    float levelFromMagnitude (float magnitude) noexcept;

    // Instant attack, slow release.
    float applyBallistics (float current, float level) noexcept;

    // Windows and transforms a snapshot of kFftSize samples and moves the bands towards it.
    // Works in a buffer on the stack: nothing is allocated.
    void analyse (const float* snapshot, const juce::dsp::FFT& fft,
                  const juce::dsp::WindowingFunction<float>& window,
                  double sampleRate, float* bands) noexcept;
}
