/*
 * Checks the processor's fixed frame: which input and output bus layouts it accepts, the constant
 * answers of its simple overrides, the zeroed meters and scopes of a fresh instance, and the
 * editors that createEditor returns. Each test builds its own processor, so no state passes
 * between tests.
 */
#include <gtest/gtest.h>

#include "ProcessorFixture.h"

TEST (ProcessorFrame, AcceptsOnlyMatchingMonoOrStereoLayouts)
{
    using Set = juce::AudioChannelSet;
    VeltoStudiosAudioProcessor processor;

    // In the accepted rows the input either matches the output or is disabled, and the output is
    // mono or stereo.
    struct Case { Set input; Set output; bool accepted; };
    const Case cases[] =
    {
        { Set::stereo(),     Set::stereo(),    true },
        { Set::mono(),       Set::mono(),      true },
        { Set::disabled(),   Set::mono(),      true },
        { Set::disabled(),   Set::stereo(),    true },
        { Set::stereo(),     Set::mono(),      false },
        { Set::mono(),       Set::stereo(),    false },
        { Set::stereo(),     Set::disabled(),  false },
        { Set::disabled(),   Set::disabled(),  false },
        { Set::create5point1(), Set::create5point1(), false },
        { Set::discreteChannels (1), Set::discreteChannels (1), false },
    };

    for (const auto& c : cases)
    {
        // A fresh layout for each case holds exactly one bus each way, so buses never pile up
        // across cases.
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.input);
        layout.outputBuses.add (c.output);
        EXPECT_EQ (processor.isBusesLayoutSupported (layout), c.accepted)
            << c.input.getDescription() << " -> " << c.output.getDescription();
    }

    // Having no input bus at all is a separate case from a disabled one, and it is also accepted
    // with a stereo output.
    juce::AudioProcessor::BusesLayout noInputBus;
    noInputBus.outputBuses.add (Set::stereo());
    EXPECT_TRUE (processor.isBusesLayoutSupported (noInputBus));
}

TEST (ProcessorFrame, SimpleOverridesAndInitialMeters)
{
    VeltoStudiosAudioProcessor processor;

    EXPECT_EQ (processor.getName(), "VeltoStudios");
    EXPECT_EQ (processor.getTailLengthSeconds(), 4.0);
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getNumPrograms(), 1);
    // Index 7 is out of range for the single program, yet the name is still "Default".
    EXPECT_EQ (processor.getProgramName (7), "Default");
    processor.setCurrentProgram (3);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");

    for (auto* value : { &processor.compGainReduction, &processor.comp2GainReduction, &processor.comp3GainReduction,
                         &processor.deEsserGainReduction, &processor.limiterGainReduction, &processor.inputPeak, &processor.outputPeak })
        EXPECT_EQ (value->load(), 0.0f);

    for (auto& value : processor.dynEqGainReduction)
        EXPECT_EQ (value.load(), 0.0f);

    // Correlation starts at 1 rather than 0, unlike the other meters.
    EXPECT_EQ (processor.phaseCorrelation.load(), 1.0f);

    // Filling with 1.0 first means a maximum of 0 shows that every copied value replaced the fill.
    std::vector<float> snapshot (VeltoStudiosAudioProcessor::kScopeSnapshotSize, 1.0f);
    processor.copyOutputScope (snapshot.data());
    EXPECT_EQ (*std::max_element (snapshot.begin(), snapshot.end()), 0.0f);
    processor.copyPostEqScope (snapshot.data());
    EXPECT_EQ (*std::max_element (snapshot.begin(), snapshot.end()), 0.0f);
}

TEST (ProcessorFrame, EveryCreateEditorCallGivesANewEditor)
{
    VeltoStudiosAudioProcessor processor;
    // Each editor is owned here, so both are deleted when the test ends.
    std::unique_ptr<juce::AudioProcessorEditor> first (processor.createEditor());
    std::unique_ptr<juce::AudioProcessorEditor> second (processor.createEditor());
    EXPECT_NE (first.get(), second.get());
    EXPECT_EQ (first->getWidth(), 1180);
    EXPECT_EQ (first->getHeight(), 760);
}
