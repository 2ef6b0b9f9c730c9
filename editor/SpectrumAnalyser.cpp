/*
 * Turns a scope snapshot into 64 smoothed band levels. analyse windows the snapshot and takes
 * magnitudes of its transform, then for each band takes the largest magnitude among the bins
 * bandBins gives. levelFromMagnitude maps that to 0..1 and applyBallistics moves the caller's band
 * value towards it. bands must hold kBandCount values, which carry over from call to call.
 */
#include "SpectrumAnalyser.h"

#include <array>
#include <cmath>

namespace SpectrumAnalysis
{
    double displaySampleRate (double processorSampleRate) noexcept
    {
        return processorSampleRate >= 1.0 ? processorSampleRate : kRateWithoutDevice;
    }

    double topFrequency (double sampleRate) noexcept
    {
        // A rate of 44100 gives 22050, which is held to 20000; a rate of 6000 gives 3000, which is
        // raised to 4000.
        return juce::jmin (juce::jmax (0.5 * sampleRate, 4000.0), 20000.0);
    }

    double bandEdge (int band, double top) noexcept
    {
        // Edges are spaced geometrically. At top 20000 each edge is (20000 / 30)^(1/64) ≈ 1.107
        // times the one below it.
        return kLowestFrequency * std::pow (top / kLowestFrequency, (double) band / (double) kBandCount);
    }

    BinRange bandBins (int band, double sampleRate) noexcept
    {
        const auto rate = juce::jmax (sampleRate, 1.0);
        const auto top = topFrequency (sampleRate);
        const auto binsPerHz = (double) kFftSize / rate;

        const auto first = juce::jlimit (1, kHighestBin, (int) (bandEdge (band, top) * binsPerHz));
        const auto last = (int) (bandEdge (band + 1, top) * binsPerHz);

        // At 48 kHz a bin spans about 23.4 Hz, so bands 0 and 1 (30 and 33.2 Hz) both map to bin
        // 1. When last falls below first, the band still reads first.
        return { first, last < first ? first : juce::jmin (last, kHighestBin) };
    }

    float levelFromMagnitude (float magnitude) noexcept
    {
        const auto scaled = magnitude * kMagnitudeToFullScale;
        // Level is (dB + 90) / 90, so -45 dB gives 0.5. Zero or negative magnitudes sit at the
        // floor and read 0.
        const auto db = scaled > 0.0f ? juce::jmax (20.0f * std::log10 (scaled), kFloorDb) : kFloorDb;
        return juce::jlimit (0.0f, 1.0f, (db - kFloorDb) / -kFloorDb);
    }

    float applyBallistics (float current, float level) noexcept
    {
        // A falling band keeps 91% of its old value. From 1 towards 0 it reads 0.91 on the first
        // tick and 0.83 on the second.
        return level > current ? level : (1.0f - kRelease) * level + kRelease * current;
    }

    void analyse (const float* snapshot, const juce::dsp::FFT& fft,
                  const juce::dsp::WindowingFunction<float>& window,
                  double sampleRate, float* bands) noexcept
    {
        // The frequency-only transform works in place on twice the transform size.
        std::array<float, 2 * kFftSize> work {};
        // The second half of work stays zero from its initialiser.
        std::copy (snapshot, snapshot + kFftSize, work.begin());
        window.multiplyWithWindowingTable (work.data(), (size_t) kFftSize);
        // Passing true skips the negative-frequency half, which the bands never read.
        fft.performFrequencyOnlyForwardTransform (work.data(), true);

        for (int b = 0; b < kBandCount; ++b)
        {
            const auto bins = bandBins (b, sampleRate);
            float largest = 0.0f;

            for (int k = bins.first; k <= bins.last; ++k)
                largest = juce::jmax (largest, work[(size_t) k]);

            bands[b] = applyBallistics (bands[b], levelFromMagnitude (largest));
        }
    }
}
