#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>

// One second-order section in transposed direct form II, reading its design from a
// shared coefficient object (see SharedBiquad). It does the same arithmetic, in the same
// order, as juce::dsp::IIR::Filter does for a second-order design, but keeps its two
// state values where a whole chain of sections can be run over a block in one inlined
// loop: the per-sample call, order check and coefficient fetch of the generic filter
// then cost nothing, and the sections of a chain overlap in the processor's pipeline.
// A section that would hand the block on exactly as it is (a band at 0 dB, at rest) is
// passed by.
class Biquad
{
public:
    using Coefficients = juce::dsp::IIR::Coefficients<float>;

    template <size_t NumSections>
    using Chain = std::array<Biquad*, NumSections>;

    void reset() noexcept   { state = {}; }

    float processSample (float x) noexcept
    {
        const auto* c = rawCoefficients();
        const auto y = (c[0] * x) + state[0];
        state[0] = (c[1] * x) - (c[3] * y) + state[1];
        state[1] = (c[2] * x) - (c[4] * y);
        return y;
    }

    // Tiny state values become zero, as the generic filter does after each block.
    void snapToZero() noexcept
    {
        juce::dsp::util::snapToZero (state[0]);
        juce::dsp::util::snapToZero (state[1]);
    }

    // One channel in place, as the generic filter's block processing does it.
    template <typename ProcessContext>
    void process (const ProcessContext& context) noexcept
    {
        auto&& block = context.getOutputBlock();
        jassert (block.getNumChannels() == 1);

        if (context.usesSeparateInputAndOutputBlocks())
            block.copyFrom (context.getInputBlock());

        processChain (Chain<1> { this }, block.getChannelPointer (0), (int) block.getNumSamples());
        snapToZero();
    }

    // Runs the samples through every section in turn, sample by sample: the result is
    // exactly that of calling processSample on each section for each sample.
    template <size_t NumSections>
    static void processChain (const Chain<NumSections>& sections, float* samples, int numSamples) noexcept
    {
        processChains<1, NumSections> ({ sections }, { samples }, numSamples);
    }

    // Two channels, each through its own chain, in one loop: the chains do not wait for
    // each other, so a short chain no longer runs at the pace of its own feedback. Each
    // channel's result is exactly that of processChain on it alone.
    template <size_t NumSections>
    static void processChainPair (const Chain<NumSections>& leftSections, const Chain<NumSections>& rightSections,
                                  float* left, float* right, int numSamples) noexcept
    {
        processChains<2, NumSections> ({ leftSections, rightSections }, { left, right }, numSamples);
    }

    // The first numChannels (at most two) channels of a buffer, channel ch through chainOf (ch).
    template <typename ChainOf>
    static void processChannels (juce::AudioBuffer<float>& buffer, int numChannels, int startSample, int numSamples,
                                 ChainOf&& chainOf) noexcept
    {
        if (numChannels >= 2)
            processChainPair (chainOf (0), chainOf (1), buffer.getWritePointer (0, startSample),
                              buffer.getWritePointer (1, startSample), numSamples);
        else if (numChannels == 1)
            processChain (chainOf (0), buffer.getWritePointer (0, startSample), numSamples);
    }

    // Shared with the other sections of the same design; SharedBiquad rewrites its values.
    Coefficients::Ptr coefficients { new Coefficients (1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f) };

private:
    template <size_t NumChannels, size_t NumSections>
    static void processChains (const std::array<Chain<NumSections>, NumChannels>& chains,
                               const std::array<float*, NumChannels>& channels, int numSamples) noexcept
    {
        // Coefficients and state are copied out for the loop, so they can stay in registers.
        float c[NumChannels][NumSections][5];
        float s[NumChannels][NumSections][2];
        bool passes[NumSections];

        for (size_t k = 0; k < NumSections; ++k)
        {
            passes[k] = true;

            for (size_t ch = 0; ch < NumChannels; ++ch)
            {
                const auto& section = *chains[ch][k];
                const auto* raw = section.rawCoefficients();

                for (size_t j = 0; j < 5; ++j)
                    c[ch][k][j] = raw[j];

                s[ch][k][0] = section.state[0];
                s[ch][k][1] = section.state[1];
                passes[k] = passes[k] && section.passesUnchanged();
            }
        }

        for (int i = 0; i < numSamples; ++i)
        {
            float x[NumChannels];

            for (size_t ch = 0; ch < NumChannels; ++ch)
                x[ch] = channels[ch][i];

            for (size_t k = 0; k < NumSections; ++k)
            {
                if (passes[k])
                    continue;

                for (size_t ch = 0; ch < NumChannels; ++ch)
                {
                    const auto y = (c[ch][k][0] * x[ch]) + s[ch][k][0];
                    s[ch][k][0] = (c[ch][k][1] * x[ch]) - (c[ch][k][3] * y) + s[ch][k][1];
                    s[ch][k][1] = (c[ch][k][2] * x[ch]) - (c[ch][k][4] * y);
                    x[ch] = y;
                }
            }

            for (size_t ch = 0; ch < NumChannels; ++ch)
                channels[ch][i] = x[ch];
        }

        for (size_t ch = 0; ch < NumChannels; ++ch)
        {
            for (size_t k = 0; k < NumSections; ++k)
            {
                chains[ch][k]->state[0] = s[ch][k][0];
                chains[ch][k]->state[1] = s[ch][k][1];
            }
        }
    }

    // True when the section would hand every sample on exactly as it is and keep its state
    // at zero: a design whose numerator equals its denominator (a shelf or peak at 0 dB,
    // nearly always exact after the division by a0), with nothing left from an earlier design.
    bool passesUnchanged() const noexcept
    {
        const auto* c = rawCoefficients();
        return c[0] == 1.0f && c[1] == c[3] && c[2] == c[4] && state[0] == 0.0f && state[1] == 0.0f;
    }

    // b0, b1, b2, a1, a2, already divided by a0.
    const float* rawCoefficients() const noexcept
    {
        jassert (coefficients != nullptr && coefficients->getFilterOrder() == 2);
        return coefficients->coefficients.begin();
    }

    std::array<float, 2> state {};
};
