#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <cmath>

// A one-channel peak compressor: the same envelope and gain law as juce::dsp::Compressor,
// computed in the same order and types, so it produces the very same samples. Its
// envelope stays in a register for the whole block, and the two channels of a pair run
// in one loop, so the block is not paced by one envelope's feedback through memory.
class PeakCompressor
{
public:
    PeakCompressor() noexcept   { update(); }

    void prepare (const juce::dsp::ProcessSpec& spec) noexcept
    {
        expFactor = -2.0 * juce::MathConstants<double>::pi * 1000.0 / spec.sampleRate;
        update();
        reset();
    }

    void reset() noexcept   { envelope = 0.0f; }

    void setThreshold (float newThresholdDb) noexcept   { thresholdDb = newThresholdDb; update(); }
    void setRatio (float newRatio) noexcept             { jassert (newRatio >= 1.0f); ratio = newRatio; update(); }
    void setAttack (float newAttackMs) noexcept         { attackMs = newAttackMs; update(); }
    void setRelease (float newReleaseMs) noexcept       { releaseMs = newReleaseMs; update(); }

    // One channel in place, whatever the block's channel index.
    template <typename ProcessContext>
    void process (const ProcessContext& context) noexcept
    {
        auto&& block = context.getOutputBlock();
        jassert (block.getNumChannels() == 1);

        if (context.usesSeparateInputAndOutputBlocks())
            block.copyFrom (context.getInputBlock());

        processOne (*this, block.getChannelPointer (0), (int) block.getNumSamples());
    }

    // Left through left, right through right, in one loop.
    static void processPair (PeakCompressor& left, PeakCompressor& right, float* leftSamples, float* rightSamples,
                             int numSamples) noexcept
    {
        PeakCompressor* const compressors[] = { &left, &right };
        float* const channels[] = { leftSamples, rightSamples };
        processLoop (compressors, channels, numSamples);
    }

    // The first numChannels (at most two) channels of buffer, channel ch through pair[ch].
    static void processChannels (std::array<PeakCompressor, 2>& pair, juce::AudioBuffer<float>& buffer,
                                 int numChannels, int numSamples) noexcept
    {
        if (numChannels >= 2)
            processPair (pair[0], pair[1], buffer.getWritePointer (0), buffer.getWritePointer (1), numSamples);
        else if (numChannels == 1)
            processOne (pair[0], buffer.getWritePointer (0), numSamples);
    }

private:
    static void processOne (PeakCompressor& compressor, float* samples, int numSamples) noexcept
    {
        PeakCompressor* const compressors[] = { &compressor };
        float* const channels[] = { samples };
        processLoop (compressors, channels, numSamples);
    }

    template <size_t NumChannels>
    static void processLoop (PeakCompressor* const (&compressors)[NumChannels], float* const (&channels)[NumChannels],
                             int numSamples) noexcept
    {
        float envelopes[NumChannels];

        for (size_t ch = 0; ch < NumChannels; ++ch)
            envelopes[ch] = compressors[ch]->envelope;

        for (int i = 0; i < numSamples; ++i)
        {
            for (size_t ch = 0; ch < NumChannels; ++ch)
            {
                const auto& c = *compressors[ch];
                const auto x = channels[ch][i];

                // Peak ballistics: attack while the level rises above the envelope.
                const auto level = std::abs (x);
                const auto cte = level > envelopes[ch] ? c.attackCte : c.releaseCte;
                const auto env = level + cte * (envelopes[ch] - level);
                envelopes[ch] = env;

                const auto gain = env < c.threshold ? 1.0f : std::pow (env * c.thresholdInverse, c.ratioInverse - 1.0f);
                channels[ch][i] = gain * x;
            }
        }

        for (size_t ch = 0; ch < NumChannels; ++ch)
            compressors[ch]->envelope = envelopes[ch];
    }

    float cteFor (float timeMs) const noexcept
    {
        return timeMs < 1.0e-3f ? 0.0f : (float) std::exp (expFactor / timeMs);
    }

    void update() noexcept
    {
        threshold = juce::Decibels::decibelsToGain (thresholdDb, -200.0f);
        thresholdInverse = 1.0f / threshold;
        ratioInverse = 1.0f / ratio;
        attackCte = cteFor (attackMs);
        releaseCte = cteFor (releaseMs);
    }

    double expFactor = -0.142;
    float thresholdDb = 0.0f, ratio = 1.0f, attackMs = 1.0f, releaseMs = 100.0f;
    float threshold = 1.0f, thresholdInverse = 1.0f, ratioInverse = 1.0f, attackCte = 0.0f, releaseCte = 0.0f;
    float envelope = 0.0f;
};
