#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "ParameterSnapshot.h"

namespace
{
    struct Band { float lowCut, eq2Gain, eq4Gain, air; };
    constexpr Band quiet { 60, -1, 2.5f, 2 };
    constexpr Band medium { 80, -2.5f, 1.8f, 1.5f };
    constexpr Band loud { 100, -3.5f, 1.0f, 1.0f };

    const juce::String* const analysedIDs[] = { &ParamIDs::lowCut, &ParamIDs::eq2Gain, &ParamIDs::eq4Gain,
                                                &ParamIDs::beautyAir, &ParamIDs::deEsserFreq };

    // A sine at a quarter of the sample rate samples to 0, A, 0, -A: its peak is exactly A
    // and its RMS exactly A / sqrt 2 over any whole number of periods.
    constexpr double kRate = 48000.0;
    constexpr float kQuarterRate = 12000.0f;

    struct AnalysisFixture : ProcessorFixture
    {
        AnalysisFixture()
        {
            // Preset 45 leaves the five parameters away from every band, the de-esser moved too.
            processor->applyFactoryPreset (45);
            set (ParamIDs::deEsserFreq, 7000);
            setOn (ParamIDs::analyzeVocal, true);
            prepare();
        }

        void renderBlocks (float left, float right, int numBlocks = 1)
        {
            render (block * numBlocks, [&] (int ch, int i)
            {
                return (ch == 0 ? left : right) * (float) std::sin (juce::MathConstants<double>::twoPi * kQuarterRate * i / rate);
            });
        }

        void expectBand (const Band& band, float deEsserFreq = 5800)
        {
            auto& p = *processor;
            EXPECT_NEAR (p.getRawParameter (ParamIDs::lowCut), band.lowCut, 1.0e-3);
            EXPECT_NEAR (p.getRawParameter (ParamIDs::eq2Gain), band.eq2Gain, 1.0e-3);
            EXPECT_NEAR (p.getRawParameter (ParamIDs::eq4Gain), band.eq4Gain, 1.0e-3);
            EXPECT_NEAR (p.getRawParameter (ParamIDs::beautyAir), band.air, 1.0e-3);
            EXPECT_NEAR (p.getRawParameter (ParamIDs::deEsserFreq), deEsserFreq, 1.0e-2);
        }
    };

    // Counts host-visible writes to the five analysed parameters.
    struct WriteCounter : juce::AudioProcessorParameter::Listener
    {
        explicit WriteCounter (VeltoStudiosAudioProcessor& p) : processor (p)
        {
            for (auto* id : analysedIDs)
                processor.getValueTreeState().getParameter (*id)->addListener (this);
        }

        ~WriteCounter() override
        {
            for (auto* id : analysedIDs)
                processor.getValueTreeState().getParameter (*id)->removeListener (this);
        }

        void parameterValueChanged (int, float) override   { ++writes; }
        void parameterGestureChanged (int, bool) override  {}

        VeltoStudiosAudioProcessor& processor;
        int writes = 0;
    };
}

TEST (VocalAnalysis, LevelOfTheIncomingVoiceChoosesTheBand)
{
    struct Case { const char* name; float left, right, inputDb; const Band& band; };
    const Case cases[] = {
        { "0.02 on both channels: -37 dB", 0.02f, 0.02f, 0, quiet },
        { "0.05: -29 dB", 0.05f, 0.05f, 0, medium },
        { "0.5: -9 dB", 0.5f, 0.5f, 0, loud },
        // Measured before the input gain: +24 dB would make 0.02 loud.
        { "0.02 with INPUT +24 dB", 0.02f, 0.02f, 24, quiet },
        { "0.5 with INPUT -24 dB", 0.5f, 0.5f, -24, loud },
        // The mean runs over both channels: one silent side is 3 dB down, -32 dB.
        { "0.05 left only", 0.05f, 0.0f, 0, quiet },
        // A peak of exactly 1e-4 counts as signal (-83 dB).
        { "peak exactly 1e-4", 1.0e-4f, 1.0e-4f, 0, quiet },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        AnalysisFixture fixture;
        fixture.set (ParamIDs::input, c.inputDb);
        fixture.renderBlocks (c.left, c.right);
        fixture.expectBand (c.band);
    }
}

TEST (VocalAnalysis, SilenceWritesNothing)
{
    for (const float amplitude : { 0.0f, 0.99e-4f })
    {
        SCOPED_TRACE (amplitude);
        AnalysisFixture fixture;
        const auto before = ParameterSnapshot::take (*fixture.processor);
        fixture.renderBlocks (amplitude, amplitude, 4);
        ParameterSnapshot::expectOnly (*fixture.processor, before, {});
    }
}

TEST (VocalAnalysis, SwitchingOffKeepsTheLastValues)
{
    AnalysisFixture fixture;
    fixture.renderBlocks (0.5f, 0.5f);
    fixture.setOn (ParamIDs::analyzeVocal, false);
    fixture.renderBlocks (0.02f, 0.02f, 4);
    fixture.expectBand (loud);

    fixture.set (ParamIDs::lowCut, 300);
    fixture.renderBlocks (0.02f, 0.02f);
    EXPECT_NEAR (fixture.processor->getRawParameter (ParamIDs::lowCut), 300.0f, 1.0e-3);
}

// A steady voice writes each value once, not once per block; a user's change holds until
// the next block with signal puts the band's value back.
TEST (VocalAnalysis, WritesOnlyValuesThatChanged)
{
    AnalysisFixture fixture;
    WriteCounter counter (*fixture.processor);

    // Preset 45's band-2 cut of -1 is already the quiet value: four writes, not five.
    fixture.renderBlocks (0.02f, 0.02f);
    EXPECT_EQ (counter.writes, 4);

    fixture.renderBlocks (0.02f, 0.02f, 10);
    EXPECT_EQ (counter.writes, 4);

    fixture.set (ParamIDs::lowCut, 300);
    EXPECT_EQ (counter.writes, 5);
    fixture.renderBlocks (0.02f, 0.02f);
    EXPECT_EQ (counter.writes, 6);
    fixture.expectBand (quiet);

    // Quiet to loud moves all four band values; the de-esser already holds its value.
    fixture.renderBlocks (0.5f, 0.5f);
    EXPECT_EQ (counter.writes, 10);
    fixture.expectBand (loud);
}

TEST (VocalAnalysis, WritingFromTheAudioThreadDoesNotAllocate)
{
    AnalysisFixture fixture;
    juce::AudioBuffer<float> buffer (2, fixture.block);
    juce::MidiBuffer midi;
    std::size_t allocations = 0;

    // Alternating levels make every block write.
    for (int b = 0; b < 20; ++b)
    {
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < fixture.block; ++i)
                buffer.setSample (ch, i, (b % 2 == 0 ? 0.02f : 0.5f) * (float) std::sin (0.1 * i));

        AllocationCounter::Scope scope;
        fixture.processor->processBlock (buffer, midi);
        allocations += scope.count();
    }

    EXPECT_EQ (allocations, 0u);
}
