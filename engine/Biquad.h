#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>

// One second-order section in transposed direct form II, reading its design from a
// shared coefficient object (see SharedBiquad). It does the same arithmetic, in the same
// order, as juce::dsp::IIR::Filter does for a second-order design, but keeps its two
// state values where a whole chain of sections can be run over a block in one inlined
// loop: the per-sample call, order check and coefficient fetch of the generic filter
// then cost nothing, and the sections of a chain overlap in the processor's pipeline.
class Biquad
{
public:
    using Coefficients = juce::dsp::IIR::Coefficients<float>;

    Biquad() = default;

    void reset() noexcept   { state = {}; }

    float processSample (float x) noexcept
    {
        const auto* c = rawCoefficients();
        const auto y = (c[0] * x) + state[0];
        state[0] = (c[1] * x) - (c[3] * y) + state[1];
        state[1] = (c[2] * x) - (c[4] * y);
        return y;
    }

    // One channel in place, as the generic filter's block processing does it, including
    // its snap of tiny state values to zero at the end of the block.
    template <typename ProcessContext>
    void process (const ProcessContext& context) noexcept
    {
        auto&& block = context.getOutputBlock();
        jassert (block.getNumChannels() == 1);

        if (context.usesSeparateInputAndOutputBlocks())
            block.copyFrom (context.getInputBlock());

        Biquad* const sections[] = { this };
        processChain (sections, block.getChannelPointer (0), (int) block.getNumSamples());
        juce::dsp::util::snapToZero (state[0]);
        juce::dsp::util::snapToZero (state[1]);
    }

    // Runs the samples through every section in turn, sample by sample (the result is
    // exactly that of calling processSample on each section for each sample).
    template <size_t NumSections>
    static void processChain (Biquad* const (&sections)[NumSections], float* samples, int numSamples) noexcept
    {
        float c[NumSections][5];
        float s[NumSections][2];

        for (size_t k = 0; k < NumSections; ++k)
        {
            const auto* raw = sections[k]->rawCoefficients();

            for (size_t j = 0; j < 5; ++j)
                c[k][j] = raw[j];

            s[k][0] = sections[k]->state[0];
            s[k][1] = sections[k]->state[1];
        }

        for (int i = 0; i < numSamples; ++i)
        {
            auto x = samples[i];

            for (size_t k = 0; k < NumSections; ++k)
            {
                const auto y = (c[k][0] * x) + s[k][0];
                s[k][0] = (c[k][1] * x) - (c[k][3] * y) + s[k][1];
                s[k][1] = (c[k][2] * x) - (c[k][4] * y);
                x = y;
            }

            samples[i] = x;
        }

        for (size_t k = 0; k < NumSections; ++k)
        {
            sections[k]->state[0] = s[k][0];
            sections[k]->state[1] = s[k][1];
        }
    }

    // Shared with the other sections of the same design; SharedBiquad rewrites its values.
    Coefficients::Ptr coefficients { new Coefficients (1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f) };

private:
    // b0, b1, b2, a1, a2, already divided by a0.
    const float* rawCoefficients() const noexcept
    {
        jassert (coefficients != nullptr && coefficients->getFilterOrder() == 2);
        return coefficients->coefficients.begin();
    }

    std::array<float, 2> state {};
};
