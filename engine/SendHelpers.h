#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>

#include "SharedBiquad.h"

// Pieces the delay and reverb sends share: their work buffers, their cut filters and the
// way a return joins the main signal.
namespace SendHelpers
{
    using FilterPair = std::array<juce::dsp::IIR::Filter<float>, 2>;

    // Loads a send's work buffer with the send signal. It is reshaped (keeping its memory)
    // only when the block's shape differs. A one-channel block puts the same signal on the
    // second channel too, so a stereo process never hears what it left there last time.
    inline void loadWorkBuffer (juce::AudioBuffer<float>& work, const juce::AudioBuffer<float>& send,
                                int numChannels, int numSamples)
    {
        if (work.getNumChannels() < numChannels || work.getNumSamples() != numSamples)
            work.setSize (juce::jmax (2, numChannels), numSamples, false, true, true);

        for (int ch = 0; ch < numChannels; ++ch)
            work.copyFrom (ch, 0, send, ch, 0, numSamples);

        if (numChannels == 1)
            work.copyFrom (1, 0, send, 0, 0, numSamples);
    }

    inline void addReturn (juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>& work,
                           int numChannels, int numSamples)
    {
        for (int ch = 0; ch < numChannels; ++ch)
            buffer.addFrom (ch, 0, work, ch, 0, numSamples);
    }

    struct CutFrequencies
    {
        float lowCut;
        float highCut;
    };

    // The send's cut band: the low cut stays below 0.45 of the rate, the high cut below 0.47
    // of it and at least 1.2 times the low cut, so the band never closes.
    inline CutFrequencies limitCutFrequencies (float lowCut, float highCut, float sampleRate) noexcept
    {
        const auto low = lowCut < 20.0f ? 20.0f : juce::jmin (lowCut, 0.45f * sampleRate);
        const auto high = highCut < 1.2f * low ? 1.2f * low : juce::jmin (highCut, 0.47f * sampleRate);
        return { low, high };
    }

    constexpr float kButterworthQ = 0.707f;

    inline void designHighPass (SharedBiquad& design, FilterPair& filters, float frequency, double sampleRate)
    {
        const auto f = SharedBiquad::limitBelowNyquist (frequency, sampleRate);

        design.design ({ &filters[0], &filters[1] }, { (double) f, sampleRate, 0.0, 0.0 }, [&]
        {
            return juce::dsp::IIR::ArrayCoefficients<float>::makeHighPass (sampleRate, f, kButterworthQ);
        });
    }

    inline void designLowPass (SharedBiquad& design, FilterPair& filters, float frequency, double sampleRate)
    {
        const auto f = SharedBiquad::limitBelowNyquist (frequency, sampleRate);

        design.design ({ &filters[0], &filters[1] }, { (double) f, sampleRate, 0.0, 0.0 }, [&]
        {
            return juce::dsp::IIR::ArrayCoefficients<float>::makeLowPass (sampleRate, f, kButterworthQ);
        });
    }

    template <typename Filters>
    void resetAll (Filters& filters) noexcept
    {
        for (auto& filter : filters)
            filter.reset();
    }
}
