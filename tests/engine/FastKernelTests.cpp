#include <gtest/gtest.h>

#include "engine/Biquad.h"
#include "engine/ParameterIndex.h"
#include "engine/PeakCompressor.h"
#include "engine/QuickTanh.h"

#include <cstring>
#include <limits>
#include <random>
#include <vector>

// The chain's hot loops run through kernels of its own. Each is held here against the
// straightforward computation it replaces: JUCE's filter and compressor sample by sample
// (the same samples, exactly), std::tanh (within a few units in the last place).

namespace
{
    std::vector<float> noiseWithBursts (int numSamples, unsigned seed)
    {
        std::mt19937 random (seed);
        std::normal_distribution<float> noise (0.0f, 0.1f);
        std::vector<float> samples ((size_t) numSamples);

        for (int i = 0; i < numSamples; ++i)
            samples[(size_t) i] = noise (random) * ((i / 2000) % 3 == 1 ? 8.0f : 1.0f);

        return samples;
    }

    // Distance in units in the last place between two finite floats.
    std::int64_t ulpDistance (float a, float b)
    {
        const auto ordered = [] (float f)
        {
            std::int32_t bits;
            std::memcpy (&bits, &f, sizeof (bits));
            return bits < 0 ? (std::int64_t) std::numeric_limits<std::int32_t>::min() - bits : (std::int64_t) bits;
        };

        return std::abs (ordered (a) - ordered (b));
    }
}

TEST (FastKernels, BiquadChainsGiveTheSamplesOfJuceFiltersExactly)
{
    constexpr double rate = 48000.0;
    constexpr size_t numSections = 4;
    using Design = juce::dsp::IIR::Coefficients<float>;

    // The last section is a shelf at 0 dB, which the chain may pass by; the peak is turned
    // to 0 dB halfway, while its state still rings.
    const Design::Ptr designs[] = { Design::makeLowShelf (rate, 120.0f, 0.707f, 1.8f),
                                    Design::makePeakFilter (rate, 3000.0f, 2.0f, 0.5f),
                                    Design::makeHighPass (rate, 80.0f, 0.707f),
                                    Design::makeHighShelf (rate, 6000.0f, 0.707f, 1.0f) };

    Biquad sections[2][numSections];
    juce::dsp::IIR::Filter<float> reference[2][numSections];

    for (size_t ch = 0; ch < 2; ++ch)
    {
        for (size_t k = 0; k < numSections; ++k)
        {
            sections[ch][k].coefficients = designs[k];
            reference[ch][k].coefficients = designs[k];
            reference[ch][k].reset();
        }
    }

    const auto chainOf = [&sections] (size_t ch)
    {
        return Biquad::Chain<numSections> { &sections[ch][0], &sections[ch][1], &sections[ch][2], &sections[ch][3] };
    };

    // Blocks of uneven length, the state carried across them; both the stereo and the
    // single-channel loops.
    auto left = noiseWithBursts (3000, 1), right = noiseWithBursts (3000, 2);
    auto expectedLeft = left, expectedRight = right;
    int start = 0;

    for (const auto length : { 1, 511, 64, 1000, 1424 })
    {
        if (start >= 1500)
            *designs[1] = juce::dsp::IIR::ArrayCoefficients<float>::makePeakFilter (rate, 3000.0f, 2.0f, 1.0f);

        for (int i = start; i < start + length; ++i)
        {
            for (size_t k = 0; k < numSections; ++k)
            {
                expectedLeft[(size_t) i] = reference[0][k].processSample (expectedLeft[(size_t) i]);
                expectedRight[(size_t) i] = reference[1][k].processSample (expectedRight[(size_t) i]);
            }
        }

        if (length == 64)
        {
            Biquad::processChain (chainOf (0), left.data() + start, length);
            Biquad::processChain (chainOf (1), right.data() + start, length);
        }
        else
        {
            Biquad::processChainPair (chainOf (0), chainOf (1), left.data() + start, right.data() + start, length);
        }

        start += length;
    }

    ASSERT_EQ (start, 3000);

    for (size_t i = 0; i < left.size(); ++i)
    {
        ASSERT_EQ (left[i], expectedLeft[i]) << "left, sample " << i;
        ASSERT_EQ (right[i], expectedRight[i]) << "right, sample " << i;
    }
}

TEST (FastKernels, PeakCompressorGivesTheSamplesOfJuceCompressorExactly)
{
    const juce::dsp::ProcessSpec spec { 44100.0, 512, 1 };
    std::array<PeakCompressor, 2> pair;
    juce::dsp::Compressor<float> reference[2];

    for (size_t ch = 0; ch < 2; ++ch)
    {
        pair[ch].prepare (spec);
        reference[ch].prepare (spec);
    }

    struct Settings { float threshold, ratio, attack, release; };

    // A setting change between blocks, including attack and release times below the
    // envelope's 1 microsecond floor.
    const Settings settings[] = { { -18.0f, 3.0f, 10.0f, 100.0f }, { -30.0f, 20.0f, 0.0f, 5.0f }, { -6.0f, 1.5f, 1.0f, 1000.0f } };

    auto left = noiseWithBursts (1536, 3), right = noiseWithBursts (1536, 4);
    juce::AudioBuffer<float> block (2, 512);

    for (size_t b = 0; b < 3; ++b)
    {
        const auto& s = settings[b];

        for (size_t ch = 0; ch < 2; ++ch)
        {
            pair[ch].setThreshold (s.threshold);
            pair[ch].setRatio (s.ratio);
            pair[ch].setAttack (s.attack);
            pair[ch].setRelease (s.release);

            reference[ch].setThreshold (s.threshold);
            reference[ch].setRatio (s.ratio);
            reference[ch].setAttack (s.attack);
            reference[ch].setRelease (s.release);
        }

        block.copyFrom (0, 0, left.data() + b * 512, 512);
        block.copyFrom (1, 0, right.data() + b * 512, 512);
        PeakCompressor::processChannels (pair, block, 2, 512);

        for (int i = 0; i < 512; ++i)
        {
            const auto index = b * 512 + (size_t) i;
            ASSERT_EQ (block.getSample (0, i), reference[0].processSample (0, left[index])) << "left, sample " << index;
            ASSERT_EQ (block.getSample (1, i), reference[1].processSample (0, right[index])) << "right, sample " << index;
        }
    }
}

TEST (FastKernels, QuickTanhStaysWithinFourUlpOfStdTanh)
{
    // Every 389th float from 0 up to 12 (past 10 both give 1), and both signs: about 5.6
    // million values, reaching every binade the saturator and the delay loop can hand it.
    std::int64_t worstUlp = 0;
    float worstAbsolute = 0.0f;

    for (std::uint32_t bits = 0;; bits += 389)
    {
        float x;
        std::memcpy (&x, &bits, sizeof (x));

        if (x > 12.0f)
            break;

        for (const auto value : { x, -x })
        {
            const auto quick = quickTanh (value);
            const auto exact = std::tanh (value);
            worstUlp = std::max (worstUlp, ulpDistance (quick, exact));
            worstAbsolute = std::max (worstAbsolute, std::abs (quick - exact));
        }
    }

    EXPECT_LE (worstUlp, 4);
    EXPECT_LE (worstAbsolute, 1.2e-7f);

    // The ends: zero keeps its sign, large and infinite values give +-1, and a NaN gives
    // a bounded +-1 rather than spreading.
    const auto infinity = std::numeric_limits<float>::infinity();
    EXPECT_TRUE (quickTanh (0.0f) == 0.0f && ! std::signbit (quickTanh (0.0f)));
    EXPECT_TRUE (quickTanh (-0.0f) == 0.0f && std::signbit (quickTanh (-0.0f)));
    EXPECT_EQ (quickTanh (1.0e-30f), 1.0e-30f);
    EXPECT_EQ (quickTanh (50.0f), 1.0f);
    EXPECT_EQ (quickTanh (-infinity), -1.0f);
    EXPECT_EQ (quickTanh (infinity), 1.0f);
    EXPECT_EQ (std::abs (quickTanh (std::numeric_limits<float>::quiet_NaN())), 1.0f);
}

TEST (FastKernels, ParameterIndexFindsByTheSharedTextAndByAnyEqualText)
{
    const juce::String ratio ("COMP_RATIO"), gate ("GATE_ON");
    ParameterIndex index;
    index.add (ratio, 7);
    index.add (gate, 0);

    const juce::String copyOfRatio = ratio;               // shares the text
    const juce::String builtAgain = juce::String ("COMP_") + "RATIO";   // text of its own

    EXPECT_EQ (index.find (ratio), 7);
    EXPECT_EQ (index.find (copyOfRatio), 7);
    EXPECT_EQ (index.find (builtAgain), 7);
    EXPECT_EQ (index.find (gate), 0);
    EXPECT_EQ (index.find ("COMP_RATI"), -1);
    EXPECT_EQ (index.find (juce::String()), -1);
}
