/*
 * Checks that the processor shows hosts exactly the parameter table below, in the same order, and
 * that values convert to and from the normalised form and host text as expected. It then tests the
 * access layer: smoothed reads that glide, clamped writes, unknown identifiers, and values that
 * are not finite. Those values are written three ways: through setParameterValue, through
 * setValueNotifyingHost, and straight into the raw atomic. The last test renders a tone through
 * the whole chain with every module on, writes hostile values partway in and restores them at one
 * second. It then compares the level a second later with a run that was left alone.
 */
#include <gtest/gtest.h>

#include "ProcessorFixture.h"
#include "UpsetRecovery.h"

namespace
{
    // One row per host parameter. For floats all five numbers are compared with the parameter's
    // range. For switches only the type and defaultValue are checked. For the one choice only its
    // division list and its starting index are checked, so its range fields here are not compared.
    struct ExpectedParameter
    {
        const char* id;
        const char* name;
        char kind; // 's'witch, 'f'loat, 'c'hoice
        // Plain units, as the knob shows them. The skew is the exponent of the NormalisableRange,
        // and values below 1 give more of the normalised travel to the low end of the range.
        double start, end, interval, skew, defaultValue;
    };

    // The parameter table as hosts must see it, in host order.
    const ExpectedParameter expectedParameters[] =
    {
    { "GATE_ON", "Gate", 's', 0, 1, 1, 1, 0 },
    { "BEAUTY_ON", "Beauty", 's', 0, 1, 1, 1, 1 },
    { "EQ_ON", "EQ", 's', 0, 1, 1, 1, 1 },
    { "DYN_EQ_ON", "Dynamic EQ", 's', 0, 1, 1, 1, 0 },
    { "DE_ESSER_ON", "DeEsser", 's', 0, 1, 1, 1, 1 },
    { "COMP_ON", "Compressor", 's', 0, 1, 1, 1, 1 },
    { "COMP2_ON", "Compressor 2", 's', 0, 1, 1, 1, 0 },
    { "COMP3_ON", "Compressor 3", 's', 0, 1, 1, 1, 0 },
    { "PARALLEL_ON", "Parallel", 's', 0, 1, 1, 1, 0 },
    { "SATURATOR_ON", "Saturator", 's', 0, 1, 1, 1, 0 },
    { "STEREO_ON", "Stereo", 's', 0, 1, 1, 1, 0 },
    { "DELAY_ON", "Delay", 's', 0, 1, 1, 1, 0 },
    { "REVERB_ON", "Reverb", 's', 0, 1, 1, 1, 0 },
    { "FLANGER_ON", "Flanger", 's', 0, 1, 1, 1, 0 },
    { "LIMITER_ON", "Limiter", 's', 0, 1, 1, 1, 1 },
    { "INPUT", "Input", 'f', -24, 24, 0.01, 1, 0 },
    { "OUTPUT", "Output", 'f', -24, 12, 0.01, 1, 0 },
    { "MIX", "Mix", 'f', 0, 100, 0.01, 1, 100 },
    { "GATE_THRESHOLD", "Gate Threshold", 'f', -60, 0, 0.1, 1, -40 },
    { "GATE_ATTACK", "Gate Attack", 'f', 0.1, 100, 0.1, 1, 5 },
    { "GATE_RELEASE", "Gate Release", 'f', 10, 1000, 0.1, 1, 100 },
    { "BEAUTY_BODY", "Body", 'f', -6, 6, 0.01, 1, 0 },
    { "BEAUTY_WARMTH", "Warmth", 'f', -6, 6, 0.01, 1, 0 },
    { "BEAUTY_PRESENCE", "Presence", 'f', -6, 6, 0.01, 1, 0 },
    { "BEAUTY_CLARITY", "Clarity", 'f', -6, 6, 0.01, 1, 0 },
    { "BEAUTY_AIR", "Air", 'f', -6, 8, 0.01, 1, 0 },
    { "EQ1_FREQ", "EQ1 Freq", 'f', 20, 500, 0.1, 1, 80 },
    { "EQ1_GAIN", "EQ1 Gain", 'f', -12, 12, 0.01, 1, 0 },
    { "EQ1_Q", "EQ1 Q", 'f', 0.1, 10, 0.01, 1, 0.707 },
    { "EQ2_FREQ", "EQ2 Freq", 'f', 80, 2000, 0.1, 0.5, 300 },
    { "EQ2_GAIN", "EQ2 Gain", 'f', -12, 12, 0.01, 1, 0 },
    { "EQ2_Q", "EQ2 Q", 'f', 0.1, 10, 0.01, 1, 1 },
    { "EQ3_FREQ", "EQ3 Freq", 'f', 200, 5000, 0.1, 0.5, 1500 },
    { "EQ3_GAIN", "EQ3 Gain", 'f', -12, 12, 0.01, 1, 0 },
    { "EQ3_Q", "EQ3 Q", 'f', 0.1, 10, 0.01, 1, 1 },
    { "EQ4_FREQ", "EQ4 Freq", 'f', 1000, 10000, 0.1, 0.5, 4000 },
    { "EQ4_GAIN", "EQ4 Gain", 'f', -12, 12, 0.01, 1, 0 },
    { "EQ4_Q", "EQ4 Q", 'f', 0.1, 10, 0.01, 1, 1 },
    { "EQ5_FREQ", "EQ5 Freq", 'f', 1000, 20000, 0.1, 0.5, 8000 },
    { "EQ5_GAIN", "EQ5 Gain", 'f', -12, 12, 0.01, 1, 0 },
    { "EQ5_Q", "EQ5 Q", 'f', 0.1, 10, 0.01, 1, 0.707 },
    { "EQ6_FREQ", "EQ6 Freq", 'f', 5000, 20000, 1, 1, 12000 },
    { "EQ6_GAIN", "EQ6 Gain", 'f', -12, 12, 0.01, 1, 0 },
    { "EQ6_Q", "EQ6 Q", 'f', 0.1, 10, 0.01, 1, 0.707 },
    { "LOW_CUT", "Low Cut", 'f', 20, 500, 0.1, 1, 70 },
    { "HIGH_CUT", "High Cut", 'f', 5000, 20000, 1, 1, 18000 },
    { "DYN_EQ1_FREQ", "Dyn1 Freq", 'f', 40, 500, 0.1, 0.5, 120 },
    { "DYN_EQ1_THRESH", "Dyn1 Thresh", 'f', -60, 0, 0.1, 1, -18 },
    { "DYN_EQ1_RATIO", "Dyn1 Ratio", 'f', 1, 20, 0.01, 1, 4 },
    { "DYN_EQ2_FREQ", "Dyn2 Freq", 'f', 150, 2000, 0.1, 0.5, 400 },
    { "DYN_EQ2_THRESH", "Dyn2 Thresh", 'f', -60, 0, 0.1, 1, -18 },
    { "DYN_EQ2_RATIO", "Dyn2 Ratio", 'f', 1, 20, 0.01, 1, 4 },
    { "DYN_EQ3_FREQ", "Dyn3 Freq", 'f', 400, 6000, 0.1, 0.5, 1500 },
    { "DYN_EQ3_THRESH", "Dyn3 Thresh", 'f', -60, 0, 0.1, 1, -18 },
    { "DYN_EQ3_RATIO", "Dyn3 Ratio", 'f', 1, 20, 0.01, 1, 4 },
    { "DYN_EQ4_FREQ", "Dyn4 Freq", 'f', 1500, 16000, 0.1, 0.5, 5000 },
    { "DYN_EQ4_THRESH", "Dyn4 Thresh", 'f', -60, 0, 0.1, 1, -18 },
    { "DYN_EQ4_RATIO", "Dyn4 Ratio", 'f', 1, 20, 0.01, 1, 4 },
    { "DE_ESSER_FREQ", "DeEss Freq", 'f', 2000, 12000, 0.1, 0.5, 5800 },
    { "DE_ESSER_RANGE", "DeEss Range", 'f', -24, 0, 0.01, 1, -12 },
    { "DE_ESSER_THRESH", "DeEss Thresh", 'f', -60, 0, 0.1, 1, -24 },
    { "COMP_THRESHOLD", "Comp Threshold", 'f', -60, 0, 0.01, 1, -18 },
    { "COMP_RATIO", "Comp Ratio", 'f', 1, 20, 0.01, 1, 3 },
    { "COMP_ATTACK", "Comp Attack", 'f', 0.1, 100, 0.01, 1, 10 },
    { "COMP_RELEASE", "Comp Release", 'f', 10, 1000, 0.1, 1, 100 },
    { "COMP_MAKEUP", "Comp Makeup", 'f', -12, 24, 0.01, 1, 0 },
    { "COMP2_THRESHOLD", "Comp2 Threshold", 'f', -60, 0, 0.01, 1, -18 },
    { "COMP2_RATIO", "Comp2 Ratio", 'f', 1, 20, 0.01, 1, 2 },
    { "COMP2_ATTACK", "Comp2 Attack", 'f', 0.1, 100, 0.01, 1, 15 },
    { "COMP2_RELEASE", "Comp2 Release", 'f', 10, 1000, 0.1, 1, 120 },
    { "COMP2_MAKEUP", "Comp2 Makeup", 'f', -12, 24, 0.01, 1, 0 },
    { "COMP3_THRESHOLD", "Comp3 Threshold", 'f', -60, 0, 0.01, 1, -18 },
    { "COMP3_RATIO", "Comp3 Ratio", 'f', 1, 20, 0.01, 1, 2 },
    { "COMP3_ATTACK", "Comp3 Attack", 'f', 0.1, 100, 0.01, 1, 20 },
    { "COMP3_RELEASE", "Comp3 Release", 'f', 10, 1000, 0.1, 1, 150 },
    { "COMP3_MAKEUP", "Comp3 Makeup", 'f', -12, 24, 0.01, 1, 0 },
    { "PARALLEL_AMOUNT", "Parallel Amount", 'f', 0, 100, 0.01, 1, 25 },
    { "PARALLEL_RATIO", "Parallel Ratio", 'f', 2, 20, 0.01, 1, 10 },
    { "PARALLEL_THRESH", "Parallel Thresh", 'f', -60, 0, 0.1, 1, -35 },
    { "SATURATOR_AMOUNT", "Sat Amount", 'f', 0, 100, 0.01, 1, 15 },
    { "SATURATOR_TONE", "Sat Tone", 'f', 0, 100, 0.01, 1, 50 },
    { "SATURATOR_AIR", "Sat Air", 'f', 0, 100, 0.01, 1, 30 },
    { "SATURATOR_MIX", "Sat Mix", 'f', 0, 100, 0.01, 1, 70 },
    { "STEREO_AMOUNT", "Stereo Amount", 'f', 0, 200, 0.1, 1, 100 },
    { "DELAY_SYNC", "Delay Sync", 'c', 0, 8, 1, 1, 4 },
    { "DELAY_FEEDBACK", "Delay Feedback", 'f', 0, 90, 0.01, 1, 30 },
    { "DELAY_FILTER", "Delay Filter", 'f', 20, 20000, 0.1, 0.3, 8000 },
    { "DELAY_MIX", "Delay Mix", 'f', 0, 100, 0.01, 1, 20 },
    { "DELAY_LOW_CUT", "Delay Low Cut", 'f', 20, 2000, 1, 0.5, 200 },
    { "DELAY_HIGH_CUT", "Delay High Cut", 'f', 1000, 20000, 1, 0.5, 8000 },
    { "REVERB_SIZE", "Reverb Size", 'f', 0, 1, 0.001, 1, 0.5 },
    { "REVERB_DAMPING", "Reverb Damping", 'f', 0, 1, 0.001, 1, 0.5 },
    { "REVERB_PREDELAY", "Reverb PreDelay", 'f', 0, 200, 0.1, 1, 20 },
    { "REVERB_DECAY", "Reverb Decay", 'f', 0, 4, 0.01, 1, 2 },
    { "REVERB_WET", "Reverb Wet", 'f', 0, 100, 0.01, 1, 15 },
    { "REVERB_DRY", "Reverb Dry", 'f', 0, 100, 0.01, 1, 100 },
    { "REVERB_LOW_CUT", "Reverb Low Cut", 'f', 20, 2000, 1, 0.5, 150 },
    { "REVERB_HIGH_CUT", "Reverb High Cut", 'f', 1000, 20000, 1, 0.5, 8000 },
    { "FLANGER_RATE", "Flanger Rate", 'f', 0.05, 5, 0.001, 1, 0.25 },
    { "FLANGER_DEPTH", "Flanger Depth", 'f', 0, 100, 0.01, 1, 30 },
    { "FLANGER_FEEDBACK", "Flanger Feedback", 'f', -90, 90, 0.01, 1, 20 },
    { "FLANGER_MIX", "Flanger Mix", 'f', 0, 100, 0.01, 1, 20 },
    { "LIMITER_CEILING", "Limiter Ceiling", 'f', -12, 0, 0.01, 1, -1 },
    { "LIMITER_RELEASE", "Limiter Release", 'f', 10, 500, 0.1, 1, 50 },
    { "ANALYZE_VOCAL", "Analyze Vocal", 's', 0, 1, 1, 1, 0 },
    };
}

// Both counts must be 105 before the loop runs, so a new parameter needs a new row at the same
// host position. Otherwise every later row fails against its neighbour.
TEST (ParameterLayout, MatchesTheTableInOrder)
{
    VeltoStudiosAudioProcessor processor;
    const auto& parameters = processor.getParameters();
    // ASSERT rather than EXPECT, so the loop never indexes past the end of either the parameters
    // or the table.
    ASSERT_EQ (parameters.size(), 105);
    ASSERT_EQ (std::size (expectedParameters), 105u);

    for (int i = 0; i < 105; ++i)
    {
        const auto& expected = expectedParameters[i];
        SCOPED_TRACE (expected.id);
        // Every host parameter must be a RangedAudioParameter; the ASSERT ends this test at the
        // first one that is not.
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[i]);
        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (parameter->getParameterID(), juce::String (expected.id));
        // A maximum length of 100 is longer than any name in the table, so a mismatch here is
        // never caused by truncation.
        EXPECT_EQ (parameter->getName (100), juce::String (expected.name));
        // No parameter carries a unit label.
        EXPECT_EQ (parameter->getLabel(), juce::String());
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_FALSE (parameter->isMetaParameter());

        // The version hint is only checked for parameters that derive from
        // AudioProcessorParameterWithID.
        if (auto* withVersion = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
        {
            EXPECT_EQ (withVersion->getVersionHint(), 0);
        }

        // Only the float branch reads the range.
        const auto& range = parameter->getNormalisableRange();

        switch (expected.kind)
        {
            // For a bool parameter the normalised default is 0 or 1, the same number as the
            // table's plain default.
            case 's':
                EXPECT_NE (dynamic_cast<juce::AudioParameterBool*> (parameter), nullptr);
                EXPECT_EQ (parameter->getDefaultValue(), (float) expected.defaultValue);
                break;

            // The nine divisions must keep this order, because the stored value is the index.
            // Index 4, "1/4", is where a fresh processor starts.
            case 'c':
            {
                auto* choice = dynamic_cast<juce::AudioParameterChoice*> (parameter);
                ASSERT_NE (choice, nullptr);
                EXPECT_EQ (choice->choices, juce::StringArray ({ "1/1", "1/2D", "1/2", "1/4D", "1/4", "1/8D", "1/8", "1/16D", "1/16" }));
                EXPECT_EQ (choice->getIndex(), 4);
                break;
            }

            default:
                EXPECT_NE (dynamic_cast<juce::AudioParameterFloat*> (parameter), nullptr);
                EXPECT_FLOAT_EQ (range.start, (float) expected.start);
                EXPECT_FLOAT_EQ (range.end, (float) expected.end);
                EXPECT_FLOAT_EQ (range.interval, (float) expected.interval);
                // Skew is compared alone, and symmetricSkew must be off, so the skew always bends
                // from the start of the range and not from its middle.
                EXPECT_FLOAT_EQ (range.skew, (float) expected.skew);
                EXPECT_FALSE (range.symmetricSkew);
                // JUCE stores the default snapped to the interval (0.707 reads 0.71).
                EXPECT_NEAR (processor.getRawParameter (expected.id), expected.defaultValue, expected.interval / 2 + 1.0e-5);
                break;
        }
    }
}

// Worked conversions through JUCE's skewed ranges, plus the first reads of a few defaults in plain
// units.
TEST (ParameterLayout, NormalisedValuesAndHostTexts)
{
    VeltoStudiosAudioProcessor processor;
    auto& apvts = processor.getValueTreeState();
    auto* eq2Freq = apvts.getParameter ("EQ2_FREQ");
    auto* delayFilter = apvts.getParameter ("DELAY_FILTER");
    auto* delayLowCut = apvts.getParameter ("DELAY_LOW_CUT");

    // Skewed ranges: p = ((v - start) / (end - start)) ^ skew, snapped to the interval.
    EXPECT_NEAR (eq2Freq->convertFrom0to1 (0.5f), 560.0f, 0.01f);
    // DELAY_FILTER runs from 20 to 20000 with skew 0.3. For 0.5 that is 0.5 ^ (1 / 0.3), about
    // 0.0992, times 19980, plus 20, which gives about 2002.3 after snapping to 0.1. For EQ2_FREQ
    // on the line above, 0.5 ^ 2 × 1920 + 80 gives 560.
    EXPECT_NEAR (delayFilter->convertFrom0to1 (0.5f), 2002.3f, 0.01f);
    // 0.5 ^ 2 × 1980 + 20 = 515.
    EXPECT_NEAR (delayLowCut->convertFrom0to1 (0.5f), 515.0f, 0.01f);
    // The normalised default of EQ2_FREQ: (300 − 80) / 1920 = 0.11458, and its square root is
    // 0.3385.
    EXPECT_NEAR (eq2Freq->getDefaultValue(), 0.3385f, 0.00005f);

    // The expected texts carry as many decimals as the interval: 0.001 gives "0.500", and 1 gives
    // "12000".
    EXPECT_EQ (apvts.getParameter ("REVERB_SIZE")->getCurrentValueAsText(), "0.500");
    EXPECT_EQ (apvts.getParameter ("EQ6_FREQ")->getCurrentValueAsText(), "12000");

    // getRawParameter reads plain units: the mix in percent, the ceiling in dB, and the delay sync
    // as its index 4 rather than a normalised fraction.
    EXPECT_FLOAT_EQ (processor.getRawParameter ("MIX"), 100.0f);
    EXPECT_FLOAT_EQ (processor.getRawParameter ("LIMITER_CEILING"), -1.0f);
    EXPECT_FLOAT_EQ (processor.getRawParameter ("DELAY_SYNC"), 4.0f);
    EXPECT_FLOAT_EQ (processor.getRawParameter ("BEAUTY_ON"), 1.0f);
}

// Each smoothed read moves a quarter of the way from the last smoothed value to the raw value, and
// a prepare restarts the glide.
TEST (ParameterAccess, SmoothedReadsGlideAQuarterPerRead)
{
    ProcessorFixture fixture;
    auto& p = *fixture.processor;
    // The value is set before prepare so that the first read after preparation is 0.
    fixture.set ("COMP_MAKEUP", 0.0f);
    fixture.prepare();

    EXPECT_FLOAT_EQ (p.getSmoothedParameter ("COMP_MAKEUP"), 0.0f); // first read: the raw value
    fixture.set ("COMP_MAKEUP", 1.0f);

    // The gap to 1 shrinks by three quarters per read: 0 + 0.25, then 0.25 + 0.75 × 0.25 = 0.4375,
    // then 0.4375 + 0.5625 × 0.25 = 0.578125, then 0.578125 + 0.421875 × 0.25 = 0.68359375.
    for (float expected : { 0.25f, 0.4375f, 0.578125f, 0.68359375f })
        EXPECT_FLOAT_EQ (p.getSmoothedParameter ("COMP_MAKEUP"), expected);

    // A new preparation forgets the glide: the next read is the raw value again.
    fixture.prepare();
    EXPECT_FLOAT_EQ (p.getSmoothedParameter ("COMP_MAKEUP"), 1.0f);

    // An unknown identifier reads as 0 and glides towards 0.
    EXPECT_FLOAT_EQ (p.getSmoothedParameter ("NOT_A_PARAMETER"), 0.0f);
    // The second read is still 0: the slot glides from 0 towards 0.
    EXPECT_FLOAT_EQ (p.getSmoothedParameter ("NOT_A_PARAMETER"), 0.0f);
}

// setParameterValue takes plain units and clamps them to the range. For example, 50 on the 1 to 20
// ratio reads 20, and −80 on the −60 to 0 threshold reads −60. Writes to an unknown identifier
// change nothing.
TEST (ParameterAccess, WritesAreClampedAndUnknownIdsIgnored)
{
    VeltoStudiosAudioProcessor p;

    struct Case { const char* id; float written; float expected; };
    const Case cases[] =
    {
        { "COMP_RATIO", 50.0f, 20.0f },
        { "GATE_THRESHOLD", -80.0f, -60.0f },
        { "EQ2_FREQ", 300.0f, 300.0f },     // a skewed range keeps an exact value after snapping
        { "DELAY_SYNC", 2.0f, 2.0f },
        { "INPUT", -6.5f, -6.5f },
    };

    for (const auto& c : cases)
    {
        p.setParameterValue (c.id, c.written);
        EXPECT_NEAR (p.getRawParameter (c.id), c.expected, 1.0e-4) << c.id;
    }

    p.setParameterValue ("NOT_A_PARAMETER", 1.0f);
    p.setSwitch ("NOT_A_PARAMETER", true);
    // An unknown identifier reads as 0, and its switch reads as off.
    EXPECT_EQ (p.getRawParameter ("NOT_A_PARAMETER"), 0.0f);
    EXPECT_FALSE (p.isSwitchOn ("NOT_A_PARAMETER"));

    p.setSwitch ("GATE_ON", true);
    EXPECT_TRUE (p.isSwitchOn ("GATE_ON"));
    p.setSwitch ("GATE_ON", false);
    EXPECT_FALSE (p.isSwitchOn ("GATE_ON"));

    // On means strictly above one half.
    p.getValueTreeState().getRawParameterValue ("GATE_ON")->store (0.5f);
    // A stored value of exactly 0.5 is off.
    EXPECT_FALSE (p.isSwitchOn ("GATE_ON"));
    p.getValueTreeState().getRawParameterValue ("GATE_ON")->store (0.5001f);
    EXPECT_TRUE (p.isSwitchOn ("GATE_ON"));
}

// Whatever is stored, getRawParameter returns a finite value inside the range, and isSwitchOn
// agrees with it.
TEST (ParameterAccess, NonFiniteValuesNeverReachTheReads)
{
    constexpr auto nan = std::numeric_limits<float>::quiet_NaN();
    constexpr auto inf = std::numeric_limits<float>::infinity();
    VeltoStudiosAudioProcessor p;
    auto& apvts = p.getValueTreeState();

    // A raw write (as a host's wrapper may leave it): NaN reads as the default, an infinity
    // as the end of the range it points past; a switch at NaN keeps its default.
    struct Case { const char* id; float written; float expected; };
    // For EQ2_FREQ (80 to 2000, default 300): NaN reads 300, +inf reads 2000 and −inf reads 80.
    // The delay sync goes to its default index 4 or its last index 8. GATE_ON at NaN keeps its
    // default 0, while BEAUTY_ON keeps its default 1.
    const Case cases[] =
    {
        { "EQ2_FREQ", nan, 300.0f }, { "EQ2_FREQ", inf, 2000.0f }, { "EQ2_FREQ", -inf, 80.0f },
        { "FLANGER_RATE", nan, 0.25f }, { "LIMITER_CEILING", -inf, -12.0f }, { "DELAY_SYNC", nan, 4.0f },
        { "DELAY_SYNC", inf, 8.0f }, { "BEAUTY_ON", nan, 1.0f }, { "GATE_ON", nan, 0.0f }, { "GATE_ON", inf, 1.0f },
    };

    for (const auto& c : cases)
    {
        // A raw store skips the parameter object and its range, and writes straight into the
        // atomic that the reads come from.
        apvts.getRawParameterValue (c.id)->store (c.written);
        EXPECT_NEAR (p.getRawParameter (c.id), c.expected, 1.0e-3) << c.id << " " << c.written;
        // This is checked for non-switch identifiers too. isSwitchOn then tests the cleaned plain
        // value against one half, so EQ2_FREQ at 300 counts as on and LIMITER_CEILING at −12 as
        // off.
        EXPECT_EQ (p.isSwitchOn (c.id), c.expected > 0.5f) << c.id << " " << c.written;
    }

    // The public setter refuses NaN and holds infinities to the range.
    p.setParameterValue ("EQ3_FREQ", 900.0f);
    // NaN is ignored, so the earlier 900 stays.
    p.setParameterValue ("EQ3_FREQ", nan);
    EXPECT_NEAR (p.getRawParameter ("EQ3_FREQ"), 900.0f, 0.01f);
    // +inf is held to the top of EQ3_FREQ's 200 to 5000 range.
    p.setParameterValue ("EQ3_FREQ", inf);
    EXPECT_NEAR (p.getRawParameter ("EQ3_FREQ"), 5000.0f, 0.01f);

    // Text a host passes on: "nan" and "inf" give the default, numbers their value.
    auto* eq3Freq = apvts.getParameter ("EQ3_FREQ");
    // getValueForText returns a normalised value, and convertFrom0to1 maps it back to Hz. All four
    // texts come back as the default of 1500, including one with a unit after "NaN".
    for (const char* text : { "nan", "inf", "-inf", "NaN Hz" })
        EXPECT_NEAR (eq3Freq->convertFrom0to1 (eq3Freq->getValueForText (text)), 1500.0f, 0.01f) << text;
    // A plain number passes through unchanged: 2500 in, 2500 out.
    EXPECT_NEAR (eq3Freq->convertFrom0to1 (eq3Freq->getValueForText ("2500")), 2500.0f, 0.01f);
}

// next (slot, raw) returns the smoothed value for that slot. When the step to the new raw value
// overflows, the slot jumps to the raw value instead of holding an infinity.
TEST (ParameterAccess, ASmoothedSlotThatOverflowsStartsAgainFromTheRawValue)
{
    SmoothedParameterTable table;
    // The first read of a slot returns the raw value itself.
    EXPECT_EQ (table.next (0, 3.0e38f), 3.0e38f);
    EXPECT_EQ (table.next (0, -3.0e38f), -3.0e38f);   // 3e38 + (-6e38) / 4 overflows
    EXPECT_EQ (table.next (0, -3.0e38f), -3.0e38f);
    // From −3e38 towards 0 is a finite quarter step: −3e38 + 3e38 / 4 = −2.25e38.
    EXPECT_FLOAT_EQ (table.next (0, 0.0f), -2.25e38f);
}

// Hostile values written three ways, on a few settings that once crashed or silenced the
// chain and on every parameter at once, with every module on: the output stays finite and,
// once the values are set back, the 1 kHz tone is back at its level a second later.
TEST (ParameterAccess, HostileValuesLeaveTheSoundWhole)
{
    constexpr double rate = 48000.0;
    constexpr int blockSize = 512;
    // Samples from the start of the render to the hostile write.
    const auto upsetStart = (int) (UpsetRecovery::kUpsetStartSeconds * rate);
    // One second, rounded up to a whole block: (48000 + 511) / 512 = 94 blocks, which is 48128
    // samples. Because of this, the restoring write lands exactly at a block's start.
    const auto upsetEnd = ((int) rate + blockSize - 1) / blockSize * blockSize;   // a second, at a block's start
    // 48128 + 72000 = 120128 samples, which leaves room to measure the level one second after the
    // restore.
    const auto length = upsetEnd + (int) (1.5 * rate);

    // Each case gets a freshly prepared processor with every module on, so no filter or delay
    // state carries over from an earlier case.
    const auto everyModuleOn = [&]
    {
        auto fixture = std::make_unique<ProcessorFixture> (rate, blockSize);
        for (auto& id : ProcessorFixture::moduleSwitches)
            fixture->setOn (id, true);
        fixture->prepare();
        return fixture;
    };

    // Wraps processBlock, with an empty MIDI buffer, as the render callback. The fixture is
    // captured by reference, so it must outlive the render.
    const auto processWith = [] (ProcessorFixture& fixture)
    {
        return [&fixture] (juce::AudioBuffer<float>& block) { juce::MidiBuffer midi; fixture.processor->processBlock (block, midi); };
    };

    // An undisturbed run: the empty callback never writes, and its level sets the target for every
    // case.
    const auto reference = everyModuleOn();
    const auto referenceDb = UpsetRecovery::levelDbASecondAfter (UpsetRecovery::renderTone (processWith (*reference), rate, blockSize, 2, length, {}),
                                                                 upsetEnd, rate);

    enum class Path { setParameterValue, setValueNotifyingHost, rawStore };
    const std::pair<Path, const char*> paths[] = { { Path::setParameterValue, "setParameterValue" },
                                                   { Path::setValueNotifyingHost, "setValueNotifyingHost" },
                                                   { Path::rawStore, "raw store" } };
    // An empty target chooses every parameter at once; the others are settings that are singled
    // out.
    const juce::StringArray targets { "", "FLANGER_DEPTH", "FLANGER_RATE", "EQ2_FREQ", "LOW_CUT", "LIMITER_CEILING" };   // "" for all

    for (const auto& [path, pathName] : paths)
    {
        for (const auto& target : targets)
        {
            for (auto value : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity() })
            {
                SCOPED_TRACE (juce::String (pathName) + ", " + (target.isEmpty() ? "every parameter" : target) + " = " + juce::String (value));
                auto fixture = everyModuleOn();
                auto& processor = *fixture->processor;
                auto& apvts = processor.getValueTreeState();

                std::vector<juce::RangedAudioParameter*> chosen;
                for (auto* parameter : processor.getParameters())
                    if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter); target.isEmpty() || ranged->paramID == target)
                        chosen.push_back (ranged);

                // The values are saved before any write so that write (false) can put each one
                // back in the units its path uses.
                std::vector<float> savedNormalised, savedRaw;
                for (auto* parameter : chosen)
                {
                    savedNormalised.push_back (parameter->getValue());
                    savedRaw.push_back (apvts.getRawParameterValue (parameter->paramID)->load());
                }

                const auto write = [&] (bool hostile)
                {
                    for (size_t k = 0; k < chosen.size(); ++k)
                    {
                        auto* parameter = chosen[k];

                        switch (path)
                        {
                            case Path::setParameterValue:
                                // setParameterValue takes plain units, so the saved normalised
                                // value is converted back.
                                processor.setParameterValue (parameter->paramID, hostile ? value : parameter->convertFrom0to1 (savedNormalised[k]));
                                break;
                            case Path::setValueNotifyingHost:
                                // This path takes normalised values, hostile ones included.
                                parameter->setValueNotifyingHost (hostile ? value : savedNormalised[k]);
                                break;
                            case Path::rawStore:
                                // The raw atomic holds plain units, so the saved raw value goes
                                // back as it was.
                                apvts.getRawParameterValue (parameter->paramID)->store (hostile ? value : savedRaw[k]);
                                break;
                        }

                        // Inside the lambda a failed ASSERT only returns from this write, so the
                        // render and the later checks still run.
                        ASSERT_TRUE (std::isfinite (processor.getRawParameter (parameter->paramID)));
                    }
                };

                const auto out = UpsetRecovery::renderTone (processWith (*fixture), rate, blockSize, 2, length,
                                                            [&] (juce::AudioBuffer<float>&, int start)
                {
                    // The callback runs at each block's start. This condition is true for exactly
                    // one block: the first whose start is at or after upsetStart. The
                    // block-aligned upsetEnd likewise triggers the restore once.
                    if (start >= upsetStart && start - blockSize < upsetStart)
                        write (true);
                    else if (start >= upsetEnd && start - blockSize < upsetEnd)
                        write (false);
                });

                EXPECT_TRUE (UpsetRecovery::allFinite (out));
                // Within 3 dB of the undisturbed run: the chain must recover and must not stay
                // silenced or shifted.
                EXPECT_NEAR (UpsetRecovery::levelDbASecondAfter (out, upsetEnd, rate), referenceDb, 3.0);
            }
        }
    }
}
