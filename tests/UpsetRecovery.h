#pragma once

#include <gtest/gtest.h>
#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>

// A 1 kHz tone through a processor (the engine or the hosted plug-in) while something upsets
// it, and the tone's level afterwards: the sound must come back within a second.
namespace UpsetRecovery
{
    constexpr double kToneHz = 1000.0;
    constexpr float kToneAmplitude = 0.25f;
    constexpr double kUpsetStartSeconds = 0.5;

    using Process = std::function<void (juce::AudioBuffer<float>&)>;

    // Called before each block with the block's input and its first sample index; it may
    // change the input or the processor's parameters.
    using BeforeBlock = std::function<void (juce::AudioBuffer<float>&, int)>;

    inline juce::AudioBuffer<float> renderTone (const Process& process, double rate, int blockSize, int channels,
                                                int numSamples, const BeforeBlock& beforeBlock)
    {
        juce::AudioBuffer<float> out (channels, numSamples);
        juce::AudioBuffer<float> work (channels, blockSize);

        for (int start = 0; start < numSamples; start += blockSize)
        {
            const auto n = juce::jmin (blockSize, numSamples - start);
            work.setSize (channels, n, false, false, true);

            for (int ch = 0; ch < channels; ++ch)
                for (int i = 0; i < n; ++i)
                    work.setSample (ch, i, kToneAmplitude * (float) std::sin (juce::MathConstants<double>::twoPi * kToneHz * (start + i) / rate));

            if (beforeBlock)
                beforeBlock (work, start);

            process (work);

            for (int ch = 0; ch < channels; ++ch)
                out.copyFrom (ch, start, work, ch, 0, n);
        }

        return out;
    }

    // Amplitude of the component at frequency over [start, start + length): one bin of a
    // discrete Fourier transform, so tails and noise elsewhere in the spectrum count little.
    inline double amplitudeAt (const juce::AudioBuffer<float>& buffer, int channel, int start, int length,
                               double frequency, double rate)
    {
        double re = 0.0, im = 0.0;

        for (int i = 0; i < length; ++i)
        {
            const auto phase = juce::MathConstants<double>::twoPi * frequency * (start + i) / rate;
            re += buffer.getSample (channel, start + i) * std::cos (phase);
            im += buffer.getSample (channel, start + i) * std::sin (phase);
        }

        return 2.0 * std::sqrt (re * re + im * im) / juce::jmax (1, length);
    }

    inline bool allFinite (const juce::AudioBuffer<float>& buffer)
    {
        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                if (! std::isfinite (buffer.getSample (ch, i)))
                    return false;

        return true;
    }

    // The tone's level in dB over half a second starting a second after upsetEnd.
    inline double levelDbASecondAfter (const juce::AudioBuffer<float>& out, int upsetEnd, double rate)
    {
        const auto amplitude = amplitudeAt (out, 0, upsetEnd + (int) rate, (int) (rate / 2), kToneHz, rate);
        return 20.0 * std::log10 (juce::jmax (amplitude, 1.0e-12));
    }

    // What a host's uninitialised memory may hold: any 32 bits, read as a float.
    inline void fillWithBitPatterns (juce::AudioBuffer<float>& buffer, unsigned seed)
    {
        std::mt19937 random (seed);

        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        {
            for (int i = 0; i < buffer.getNumSamples(); ++i)
            {
                const auto bits = (std::uint32_t) random();
                float value;
                std::memcpy (&value, &bits, sizeof (value));
                buffer.setSample (ch, i, value);
            }
        }
    }

    // Input that once overflowed a filter and left the chain silent.
    struct InputUpset
    {
        const char* name;
        float inputDb;        // the "INPUT" setting
        float giantSample;    // put on both channels of one sample, or 0
        bool bitPatterns;     // or a whole block of random bit patterns
    };

    inline const InputUpset inputUpsets[] =
    {
        { "one 3e38 sample at 0 dB input", 0.0f, 3.0e38f, false },
        { "one 2e37 sample at +24 dB input", 24.0f, 2.0e37f, false },
        { "a block of random bit patterns", 0.0f, 0.0f, true },
    };

    // The upset, applied to the block that starts at or after kUpsetStartSeconds.
    inline BeforeBlock inputUpsetAt (const InputUpset& upset, double rate, int blockSize)
    {
        const auto upsetStart = (int) (kUpsetStartSeconds * rate);

        return [upset, upsetStart, blockSize] (juce::AudioBuffer<float>& block, int start)
        {
            if (start < upsetStart || start >= upsetStart + blockSize)
                return;

            if (upset.bitPatterns)
                fillWithBitPatterns (block, 15u);
            else
                for (int ch = 0; ch < block.getNumChannels(); ++ch)
                    block.setSample (ch, block.getNumSamples() / 2, upset.giantSample);
        };
    }

    inline int endOfInputUpset (double rate, int blockSize)
    {
        const auto upsetStart = (int) (kUpsetStartSeconds * rate);
        return (upsetStart + blockSize - 1) / blockSize * blockSize + blockSize;
    }

    // How many samples a render around an input upset covers: up to a second and a half
    // after the upset's block.
    inline int upsetRenderLength (double rate, int blockSize)
    {
        return endOfInputUpset (rate, blockSize) + (int) (1.5 * rate);
    }

    // Renders the tone through a fresh processor set up with every module on or not, with the
    // "INPUT" setting in dB, and with something done before each block.
    using RenderUpset = std::function<juce::AudioBuffer<float> (bool everyModuleOn, float inputDb, const BeforeBlock&)>;

    // Each input upset, with the defaults and with every module on: the output stays finite
    // and a second later the tone is within 3 dB of where an undisturbed run has it.
    inline void expectTheSoundBackAfterEachInputUpset (double rate, int blockSize, const RenderUpset& render)
    {
        const auto upsetEnd = endOfInputUpset (rate, blockSize);
        const auto length = upsetRenderLength (rate, blockSize);

        for (auto everyModuleOn : { false, true })
        {
            for (const auto& upset : inputUpsets)
            {
                SCOPED_TRACE (juce::String (everyModuleOn ? "every module on, " : "defaults, ") + upset.name);

                const auto reference = render (everyModuleOn, upset.inputDb, {});
                ASSERT_EQ (reference.getNumSamples(), length);
                const auto out = render (everyModuleOn, upset.inputDb, inputUpsetAt (upset, rate, blockSize));

                EXPECT_TRUE (allFinite (out));
                EXPECT_NEAR (levelDbASecondAfter (out, upsetEnd, rate), levelDbASecondAfter (reference, upsetEnd, rate), 3.0);
            }
        }
    }
}
