/*
 * Builds the processor's parameter layout from one table of rows, each naming a shared identifier,
 * a display name, a kind, and the numbers for its range and default. createParameterLayout walks
 * the table in order and turns every row into a JUCE bool, choice or float parameter, so the
 * table's order is the order the host sees. Float parameters get a range from finiteRange, whose
 * legal-value step turns NaN into the row's default, and a text parser that does the same for
 * non-finite text. A static_assert ties the table's length to kNumParameters.
 */
#include "VeltoStudiosAudioProcessor.h"

namespace
{
    // Switch rows become bool parameters, Choice rows become choice parameters and Float rows
    // become ranged floats. For Switch and Choice rows only the id, name and default columns are
    // read; start to skew play no part.
    enum class Kind { Switch, Float, Choice };

    // One table row, aggregate-initialised in member order, so each brace in createParameterLayout
    // must list id, name, kind, then start, end, interval, skew and default.
    struct ParameterRow
    {
        // A reference, not a copy: the row refers to the ParamIDs object itself, which lives for
        // the whole program, so the table can be a local array without the reference dangling.
        const juce::String& id;
        const char* name;
        Kind kind;
        // Start and end bound the range and interval is the snapping step. A skew of 1 is linear,
        // and a skew below 1 spends more of the 0..1 travel on the low end. The default is in real
        // units, not normalised.
        float start, end, interval, skew, defaultValue;
    };

    // Nine items, matching the Delay Sync row's 0 to 8 range. Every Choice row is given this list.
    // A choice is stored by index, so inserting an item shifts what a stored index means.
    const juce::StringArray delaySyncItems { "1/1", "1/2D", "1/2", "1/4D", "1/4", "1/8D", "1/8", "1/16D", "1/16" };

    // The row's range, except that a NaN (which a host may send as a normalised value, and
    // which a plain range passes through every conversion) snaps to the default. So the
    // parameter, and every control bound to it, always holds a number: a control holding NaN
    // would see it "change" forever and flood the message thread. The conversions are the
    // plain range's own; each function keeps two floats, so copying the range never allocates.
    juce::NormalisableRange<float> finiteRange (const ParameterRow& row)
    {
        // Copied into locals so the lambdas capture plain floats by value; capturing the row would
        // leave them referring to the table, which is gone once createParameterLayout returns.
        const auto interval = row.interval, skew = row.skew, fallback = row.defaultValue;
        using Plain = juce::NormalisableRange<float>;

        // Each custom function rebuilds a plain range from the start and end it is handed plus the
        // captured interval and skew, so the 0..1 mapping matches a plain NormalisableRange with
        // the row's numbers. For example, EQ2 Freq (80 to 2000, skew 0.5) maps its halfway point
        // to 80 + 0.5^(1/0.5) × 1920 = 560, not 1040.
        Plain range { row.start, row.end,
            [interval, skew] (float start, float end, float proportion) { return Plain { start, end, interval, skew }.convertFrom0to1 (proportion); },
            [interval, skew] (float start, float end, float value)      { return Plain { start, end, interval, skew }.convertTo0to1 (value); },
            [interval, fallback] (float start, float end, float value)
            {
                // Snapping uses skew 1 because it works on real values; skew only shapes the 0..1
                // mapping. A non-NaN value is clamped to start..end and rounded to the interval,
                // so a Gate Threshold of -37.04 becomes -60 + 0.1 × round(229.6) = -37.0.
                return std::isnan (value) ? fallback : Plain { start, end, interval, 1.0f }.snapToLegalValue (value);
            } };

        // What hosts and controls read as the steps and the skew stays that of the row.
        range.interval = interval;
        // The constructor used above takes no interval or skew, so both are set here afterwards;
        // without this, code reading the fields directly would see the values the constructor
        // left.
        range.skew = skew;
        return range;
    }
}

// The host lists the parameters in this order; saved states and presets address them by id.
juce::AudioProcessorValueTreeState::ParameterLayout VeltoStudiosAudioProcessor::createParameterLayout()
{
    // One row per parameter, in host order. Appending a row keeps every existing position, while
    // inserting or reordering rows changes the index of every later parameter.
    const ParameterRow rows[] =
    {
        //  id                         name                  kind          start   end      interval skew   default
        { ParamIDs::gateOn, "Gate", Kind::Switch, 0, 1, 1, 1, 0 },
        { ParamIDs::beautyOn, "Beauty", Kind::Switch, 0, 1, 1, 1, 1 },
        { ParamIDs::eqOn, "EQ", Kind::Switch, 0, 1, 1, 1, 1 },
        { ParamIDs::dynEqOn, "Dynamic EQ", Kind::Switch, 0, 1, 1, 1, 0 },
        { ParamIDs::deEsserOn, "DeEsser", Kind::Switch, 0, 1, 1, 1, 1 },
        { ParamIDs::compOn, "Compressor", Kind::Switch, 0, 1, 1, 1, 1 },
        { ParamIDs::comp2On, "Compressor 2", Kind::Switch, 0, 1, 1, 1, 0 },
        { ParamIDs::comp3On, "Compressor 3", Kind::Switch, 0, 1, 1, 1, 0 },
        { ParamIDs::parallelOn, "Parallel", Kind::Switch, 0, 1, 1, 1, 0 },
        { ParamIDs::saturatorOn, "Saturator", Kind::Switch, 0, 1, 1, 1, 0 },
        { ParamIDs::stereoOn, "Stereo", Kind::Switch, 0, 1, 1, 1, 0 },
        { ParamIDs::delayOn, "Delay", Kind::Switch, 0, 1, 1, 1, 0 },
        { ParamIDs::reverbOn, "Reverb", Kind::Switch, 0, 1, 1, 1, 0 },
        { ParamIDs::flangerOn, "Flanger", Kind::Switch, 0, 1, 1, 1, 0 },
        { ParamIDs::limiterOn, "Limiter", Kind::Switch, 0, 1, 1, 1, 1 },
        { ParamIDs::input, "Input", Kind::Float, -24.0f, 24.0f, 0.01f, 1.0f, 0.0f },
        { ParamIDs::output, "Output", Kind::Float, -24.0f, 12.0f, 0.01f, 1.0f, 0.0f },
        { ParamIDs::mix, "Mix", Kind::Float, 0.0f, 100.0f, 0.01f, 1.0f, 100.0f },
        { ParamIDs::gateThreshold, "Gate Threshold", Kind::Float, -60.0f, 0.0f, 0.1f, 1.0f, -40.0f },
        { ParamIDs::gateAttack, "Gate Attack", Kind::Float, 0.1f, 100.0f, 0.1f, 1.0f, 5.0f },
        { ParamIDs::gateRelease, "Gate Release", Kind::Float, 10.0f, 1000.0f, 0.1f, 1.0f, 100.0f },
        { ParamIDs::beautyBody, "Body", Kind::Float, -6.0f, 6.0f, 0.01f, 1.0f, 0.0f },
        { ParamIDs::beautyWarmth, "Warmth", Kind::Float, -6.0f, 6.0f, 0.01f, 1.0f, 0.0f },
        { ParamIDs::beautyPresence, "Presence", Kind::Float, -6.0f, 6.0f, 0.01f, 1.0f, 0.0f },
        { ParamIDs::beautyClarity, "Clarity", Kind::Float, -6.0f, 6.0f, 0.01f, 1.0f, 0.0f },
        { ParamIDs::beautyAir, "Air", Kind::Float, -6.0f, 8.0f, 0.01f, 1.0f, 0.0f },
        { ParamIDs::eq1Freq, "EQ1 Freq", Kind::Float, 20.0f, 500.0f, 0.1f, 1.0f, 80.0f },
        { ParamIDs::eq1Gain, "EQ1 Gain", Kind::Float, -12.0f, 12.0f, 0.01f, 1.0f, 0.0f },
        { ParamIDs::eq1Q, "EQ1 Q", Kind::Float, 0.1f, 10.0f, 0.01f, 1.0f, 0.707f },
        { ParamIDs::eq2Freq, "EQ2 Freq", Kind::Float, 80.0f, 2000.0f, 0.1f, 0.5f, 300.0f },
        { ParamIDs::eq2Gain, "EQ2 Gain", Kind::Float, -12.0f, 12.0f, 0.01f, 1.0f, 0.0f },
        { ParamIDs::eq2Q, "EQ2 Q", Kind::Float, 0.1f, 10.0f, 0.01f, 1.0f, 1.0f },
        { ParamIDs::eq3Freq, "EQ3 Freq", Kind::Float, 200.0f, 5000.0f, 0.1f, 0.5f, 1500.0f },
        { ParamIDs::eq3Gain, "EQ3 Gain", Kind::Float, -12.0f, 12.0f, 0.01f, 1.0f, 0.0f },
        { ParamIDs::eq3Q, "EQ3 Q", Kind::Float, 0.1f, 10.0f, 0.01f, 1.0f, 1.0f },
        { ParamIDs::eq4Freq, "EQ4 Freq", Kind::Float, 1000.0f, 10000.0f, 0.1f, 0.5f, 4000.0f },
        { ParamIDs::eq4Gain, "EQ4 Gain", Kind::Float, -12.0f, 12.0f, 0.01f, 1.0f, 0.0f },
        { ParamIDs::eq4Q, "EQ4 Q", Kind::Float, 0.1f, 10.0f, 0.01f, 1.0f, 1.0f },
        { ParamIDs::eq5Freq, "EQ5 Freq", Kind::Float, 1000.0f, 20000.0f, 0.1f, 0.5f, 8000.0f },
        { ParamIDs::eq5Gain, "EQ5 Gain", Kind::Float, -12.0f, 12.0f, 0.01f, 1.0f, 0.0f },
        { ParamIDs::eq5Q, "EQ5 Q", Kind::Float, 0.1f, 10.0f, 0.01f, 1.0f, 0.707f },
        { ParamIDs::eq6Freq, "EQ6 Freq", Kind::Float, 5000.0f, 20000.0f, 1.0f, 1.0f, 12000.0f },
        { ParamIDs::eq6Gain, "EQ6 Gain", Kind::Float, -12.0f, 12.0f, 0.01f, 1.0f, 0.0f },
        { ParamIDs::eq6Q, "EQ6 Q", Kind::Float, 0.1f, 10.0f, 0.01f, 1.0f, 0.707f },
        { ParamIDs::lowCut, "Low Cut", Kind::Float, 20.0f, 500.0f, 0.1f, 1.0f, 70.0f },
        { ParamIDs::highCut, "High Cut", Kind::Float, 5000.0f, 20000.0f, 1.0f, 1.0f, 18000.0f },
        { ParamIDs::dynEq1Freq, "Dyn1 Freq", Kind::Float, 40.0f, 500.0f, 0.1f, 0.5f, 120.0f },
        { ParamIDs::dynEq1Thresh, "Dyn1 Thresh", Kind::Float, -60.0f, 0.0f, 0.1f, 1.0f, -18.0f },
        { ParamIDs::dynEq1Ratio, "Dyn1 Ratio", Kind::Float, 1.0f, 20.0f, 0.01f, 1.0f, 4.0f },
        { ParamIDs::dynEq2Freq, "Dyn2 Freq", Kind::Float, 150.0f, 2000.0f, 0.1f, 0.5f, 400.0f },
        { ParamIDs::dynEq2Thresh, "Dyn2 Thresh", Kind::Float, -60.0f, 0.0f, 0.1f, 1.0f, -18.0f },
        { ParamIDs::dynEq2Ratio, "Dyn2 Ratio", Kind::Float, 1.0f, 20.0f, 0.01f, 1.0f, 4.0f },
        { ParamIDs::dynEq3Freq, "Dyn3 Freq", Kind::Float, 400.0f, 6000.0f, 0.1f, 0.5f, 1500.0f },
        { ParamIDs::dynEq3Thresh, "Dyn3 Thresh", Kind::Float, -60.0f, 0.0f, 0.1f, 1.0f, -18.0f },
        { ParamIDs::dynEq3Ratio, "Dyn3 Ratio", Kind::Float, 1.0f, 20.0f, 0.01f, 1.0f, 4.0f },
        { ParamIDs::dynEq4Freq, "Dyn4 Freq", Kind::Float, 1500.0f, 16000.0f, 0.1f, 0.5f, 5000.0f },
        { ParamIDs::dynEq4Thresh, "Dyn4 Thresh", Kind::Float, -60.0f, 0.0f, 0.1f, 1.0f, -18.0f },
        { ParamIDs::dynEq4Ratio, "Dyn4 Ratio", Kind::Float, 1.0f, 20.0f, 0.01f, 1.0f, 4.0f },
        { ParamIDs::deEsserFreq, "DeEss Freq", Kind::Float, 2000.0f, 12000.0f, 0.1f, 0.5f, 5800.0f },
        { ParamIDs::deEsserRange, "DeEss Range", Kind::Float, -24.0f, 0.0f, 0.01f, 1.0f, -12.0f },
        { ParamIDs::deEsserThresh, "DeEss Thresh", Kind::Float, -60.0f, 0.0f, 0.1f, 1.0f, -24.0f },
        { ParamIDs::compThreshold, "Comp Threshold", Kind::Float, -60.0f, 0.0f, 0.01f, 1.0f, -18.0f },
        { ParamIDs::compRatio, "Comp Ratio", Kind::Float, 1.0f, 20.0f, 0.01f, 1.0f, 3.0f },
        { ParamIDs::compAttack, "Comp Attack", Kind::Float, 0.1f, 100.0f, 0.01f, 1.0f, 10.0f },
        { ParamIDs::compRelease, "Comp Release", Kind::Float, 10.0f, 1000.0f, 0.1f, 1.0f, 100.0f },
        { ParamIDs::compMakeup, "Comp Makeup", Kind::Float, -12.0f, 24.0f, 0.01f, 1.0f, 0.0f },
        { ParamIDs::comp2Threshold, "Comp2 Threshold", Kind::Float, -60.0f, 0.0f, 0.01f, 1.0f, -18.0f },
        { ParamIDs::comp2Ratio, "Comp2 Ratio", Kind::Float, 1.0f, 20.0f, 0.01f, 1.0f, 2.0f },
        { ParamIDs::comp2Attack, "Comp2 Attack", Kind::Float, 0.1f, 100.0f, 0.01f, 1.0f, 15.0f },
        { ParamIDs::comp2Release, "Comp2 Release", Kind::Float, 10.0f, 1000.0f, 0.1f, 1.0f, 120.0f },
        { ParamIDs::comp2Makeup, "Comp2 Makeup", Kind::Float, -12.0f, 24.0f, 0.01f, 1.0f, 0.0f },
        { ParamIDs::comp3Threshold, "Comp3 Threshold", Kind::Float, -60.0f, 0.0f, 0.01f, 1.0f, -18.0f },
        { ParamIDs::comp3Ratio, "Comp3 Ratio", Kind::Float, 1.0f, 20.0f, 0.01f, 1.0f, 2.0f },
        { ParamIDs::comp3Attack, "Comp3 Attack", Kind::Float, 0.1f, 100.0f, 0.01f, 1.0f, 20.0f },
        { ParamIDs::comp3Release, "Comp3 Release", Kind::Float, 10.0f, 1000.0f, 0.1f, 1.0f, 150.0f },
        { ParamIDs::comp3Makeup, "Comp3 Makeup", Kind::Float, -12.0f, 24.0f, 0.01f, 1.0f, 0.0f },
        { ParamIDs::parallelAmount, "Parallel Amount", Kind::Float, 0.0f, 100.0f, 0.01f, 1.0f, 25.0f },
        { ParamIDs::parallelRatio, "Parallel Ratio", Kind::Float, 2.0f, 20.0f, 0.01f, 1.0f, 10.0f },
        { ParamIDs::parallelThresh, "Parallel Thresh", Kind::Float, -60.0f, 0.0f, 0.1f, 1.0f, -35.0f },
        { ParamIDs::saturatorAmount, "Sat Amount", Kind::Float, 0.0f, 100.0f, 0.01f, 1.0f, 15.0f },
        { ParamIDs::saturatorTone, "Sat Tone", Kind::Float, 0.0f, 100.0f, 0.01f, 1.0f, 50.0f },
        { ParamIDs::saturatorAir, "Sat Air", Kind::Float, 0.0f, 100.0f, 0.01f, 1.0f, 30.0f },
        { ParamIDs::saturatorMix, "Sat Mix", Kind::Float, 0.0f, 100.0f, 0.01f, 1.0f, 70.0f },
        { ParamIDs::stereoAmount, "Stereo Amount", Kind::Float, 0.0f, 200.0f, 0.1f, 1.0f, 100.0f },
        { ParamIDs::delaySync, "Delay Sync", Kind::Choice, 0, 8, 1, 1, 4 },
        { ParamIDs::delayFeedback, "Delay Feedback", Kind::Float, 0.0f, 90.0f, 0.01f, 1.0f, 30.0f },
        { ParamIDs::delayFilter, "Delay Filter", Kind::Float, 20.0f, 20000.0f, 0.1f, 0.3f, 8000.0f },
        { ParamIDs::delayMix, "Delay Mix", Kind::Float, 0.0f, 100.0f, 0.01f, 1.0f, 20.0f },
        { ParamIDs::delayLowCut, "Delay Low Cut", Kind::Float, 20.0f, 2000.0f, 1.0f, 0.5f, 200.0f },
        { ParamIDs::delayHighCut, "Delay High Cut", Kind::Float, 1000.0f, 20000.0f, 1.0f, 0.5f, 8000.0f },
        { ParamIDs::reverbSize, "Reverb Size", Kind::Float, 0.0f, 1.0f, 0.001f, 1.0f, 0.5f },
        { ParamIDs::reverbDamping, "Reverb Damping", Kind::Float, 0.0f, 1.0f, 0.001f, 1.0f, 0.5f },
        { ParamIDs::reverbPredelay, "Reverb PreDelay", Kind::Float, 0.0f, 200.0f, 0.1f, 1.0f, 20.0f },
        { ParamIDs::reverbDecay, "Reverb Decay", Kind::Float, 0.0f, 4.0f, 0.01f, 1.0f, 2.0f },
        { ParamIDs::reverbWet, "Reverb Wet", Kind::Float, 0.0f, 100.0f, 0.01f, 1.0f, 15.0f },
        { ParamIDs::reverbDry, "Reverb Dry", Kind::Float, 0.0f, 100.0f, 0.01f, 1.0f, 100.0f },
        { ParamIDs::reverbLowCut, "Reverb Low Cut", Kind::Float, 20.0f, 2000.0f, 1.0f, 0.5f, 150.0f },
        { ParamIDs::reverbHighCut, "Reverb High Cut", Kind::Float, 1000.0f, 20000.0f, 1.0f, 0.5f, 8000.0f },
        { ParamIDs::flangerRate, "Flanger Rate", Kind::Float, 0.05f, 5.0f, 0.001f, 1.0f, 0.25f },
        { ParamIDs::flangerDepth, "Flanger Depth", Kind::Float, 0.0f, 100.0f, 0.01f, 1.0f, 30.0f },
        { ParamIDs::flangerFeedback, "Flanger Feedback", Kind::Float, -90.0f, 90.0f, 0.01f, 1.0f, 20.0f },
        { ParamIDs::flangerMix, "Flanger Mix", Kind::Float, 0.0f, 100.0f, 0.01f, 1.0f, 20.0f },
        { ParamIDs::limiterCeiling, "Limiter Ceiling", Kind::Float, -12.0f, 0.0f, 0.01f, 1.0f, -1.0f },
        { ParamIDs::limiterRelease, "Limiter Release", Kind::Float, 10.0f, 500.0f, 0.1f, 1.0f, 50.0f },
        { ParamIDs::analyzeVocal, "Analyze Vocal", Kind::Switch, 0, 1, 1, 1, 0 },
    };

    // Adding a parameter means a new ParamIDs constant, a row here and a higher kNumParameters;
    // the build fails until the table's length and the count agree.
    static_assert (sizeof (rows) / sizeof (rows[0]) == kNumParameters);

    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    // Rows are added one by one in table order, which becomes the order of the layout.
    for (const auto& row : rows)
    {
        // The same version hint, 0, is given to every parameter.
        const juce::ParameterID id { row.id, 0 };

        // No default case: a new Kind without its own case would add nothing for its rows.
        switch (row.kind)
        {
            case Kind::Switch:
                // A default above 0.5 reads as on, so the table's 1 means on and 0 means off.
                layout.add (std::make_unique<juce::AudioParameterBool> (id, row.name, row.defaultValue > 0.5f));
                break;

            case Kind::Choice:
                // The default is cast to an index into delaySyncItems, so Delay Sync's 4 selects
                // "1/4".
                layout.add (std::make_unique<juce::AudioParameterChoice> (id, row.name, delaySyncItems, (int) row.defaultValue));
                break;

            case Kind::Float:
            {
                // JUCE reads "nan" and "inf" as numbers; text a host passes on gives the
                // default instead, so the parameter itself stays finite.
                const auto defaultValue = row.defaultValue;
                const auto attributes = juce::AudioParameterFloatAttributes().withValueFromStringFunction ([defaultValue] (const juce::String& text)
                {
                    // getFloatValue gives 0 for text that is not a number, so "abc" yields 0. Text
                    // such as "nan" or "inf" fails the finite test and gives the row's default
                    // instead, for example 100 for Mix.
                    const auto value = text.getFloatValue();
                    return std::isfinite (value) ? value : defaultValue;
                });

                // The default is passed in real units, the same units as start and end.
                layout.add (std::make_unique<juce::AudioParameterFloat> (id, row.name, finiteRange (row), row.defaultValue, attributes));
                break;
            }
        }
    }

    // The layout holds the unique_ptrs made above and passes them on with itself.
    return layout;
}
