/*
 * Checks what a host sees from the loaded bundle. That covers the description, the 105 parameter
 * names in a fixed order with bypass after them, several default value texts, bus layouts, tail,
 * MIDI and programs, and that processing a plain signal gives audible, bounded output.
 */
#include "HostFixture.h"

namespace
{
    // VST3 hosts address parameters by hashed numbers; they show these names, in this order.
    const char* const parameterNames[] =
    {
        "Gate", "Beauty", "EQ", "Dynamic EQ", "DeEsser", "Compressor", "Compressor 2", "Compressor 3",
        "Parallel", "Saturator", "Stereo", "Delay", "Reverb", "Flanger", "Limiter", "Input", "Output", "Mix",
        "Gate Threshold", "Gate Attack", "Gate Release", "Body", "Warmth", "Presence", "Clarity", "Air",
        "EQ1 Freq", "EQ1 Gain", "EQ1 Q", "EQ2 Freq", "EQ2 Gain", "EQ2 Q", "EQ3 Freq", "EQ3 Gain", "EQ3 Q",
        "EQ4 Freq", "EQ4 Gain", "EQ4 Q", "EQ5 Freq", "EQ5 Gain", "EQ5 Q", "EQ6 Freq", "EQ6 Gain", "EQ6 Q",
        "Low Cut", "High Cut", "Dyn1 Freq", "Dyn1 Thresh", "Dyn1 Ratio", "Dyn2 Freq", "Dyn2 Thresh",
        "Dyn2 Ratio", "Dyn3 Freq", "Dyn3 Thresh", "Dyn3 Ratio", "Dyn4 Freq", "Dyn4 Thresh", "Dyn4 Ratio",
        "DeEss Freq", "DeEss Range", "DeEss Thresh", "Comp Threshold", "Comp Ratio", "Comp Attack",
        "Comp Release", "Comp Makeup", "Comp2 Threshold", "Comp2 Ratio", "Comp2 Attack", "Comp2 Release",
        "Comp2 Makeup", "Comp3 Threshold", "Comp3 Ratio", "Comp3 Attack", "Comp3 Release", "Comp3 Makeup",
        "Parallel Amount", "Parallel Ratio", "Parallel Thresh", "Sat Amount", "Sat Tone", "Sat Air", "Sat Mix",
        "Stereo Amount", "Delay Sync", "Delay Feedback", "Delay Filter", "Delay Mix", "Delay Low Cut",
        "Delay High Cut", "Reverb Size", "Reverb Damping", "Reverb PreDelay", "Reverb Decay", "Reverb Wet",
        "Reverb Dry", "Reverb Low Cut", "Reverb High Cut", "Flanger Rate", "Flanger Depth", "Flanger Feedback",
        "Flanger Mix", "Limiter Ceiling", "Limiter Release", "Analyze Vocal",
    };
}

TEST (Host, DescribesAnEffectWithoutMidi)
{
    const auto description = HostedPlugin::describe();
    EXPECT_EQ (description.name, "VeltoStudios");
    EXPECT_EQ (description.manufacturerName, "yourcompany");
    EXPECT_EQ (description.version, "1.0.0");
    // An effect is identified by the description not being an instrument and by "Fx" appearing in
    // its category string.
    EXPECT_FALSE (description.isInstrument);
    EXPECT_TRUE (description.category.contains ("Fx")) << description.category;
}

TEST (Host, SeesTheParametersInLayoutOrderThenBypass)
{
    auto plugin = HostedPlugin::load();
    ASSERT_NE (plugin, nullptr);
    const auto& parameters = plugin->getParameters();
    // 106 is the 105 named parameters plus the bypass parameter, which must sit at index 105.
    ASSERT_EQ (parameters.size(), 106);

    for (int i = 0; i < 105; ++i)
    {
        // The index is streamed so that a mismatch names the position that moved.
        EXPECT_EQ (parameters[i]->getName (100), juce::String (parameterNames[i])) << i;
    }

    EXPECT_EQ (plugin->getBypassParameter(), parameters[105]);

    struct Text { const char* name; const char* text; };
    // Default texts as the plug-in formats them. A change to one of these defaults, its range or
    // its formatting fails here.
    const Text texts[] =
    {
        { "Gate", "Off" },
        { "Beauty", "On" },
        { "Mix", "100.00" },
        { "Gate Threshold", "-40.0" },
        { "EQ6 Freq", "12000" },
        { "Reverb Size", "0.500" },
        { "Delay Sync", "1/4" },
        { "Limiter Ceiling", "-1.00" },
        { "Analyze Vocal", "Off" },
    };

    for (const auto& t : texts)
    {
        auto* parameter = HostedPlugin::parameterNamed (*plugin, t.name);
        ASSERT_NE (parameter, nullptr) << t.name;
        EXPECT_EQ (parameter->getCurrentValueAsText(), t.text) << t.name;
    }
}

TEST (Host, BusesTailMidiAndPrograms)
{
    auto plugin = HostedPlugin::load();
    ASSERT_NE (plugin, nullptr);

    EXPECT_EQ (plugin->getTotalNumInputChannels(), 2);
    EXPECT_EQ (plugin->getTotalNumOutputChannels(), 2);
    // The reported tail is exactly 4 seconds.
    EXPECT_DOUBLE_EQ (plugin->getTailLengthSeconds(), 4.0);
    EXPECT_FALSE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
    // Zero or one program is allowed. The name is checked only when there is one.
    EXPECT_LE (plugin->getNumPrograms(), 1);

    if (plugin->getNumPrograms() == 1)
        EXPECT_EQ (plugin->getProgramName (0), "Default");

    using Set = juce::AudioChannelSet;
    struct Case { Set input; Set output; bool accepted; };
    // Matched mono and stereo layouts are accepted. Mismatched input and output counts are
    // refused.
    const Case cases[] =
    {
        { Set::stereo(), Set::stereo(), true },
        { Set::mono(),   Set::mono(),   true },
        { Set::stereo(), Set::mono(),   false },
        { Set::mono(),   Set::stereo(), false },
    };

    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.input);
        layout.outputBuses.add (c.output);
        // Streams both channel set descriptions so a failure names the layout.
        EXPECT_EQ (plugin->checkBusesLayoutSupported (layout), c.accepted)
            << c.input.getDescription() << " -> " << c.output.getDescription();
    }
}

TEST (Host, ProcessesABlock)
{
    auto plugin = HostedPlugin::load (48000.0, 512);
    ASSERT_NE (plugin, nullptr);
    plugin->prepareToPlay (48000.0, 512);

    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 512; ++i)
            buffer.setSample (ch, i, 0.25f * (float) std::sin (0.05 * i));

    // The same buffer is processed 20 times in place, so each pass takes the previous pass's
    // output as its input.
    for (int block = 0; block < 20; ++block)
        plugin->processBlock (buffer, midi);

    // Peak magnitude of channel 0 over the whole block. It must lie between 0.01 and 4.
    const auto level = buffer.getMagnitude (0, 512);
    EXPECT_GT (level, 0.01f);
    EXPECT_LT (level, 4.0f);
    plugin->releaseResources();
}
