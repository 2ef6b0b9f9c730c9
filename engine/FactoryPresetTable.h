/*
 * Holds the factory presets as constant data: a baseline of switch writes and value writes, a
 * table that maps each kind of step to the parameters it writes, one hundred presets, and one
 * description per preset. A step either names a setter, whose arguments pair by position with that
 * setter's group of parameters, or names a single parameter through its id. Small helper functions
 * build the steps, so each preset row reads as a short list of calls. All tables are built once
 * and only read afterwards.
 */
#pragma once

#include "ParameterIDs.h"

#include <array>

// The factory presets as data. Applying one writes the common baseline first, so every
// preset starts from the same ground, then the preset's own steps from left to right.
// FactoryPresets.cpp walks these tables; nothing here runs on the audio thread.
namespace FactoryPresetTable
{
    // Pairs a switch parameter with the state to set. The id is a reference member, so each row
    // refers to the ParamIDs string itself rather than holding a copy of it.
    struct SwitchWrite { const juce::String& id; bool on; };
    // Pairs a parameter with a plain number, such as 5800 for deEsserFreq or 0.45 for reverbSize,
    // rather than a 0 to 1 fraction.
    struct ValueWrite  { const juce::String& id; float value; };

    // Module switches first, then the shared settings of the always-present modules.
    // "COMP2_ON", "COMP3_ON" and "ANALYZE_VOCAL" are left as the user set them.
    inline const SwitchWrite baselineSwitches[] =
    {
        { ParamIDs::gateOn, false },
        { ParamIDs::beautyOn, true },
        { ParamIDs::eqOn, true },
        { ParamIDs::dynEqOn, false },
        { ParamIDs::deEsserOn, true },
        { ParamIDs::compOn, true },
        { ParamIDs::parallelOn, false },
        { ParamIDs::saturatorOn, false },
        { ParamIDs::stereoOn, false },
        { ParamIDs::delayOn, false },
        { ParamIDs::reverbOn, true },
        { ParamIDs::flangerOn, false },
        { ParamIDs::limiterOn, true },
    };

    // Several of these feed straight into the engine's arithmetic. delayMix 12 and delayFeedback
    // 25 become a wet gain of 0.12 and a feedback of 0.25 in processDelaySend. deEsserFreq 5800
    // puts the de-esser's detector high-pass at 2900 Hz, half the setting. deEsserRange -10 gives
    // a range gain of about 0.316, which deEssChannel reaches 12 dB above the -24 dB threshold, at
    // a detector level of -12 dB. highCut is not in this list; among the presets, only 45 to 49
    // write it, through value steps.
    inline const ValueWrite baselineValues[] =
    {
    { ParamIDs::input, 0 },
    { ParamIDs::output, 0 },
    { ParamIDs::mix, 100 },
    { ParamIDs::beautyBody, 0 },
    { ParamIDs::beautyWarmth, 0 },
    { ParamIDs::beautyPresence, 0 },
    { ParamIDs::beautyClarity, 0 },
    { ParamIDs::beautyAir, 0 },
    { ParamIDs::deEsserFreq, 5800 },
    { ParamIDs::deEsserRange, -10 },
    { ParamIDs::deEsserThresh, -24 },
    { ParamIDs::compThreshold, -18 },
    { ParamIDs::compRatio, 3 },
    { ParamIDs::compAttack, 10 },
    { ParamIDs::compRelease, 100 },
    { ParamIDs::compMakeup, 0 },
    { ParamIDs::parallelAmount, 25 },
    { ParamIDs::parallelRatio, 10 },
    { ParamIDs::parallelThresh, -35 },
    { ParamIDs::saturatorAmount, 15 },
    { ParamIDs::saturatorTone, 50 },
    { ParamIDs::saturatorAir, 30 },
    { ParamIDs::saturatorMix, 30 },
    { ParamIDs::stereoAmount, 100 },
    { ParamIDs::delayFeedback, 25 },
    { ParamIDs::delayFilter, 8000 },
    { ParamIDs::delayMix, 12 },
    { ParamIDs::delayLowCut, 200 },
    { ParamIDs::delayHighCut, 8000 },
    { ParamIDs::reverbSize, 0.45 },
    { ParamIDs::reverbDamping, 0.5 },
    { ParamIDs::reverbPredelay, 20 },
    { ParamIDs::reverbDecay, 1.8 },
    { ParamIDs::reverbWet, 12 },
    { ParamIDs::reverbDry, 100 },
    { ParamIDs::reverbLowCut, 150 },
    { ParamIDs::reverbHighCut, 8000 },
    { ParamIDs::limiterCeiling, -1 },
    { ParamIDs::limiterRelease, 50 },
    };

    // A setter writes a fixed group of parameters in the order its arguments are given; a
    // group that belongs to an optional module switches that module first.
    enum class Setter { none, eq, comp, sat, parallel, delay, gate, stereo, flanger, reverb, reverbOff, value, switchOn };

    // This caps both a setter's arguments and a group's writes; the comp setter uses all five.
    // Shorter setters leave their later args at zero and their later writes null, because both
    // arrays are value-initialised.
    static constexpr int kMaxSetterArgs = 5;

    // Holds one row per setter: an optional module switch to set first, then the parameters that
    // take the step's arguments, with writes[i] receiving args[i]. For example, setSat (30, 50,
    // 30) switches saturatorOn on, then writes 30, 50 and 30 to saturatorAmount, saturatorTone and
    // saturatorMix.
    struct SetterGroup
    {
        // Null for none, eq, comp and reverb; the baseline has already switched on the eq, comp
        // and reverb modules.
        const juce::String* switchFirst;
        // The state given to switchFirst. It is false only in the reverbOff row, which turns the
        // reverb off and writes nothing else.
        bool switchOn;
        // Filled from the front, with unused trailing entries left null. eq fills four entries,
        // comp five, sat, flanger and reverb three each, delay two, and parallel, gate and stereo
        // one each.
        std::array<const juce::String*, kMaxSetterArgs> writes;
    };

    // Indexed by Setter. The reverb group writes no switch: the baseline has switched it on.
    inline const SetterGroup setterGroups[] =
    {
        /* none      */ { nullptr, false, {} },
        /* eq        */ { nullptr, false, { &ParamIDs::lowCut, &ParamIDs::eq2Gain, &ParamIDs::eq4Gain, &ParamIDs::beautyAir } },
        /* comp      */ { nullptr, false, { &ParamIDs::compThreshold, &ParamIDs::compRatio, &ParamIDs::compAttack, &ParamIDs::compRelease, &ParamIDs::compMakeup } },
        /* sat       */ { &ParamIDs::saturatorOn, true, { &ParamIDs::saturatorAmount, &ParamIDs::saturatorTone, &ParamIDs::saturatorMix } },
        /* parallel  */ { &ParamIDs::parallelOn, true, { &ParamIDs::parallelAmount } },
        /* delay     */ { &ParamIDs::delayOn, true, { &ParamIDs::delayMix, &ParamIDs::delayFeedback } },
        /* gate      */ { &ParamIDs::gateOn, true, { &ParamIDs::gateThreshold } },
        /* stereo    */ { &ParamIDs::stereoOn, true, { &ParamIDs::stereoAmount } },
        /* flanger   */ { &ParamIDs::flangerOn, true, { &ParamIDs::flangerRate, &ParamIDs::flangerDepth, &ParamIDs::flangerMix } },
        /* reverb    */ { nullptr, false, { &ParamIDs::reverbSize, &ParamIDs::reverbWet, &ParamIDs::reverbDecay } },
        /* reverbOff */ { &ParamIDs::reverbOn, false, {} },
    };

    // A step is either a setter with a row in setterGroups, or value or switchOn. Those two Setter
    // values come after reverbOff, have no row there, and name their parameter through id instead.
    struct Step
    {
        // Defaults to none, so the unused slots of a preset's six are none steps: an aggregate
        // given fewer initialisers fills the rest from these defaults.
        Setter setter = Setter::none;
        // Argument i goes to the group's writes[i]. value keeps its number in args[0]; switchOn
        // and reverbOff carry no arguments.
        std::array<float, kMaxSetterArgs> args {};
        // Points at a ParamIDs string rather than a copy, and stays null for every setter step.
        const juce::String* id = nullptr;   // for a single value or switch write
    };

    // Writes lowCut, eq2Gain, eq4Gain and beautyAir, in that order, with no switch first. Preset
    // 0's setEq (80, -2, 2, 2) sets them to 80, -2, 2 and 2, and the 2 replaces the 0 that the
    // baseline wrote to beautyAir.
    constexpr Step setEq (double lowCut, double eq2Gain, double eq4Gain, double air)
    {
        // Each argument is cast because brace-initialising a float from a double parameter would
        // be a narrowing conversion; taking doubles lets the rows use plain literals such as 0.32.
        return { Setter::eq, { (float) lowCut, (float) eq2Gain, (float) eq4Gain, (float) air } };
    }

    // Overrides all five compressor values the baseline set (-18, 3, 10, 100, 0), so a comp step
    // fully replaces them; preset 42, for example, writes (-24, 8, 2, 45, 5.5).
    constexpr Step setComp (double threshold, double ratio, double attack, double release, double makeup)
    {
        return { Setter::comp, { (float) threshold, (float) ratio, (float) attack, (float) release, (float) makeup } };
    }

    // Switches saturatorOn on, which the baseline leaves off, then writes amount, tone and mix.
    // saturatorAir is not in the group and keeps the baseline's 30.
    constexpr Step setSat (double amount, double tone, double mix)        { return { Setter::sat, { (float) amount, (float) tone, (float) mix } }; }
    // Switches parallelOn on and writes only parallelAmount; parallelRatio 10 and parallelThresh
    // -35 stay at their baseline values.
    constexpr Step setParallel (double amount)                             { return { Setter::parallel, { (float) amount } }; }
    // Switches delayOn on, then writes mix and feedback, which processDelaySend divides by 100.
    // Preset 63's setDelay (30, 45) gives a wet gain of 0.30 and a feedback of 0.45, under its
    // 0.92 limit. The spacing of the echoes comes from delaySync, which neither the baseline nor
    // any step writes.
    constexpr Step setDelay (double mix, double feedback)                  { return { Setter::delay, { (float) mix, (float) feedback } }; }
    // Switches gateOn on and writes gateThreshold. The baseline turns the gate off but gives no
    // threshold, and only presets 50 to 54 and 95 to 99 use this step.
    constexpr Step setGate (double threshold)                              { return { Setter::gate, { (float) threshold } }; }
    // Switches stereoOn on and writes stereoAmount over the baseline's 100; the presets that use
    // it give values from 112 to 140.
    constexpr Step setStereo (double amount)                               { return { Setter::stereo, { (float) amount } }; }
    // Switches flangerOn on and writes rate, depth and mix. No baseline row names these three
    // flanger parameters, so only this step writes them.
    constexpr Step setFlanger (double rate, double depth, double mix)      { return { Setter::flanger, { (float) rate, (float) depth, (float) mix } }; }
    // Writes size, wet and decay only. Damping, predelay, dry and the reverb cuts keep the values
    // the baseline wrote, and the reverb stays on from the baseline switch.
    constexpr Step setReverb (double size, double wet, double decay)       { return { Setter::reverb, { (float) size, (float) wet, (float) decay } }; }
    // Carries no values. Its group switches reverbOn off, so presets 50, 51, 53 and 98, which use
    // it, undo the baseline's on.
    constexpr Step setReverbOff()                                          { return { Setter::reverbOff, {} }; }
    // Writes one parameter outside any group, with its number in args[0]. The lo-fi presets use it
    // for highCut, from 9000 down to 7500, which updateEq at 44.1 kHz uses as given, between its
    // 5000 Hz floor and its 20727 Hz ceiling. Preset 50 uses it to set limiterCeiling to -1.5 over
    // the baseline's -1.
    inline Step value (const juce::String& id, double v)                   { return { Setter::value, { (float) v }, &id }; }
    // Sets one switch on and writes no values; preset 44 uses it for dynEqOn, which the baseline
    // switches off.
    inline Step switchOn (const juce::String& id)                          { return { Setter::switchOn, {}, &id }; }

    // Gives room for six steps per preset; presets 36 and 45 use all six, and shorter rows end in
    // none steps.
    static constexpr int kMaxSteps = 6;

    // A display name and its steps; the matching sentence sits at the same index in descriptions.
    struct Preset
    {
        // Each name is the genre in capitals, a spaced dash, then the title, and the five names
        // that share a genre sit at consecutive indices, matching the i / 5 rule.
        const char* name;
        // In every row that has one, the reverb step comes last, except in preset 50, where the
        // limiter ceiling's value step follows setReverbOff.
        std::array<Step, kMaxSteps> steps;
    };

    // Index i belongs to genre i / 5. Steps run left to right after the baseline.
    inline const Preset presets[] =
    {
        /*  0 */ { "REGGAETON - Clasico PR", { setEq (80, -2, 2, 2), setComp (-20, 4, 8, 90, 2.5), setReverb (0.32, 10, 1.2) } },
        /*  1 */ { "REGGAETON - Perreo Duro", { setEq (95, -3, 2.5, 1), setComp (-22, 6, 4, 60, 3.5), setSat (30, 50, 30), setParallel (30), setReverb (0.26, 8, 0.9) } },
        /*  2 */ { "REGGAETON - Melodico Sad", { setEq (75, -2, 2, 2.5), setComp (-19, 3.5, 10, 110, 2), setDelay (14, 28), setReverb (0.5, 16, 2) } },
        /*  3 */ { "REGGAETON - Underground Dark", { setEq (100, -3.5, 1, -1), setComp (-23, 7, 3, 55, 4), setSat (40, 35, 40), setReverb (0.22, 6, 0.8) } },
        /*  4 */ { "REGGAETON - Fiesta Bright", { setEq (85, -2, 3, 4), setComp (-20, 4, 7, 85, 3), setSat (15, 65, 20), setStereo (120), setReverb (0.3, 10, 1.1) } },
        /*  5 */ { "RAP - Boom Bap Clasico", { setEq (90, -2.5, 2.8, 1.2), setComp (-22, 5, 5, 70, 3), setSat (20, 55, 35) } },
        /*  6 */ { "RAP - Calle Agresivo", { setEq (110, -3.5, 3.2, 0.8), setComp (-24, 8, 2, 55, 4.5), setSat (40, 65, 45), setParallel (35) } },
        /*  7 */ { "RAP - Melodico Flow", { setEq (80, -1.5, 1.8, 2.8), setComp (-19, 3, 12, 120, 2), setReverb (0.42, 13, 1.6) } },
        /*  8 */ { "RAP - Freestyle Live", { setEq (85, -2, 2, 1.5), setComp (-18, 3.5, 6, 80, 2), setReverb (0.2, 6, 0.8) } },
        /*  9 */ { "RAP - Storytelling Claro", { setEq (75, -1.5, 2.2, 2.2), setComp (-17, 3, 10, 110, 1.5), setReverb (0.35, 11, 1.3) } },
        /* 10 */ { "TRAP - Dark Lead", { setEq (105, -3, 2, 1), setComp (-22, 6, 3, 60, 4), setSat (25, 55, 40), setDelay (13, 22), setReverb (0.28, 7, 1) } },
        /* 11 */ { "TRAP - Latin Heavy", { setEq (115, -3.5, 1.5, 0), setComp (-23, 7, 3, 55, 4.5), setSat (35, 45, 45), setParallel (30), setReverb (0.26, 7, 0.9) } },
        /* 12 */ { "TRAP - Melodic Cloud", { setEq (90, -2, 1.5, 4), setComp (-19, 4, 8, 90, 2), setDelay (10, 25), setReverb (0.4, 12, 1.6) } },
        /* 13 */ { "TRAP - Emo Trap", { setEq (80, -1.5, 1.8, 2.5), setComp (-18, 3, 12, 130, 1.5), setDelay (18, 30), setReverb (0.5, 17, 2.2) } },
        /* 14 */ { "TRAP - Trap Soul", { setEq (85, -2, 2, 3), setComp (-19, 3.5, 8, 100, 2.5), setSat (18, 60, 25), setParallel (25), setReverb (0.35, 12, 1.5) } },
        /* 15 */ { "R&B - Smooth Clasico", { setEq (70, -1, 1, 2.5), setComp (-17, 2.5, 18, 150, 1), setStereo (112), setReverb (0.58, 20, 2.4) } },
        /* 16 */ { "R&B - Alternative", { setEq (75, -1.5, 1.5, 1.5), setComp (-18, 3, 10, 100, 1.5), setSat (12, 50, 20), setReverb (0.4, 13, 1.5) } },
        /* 17 */ { "R&B - Neo Soul", { setEq (65, -0.5, 1, 1.8), setComp (-18, 3, 15, 130, 1.5), setReverb (0.4, 11, 1.5) } },
        /* 18 */ { "R&B - Bedroom Intimo", { setEq (70, -1, 1, 1), setComp (-14, 2, 15, 140, 0.5), setReverb (0.25, 6, 1) } },
        /* 19 */ { "R&B - Gospel Runs", { setEq (75, -1.5, 2, 2), setComp (-16, 2.2, 4, 70, 1), setReverb (0.45, 14, 1.8) } },
        /* 20 */ { "POP - Radio Bright", { setEq (90, -2, 2.8, 4), setComp (-20, 4, 8, 85, 3), setSat (10, 65, 20), setReverb (0.3, 10, 1.2) } },
        /* 21 */ { "POP - Anthemic", { setEq (95, -2.5, 3, 3), setComp (-22, 5, 5, 70, 4), setParallel (30), setSat (15, 60, 25), setReverb (0.32, 9, 1.2) } },
        /* 22 */ { "POP - Indie Pop", { setEq (80, -1.5, 2, 2.5), setComp (-18, 3, 10, 100, 1.5), setSat (10, 55, 18), setReverb (0.35, 11, 1.4) } },
        /* 23 */ { "POP - Dance Pop", { setEq (90, -2, 2.5, 3.5), setComp (-20, 4.5, 6, 70, 2.5), setStereo (130), setDelay (12, 20), setReverb (0.3, 10, 1.2) } },
        /* 24 */ { "POP - Acoustic Pop", { setEq (75, -1, 1.8, 2), setComp (-17, 2.8, 12, 120, 1.5), setReverb (0.4, 13, 1.6) } },
        /* 25 */ { "AFROBEAT - Clean Clasico", { setEq (80, -1.5, 1.8, 2.2), setComp (-18, 3, 10, 110, 1.5), setDelay (8, 15), setReverb (0.34, 9, 1.3) } },
        /* 26 */ { "AFROBEAT - Warm", { setEq (70, 0.5, 1.2, 1.2), setComp (-17, 2.5, 14, 135, 1), setSat (12, 40, 25), setReverb (0.46, 13, 1.8) } },
        /* 27 */ { "AFROBEAT - Amapiano", { setEq (65, 0.5, 1.5, 1.5), setComp (-16, 2.2, 16, 140, 1), setReverb (0.5, 15, 2) } },
        /* 28 */ { "AFROBEAT - Afro Pop", { setEq (85, -1.5, 2.5, 3), setComp (-19, 3.5, 8, 95, 2), setSat (10, 55, 20), setReverb (0.32, 10, 1.3) } },
        /* 29 */ { "AFROBEAT - Afro Trap", { setEq (100, -2.5, 1.5, 0.5), setComp (-21, 5, 5, 70, 3), setSat (28, 50, 35), setReverb (0.28, 8, 1) } },
        /* 30 */ { "BALADA - Intima", { setEq (70, -1, 1.5, 2.5), setComp (-16, 2.5, 18, 170, 1), setDelay (7, 12), setReverb (0.72, 23, 2.8) } },
        /* 31 */ { "BALADA - Piano Desnudo", { setEq (65, -0.5, 1, 1.5), setComp (-14, 2, 20, 180, 0.5), setReverb (0.6, 18, 2.4) } },
        /* 32 */ { "BALADA - Orquestal", { setEq (70, -1, 1.5, 2), setComp (-15, 2.2, 20, 180, 1), setReverb (0.8, 26, 3.2) } },
        /* 33 */ { "BALADA - Pop Romantica", { setEq (75, -1.2, 2, 2.5), setComp (-17, 2.8, 14, 140, 1.5), setReverb (0.55, 17, 2.2) } },
        /* 34 */ { "BALADA - Ranchera", { setEq (80, -1, 2, 1.5), setComp (-16, 2.2, 16, 150, 1), setReverb (0.4, 12, 1.6) } },
        /* 35 */ { "ROCK - Clasico Potente", { setEq (105, -2, 3.2, 1.5), setComp (-21, 5, 5, 80, 4), setParallel (32), setSat (30, 65, 35), setReverb (0.36, 10, 1.3) } },
        /* 36 */ { "ROCK - Alternativo", { setEq (95, -2, 2.8, 2), setComp (-20, 4.5, 7, 90, 3), setParallel (28), setSat (20, 55, 30), setDelay (10, 18), setReverb (0.4, 13, 1.6) } },
        /* 37 */ { "ROCK - Punk Energia", { setEq (110, -3, 2, 1), setComp (-23, 7, 3, 55, 4), setSat (25, 50, 35), setReverb (0.22, 6, 0.8) } },
        /* 38 */ { "ROCK - Indie Rock", { setEq (85, -1.8, 2, 2), setComp (-19, 3.5, 10, 110, 2), setSat (15, 50, 25), setReverb (0.38, 12, 1.5) } },
        /* 39 */ { "ROCK - Stadium Anthem", { setEq (100, -2.2, 3, 2.5), setComp (-21, 5, 6, 80, 3.5), setParallel (35), setDelay (14, 20), setReverb (0.45, 15, 1.9) } },
        /* 40 */ { "METAL - Agresivo", { setEq (120, -3, 4, 1), setComp (-23, 8, 2, 50, 5), setSat (55, 70, 55), setReverb (0.25, 6, 0.9) } },
        /* 41 */ { "METAL - Metalcore Clean", { setEq (110, -2.8, 3.5, 1.5), setComp (-22, 7, 3, 55, 4.5), setSat (40, 60, 45), setReverb (0.28, 7, 1) } },
        /* 42 */ { "METAL - Nu Metal", { setEq (125, -3.5, 2, 0), setComp (-24, 8, 2, 45, 5.5), setSat (60, 50, 50), setReverb (0.2, 5, 0.8) } },
        /* 43 */ { "METAL - Power Metal", { setEq (100, -2, 4, 3), setComp (-21, 6, 4, 65, 4), setSat (35, 65, 40), setReverb (0.4, 13, 1.6) } },
        /* 44 */ { "METAL - Screamo Support", { setEq (115, -3, 3, 0.5), setComp (-22, 6, 4, 60, 4), setSat (45, 55, 45), switchOn (ParamIDs::dynEqOn), setReverb (0.3, 8, 1.1) } },
        /* 45 */ { "LO-FI - Bedroom", { setEq (110, -1, 0.5, -2), value (ParamIDs::highCut, 9000), setComp (-18, 3, 12, 110, 2), setSat (45, 20, 60), setFlanger (0.15, 12, 10), setReverb (0.3, 9, 1.2) } },
        /* 46 */ { "LO-FI - Chillhop", { setEq (90, -1.5, 0.5, -1), value (ParamIDs::highCut, 8500), setComp (-17, 2.5, 14, 120, 1.5), setSat (35, 25, 50), setFlanger (0.1, 10, 8), setReverb (0.35, 10, 1.3) } },
        /* 47 */ { "LO-FI - Jazzhop", { setEq (85, -1, 1, -1.5), value (ParamIDs::highCut, 8000), setComp (-16, 2.2, 16, 130, 1), setSat (30, 30, 45), setReverb (0.4, 12, 1.5) } },
        /* 48 */ { "LO-FI - Vintage Tape", { setEq (100, -1.5, 0, -3), value (ParamIDs::highCut, 7500), setComp (-18, 3, 10, 100, 2), setSat (55, 20, 65), setFlanger (0.08, 15, 12), setReverb (0.25, 7, 1) } },
        /* 49 */ { "LO-FI - Lo-Fi Rap", { setEq (95, -2, 1, -1), value (ParamIDs::highCut, 8500), setComp (-19, 3.5, 8, 90, 2.5), setSat (40, 30, 55), setReverb (0.28, 8, 1.1) } },
        /* 50 */ { "PODCAST - Voz Limpia", { setGate (-45), setEq (85, -1.5, 1.5, 0.5), setComp (-24, 6, 4, 70, 5), setReverbOff(), value (ParamIDs::limiterCeiling, -1.5) } },
        /* 51 */ { "PODCAST - Broadcast Radio", { setGate (-40), setEq (90, -2, 2, 1), setComp (-22, 5, 6, 65, 4), setReverbOff() } },
        /* 52 */ { "PODCAST - Entrevista Dual", { setGate (-42), setEq (80, -1.5, 1.5, 0.5), setComp (-20, 4, 8, 80, 3), setReverb (0.15, 4, 0.8) } },
        /* 53 */ { "PODCAST - Audiolibro", { setGate (-48), setEq (75, -1, 1, 0.5), setComp (-18, 2.5, 15, 120, 1.5), setReverbOff() } },
        /* 54 */ { "PODCAST - ASMR Susurro", { setGate (-55), setEq (60, 0, 0.5, 1), setComp (-14, 1.8, 20, 150, 0.5), setReverb (0.2, 5, 1) } },
        /* 55 */ { "ELECTRONIC - EDM Festival", { setEq (95, -2, 3, 4), setComp (-21, 5, 6, 70, 3.5), setStereo (140), setDelay (14, 22), setReverb (0.3, 10, 1.2) } },
        /* 56 */ { "ELECTRONIC - House Vocal", { setEq (90, -2, 2.5, 3), setComp (-20, 4.5, 7, 80, 3), setSat (12, 60, 20), setDelay (12, 20), setReverb (0.32, 10, 1.3) } },
        /* 57 */ { "ELECTRONIC - Synthwave", { setEq (80, -1.5, 1.5, 2), setComp (-19, 3.5, 10, 100, 2), setFlanger (0.2, 15, 15), setReverb (0.5, 16, 2) } },
        /* 58 */ { "ELECTRONIC - Future Bass", { setEq (95, -2.2, 3, 3.5), setComp (-20, 4.5, 6, 75, 3), setStereo (135), setReverb (0.35, 12, 1.4) } },
        /* 59 */ { "ELECTRONIC - Techno Robotic", { setEq (100, -2.5, 1.5, 0), setComp (-22, 6, 3, 55, 4), setFlanger (0.3, 20, 20), setReverb (0.2, 6, 0.9) } },
        /* 60 */ { "REGGAE - Roots Clasico", { setEq (75, -1, 1.5, 2), setComp (-17, 2.5, 14, 130, 1.5), setReverb (0.42, 13, 1.7) } },
        /* 61 */ { "REGGAE - Dancehall", { setEq (90, -2, 2, 2.5), setComp (-19, 3.5, 8, 90, 2.5), setDelay (10, 18), setReverb (0.3, 9, 1.2) } },
        /* 62 */ { "REGGAE - Lovers Rock", { setEq (70, -0.8, 1.5, 1.8), setComp (-16, 2.2, 16, 140, 1), setReverb (0.5, 15, 2) } },
        /* 63 */ { "REGGAE - Dub Espacial", { setEq (80, -1.5, 1, 1), setComp (-18, 3, 10, 100, 2), setDelay (30, 45), setReverb (0.6, 20, 2.5) } },
        /* 64 */ { "REGGAE - Ska Energia", { setEq (95, -2, 2.5, 2.5), setComp (-20, 4, 6, 75, 2.5), setReverb (0.25, 7, 1) } },
        /* 65 */ { "JAZZ - Acustico Clasico", { setEq (65, -0.5, 1, 1.5), setComp (-15, 2, 18, 150, 1), setReverb (0.4, 12, 1.5) } },
        /* 66 */ { "JAZZ - Vocal Standard", { setEq (70, -0.8, 1.5, 2), setComp (-16, 2.2, 16, 140, 1), setReverb (0.38, 11, 1.4) } },
        /* 67 */ { "JAZZ - Bossa Nova", { setEq (65, -0.5, 1.2, 1.8), setComp (-14, 2, 18, 150, 0.5), setReverb (0.35, 10, 1.3) } },
        /* 68 */ { "JAZZ - Big Band", { setEq (85, -1.5, 2, 2), setComp (-18, 3, 10, 110, 2), setReverb (0.4, 13, 1.6) } },
        /* 69 */ { "JAZZ - Lounge Nocturno", { setEq (70, -0.8, 1, 1.5), setComp (-15, 2, 16, 140, 1), setReverb (0.45, 14, 1.8) } },
        /* 70 */ { "FOLK - Acustico Clasico", { setEq (75, -1, 1.5, 2), setComp (-16, 2.2, 16, 140, 1), setReverb (0.35, 10, 1.4) } },
        /* 71 */ { "FOLK - Bluegrass", { setEq (80, -1, 1.8, 2.2), setComp (-16, 2, 18, 150, 1), setReverb (0.3, 9, 1.2) } },
        /* 72 */ { "FOLK - Singer-Songwriter", { setEq (70, -0.8, 1.5, 1.8), setComp (-15, 2, 18, 150, 0.8), setReverb (0.32, 10, 1.3) } },
        /* 73 */ { "FOLK - Americana", { setEq (75, -1, 1.6, 2), setComp (-16, 2.2, 15, 140, 1), setReverb (0.38, 11, 1.5) } },
        /* 74 */ { "FOLK - Campfire Intimo", { setEq (65, -0.5, 1, 1), setComp (-13, 1.8, 20, 160, 0.5), setReverb (0.25, 7, 1) } },
        /* 75 */ { "GOSPEL - Coro Amplio", { setEq (80, -1.5, 2, 2.5), setComp (-18, 3, 10, 110, 2), setStereo (140), setReverb (0.6, 20, 2.5) } },
        /* 76 */ { "GOSPEL - Solista Potente", { setEq (90, -2, 2.8, 2.5), setComp (-20, 4, 7, 90, 3), setParallel (28), setReverb (0.5, 16, 2) } },
        /* 77 */ { "GOSPEL - Iglesia Intima", { setEq (70, -1, 1.5, 1.8), setComp (-16, 2.2, 16, 140, 1), setReverb (0.55, 17, 2.2) } },
        /* 78 */ { "GOSPEL - Contemporaneo", { setEq (85, -1.8, 2.2, 2.8), setComp (-19, 3.5, 8, 95, 2.5), setSat (10, 55, 18), setReverb (0.4, 13, 1.6) } },
        /* 79 */ { "GOSPEL - Adoracion Suave", { setEq (70, -1, 1.2, 1.5), setComp (-15, 2, 18, 150, 1), setReverb (0.6, 19, 2.4) } },
        /* 80 */ { "COUNTRY - Clasico", { setEq (80, -1.2, 1.8, 2), setComp (-17, 2.5, 14, 130, 1.5), setReverb (0.32, 10, 1.3) } },
        /* 81 */ { "COUNTRY - Pop Country", { setEq (85, -1.5, 2.2, 2.5), setComp (-18, 3, 10, 110, 2), setReverb (0.35, 11, 1.4) } },
        /* 82 */ { "COUNTRY - Outlaw", { setEq (90, -2, 1.8, 1), setComp (-19, 3.5, 8, 95, 2.5), setSat (20, 45, 30), setReverb (0.28, 8, 1.1) } },
        /* 83 */ { "COUNTRY - Bluegrass Moderno", { setEq (80, -1, 2, 2.2), setComp (-17, 2.2, 15, 135, 1.5), setReverb (0.3, 9, 1.2) } },
        /* 84 */ { "COUNTRY - Balada Country", { setEq (70, -1, 1.5, 1.8), setComp (-16, 2.2, 16, 140, 1), setReverb (0.5, 15, 2) } },
        /* 85 */ { "K-POP - Idol Bright", { setEq (90, -2, 3, 4), setComp (-20, 4.5, 6, 75, 3), setStereo (130), setDelay (12, 18), setReverb (0.3, 10, 1.2) } },
        /* 86 */ { "K-POP - Ballad Emotivo", { setEq (70, -1, 1.8, 2.5), setComp (-17, 2.5, 14, 130, 1.5), setReverb (0.55, 17, 2.2) } },
        /* 87 */ { "K-POP - Dance Punchy", { setEq (95, -2.2, 2.8, 3), setComp (-21, 5, 5, 70, 3.5), setParallel (28), setStereo (125), setReverb (0.28, 8, 1.1) } },
        /* 88 */ { "K-POP - R&B Fusion", { setEq (75, -1.5, 2, 2.5), setComp (-18, 3, 10, 100, 2), setSat (12, 55, 20), setReverb (0.4, 12, 1.5) } },
        /* 89 */ { "K-POP - Rap Line", { setEq (90, -2, 2, 1.5), setComp (-19, 4, 6, 80, 2.5), setReverb (0.25, 7, 1) } },
        /* 90 */ { "INDIE - Alternative Organico", { setEq (80, -1.5, 1.8, 2), setComp (-18, 3, 10, 110, 1.5), setSat (12, 50, 20), setReverb (0.38, 12, 1.5) } },
        /* 91 */ { "INDIE - Dream Pop", { setEq (70, -1, 1.5, 2.5), setComp (-16, 2.2, 16, 140, 1), setFlanger (0.12, 10, 10), setReverb (0.6, 19, 2.4) } },
        /* 92 */ { "INDIE - Garage Rock", { setEq (100, -2.5, 2, 1), setComp (-21, 5, 5, 70, 3.5), setSat (30, 50, 35), setReverb (0.25, 7, 1) } },
        /* 93 */ { "INDIE - Synth Indie", { setEq (85, -1.8, 2, 2.2), setComp (-18, 3.2, 10, 100, 2), setFlanger (0.15, 12, 12), setReverb (0.4, 13, 1.6) } },
        /* 94 */ { "INDIE - Acoustic Bedroom", { setEq (70, -0.8, 1.5, 1.5), setComp (-15, 2, 18, 150, 0.8), setReverb (0.3, 9, 1.2) } },
        /* 95 */ { "INTIMO - Spoken Word", { setGate (-45), setEq (75, -1, 1.5, 1), setComp (-17, 2.5, 14, 130, 1.5), setReverb (0.3, 9, 1.2) } },
        /* 96 */ { "INTIMO - ASMR Susurro Profundo", { setGate (-55), setEq (60, 0, 0.5, 0.5), setComp (-13, 1.6, 20, 160, 0.3), setReverb (0.2, 5, 1) } },
        /* 97 */ { "INTIMO - Meditacion Voz", { setGate (-50), setEq (65, 0, 0.8, 1), setComp (-14, 1.8, 18, 150, 0.5), setReverb (0.5, 15, 2) } },
        /* 98 */ { "INTIMO - Audiolibro Calido", { setGate (-48), setEq (70, -0.5, 1, 0.5), setComp (-16, 2, 16, 140, 1), setReverbOff() } },
        /* 99 */ { "INTIMO - Confesional Cercano", { setGate (-46), setEq (70, -0.8, 1.2, 1), setComp (-15, 2, 18, 150, 0.8), setReverb (0.25, 7, 1) } },
    };

    // One sentence per preset, same index order: title, colon, the character of the sound.
    inline const char* const descriptions[] =
    {
        /*  0 */ "Reggaeton clasico: voz frontal, controlada y con presencia.",
        /*  1 */ "Perreo duro: compresion agresiva, saturacion y paralelo para una voz que empuja.",
        /*  2 */ "Melodico sad: compresion suave, delay y reverb amplia para una voz emotiva.",
        /*  3 */ "Underground dark: voz oscura y densa, saturacion grave y espacio corto.",
        /*  4 */ "Fiesta bright: voz brillante y abierta, con aire y estereo ampliado.",
        /*  5 */ "Boom bap clasico: voz seca y calida, casi sin espacio (informado por 'Mezcla de rap').",
        /*  6 */ "Calle agresivo: ataque rapido, compresion y saturacion fuertes.",
        /*  7 */ "Melodico flow: compresion suave, aire brillante y reverb media.",
        /*  8 */ "Freestyle live: voz natural y directa, compresion moderada y sala corta.",
        /*  9 */ "Storytelling claro: voz inteligible, dinamica natural y espacio discreto.",
        /* 10 */ "Dark lead: voz oscura y comprimida, saturacion y delay discreto.",
        /* 11 */ "Latin heavy: compresion fuerte, saturacion y paralelo para una voz pesada.",
        /* 12 */ "Melodic cloud: voz aireada y suave, con delay y reverb envolvente.",
        /* 13 */ "Emo trap: dinamica suave, delay marcado y reverb larga y emotiva.",
        /* 14 */ "Trap soul: voz calida, saturacion ligera y compresion paralela.",
        /* 15 */ "R&B smooth: compresion suave, estereo amplio y reverb larga y sedosa.",
        /* 16 */ "R&B alternative: voz moderna con saturacion sutil y reverb media.",
        /* 17 */ "Neo soul: voz calida y con cuerpo, dinamica natural y reverb media.",
        /* 18 */ "Bedroom intimo: compresion minima, voz cercana y poco espacio.",
        /* 19 */ "Gospel runs: ataque rapido para seguir los melismas, reverb media.",
        /* 20 */ "Radio bright: voz brillante y presente, compresion firme, lista para radio.",
        /* 21 */ "Pop anthemic: voz grande y potente, compresion paralela y saturacion.",
        /* 22 */ "Indie pop: voz natural con saturacion sutil y reverb media.",
        /* 23 */ "Dance pop: voz brillante, estereo amplio y delay ritmico.",
        /* 24 */ "Acoustic pop: voz organica y abierta, compresion suave.",
        /* 25 */ "Afrobeat clean: voz limpia y clara, delay corto y reverb discreta.",
        /* 26 */ "Afrobeat warm: voz calida con cuerpo, saturacion suave y reverb media.",
        /* 27 */ "Amapiano: voz relajada y suave, compresion ligera y reverb amplia.",
        /* 28 */ "Afro pop: voz brillante y presente, saturacion ligera.",
        /* 29 */ "Afro trap: voz comprimida y densa, saturacion marcada y espacio corto.",
        /* 30 */ "Balada intima: dinamica abierta, delay sutil y reverb larga.",
        /* 31 */ "Piano desnudo: extremadamente limpio, casi sin compresion.",
        /* 32 */ "Balada orquestal: sala enorme y larga, compresion suave para una voz epica.",
        /* 33 */ "Pop romantica: voz suave y clara, con reverb amplia.",
        /* 34 */ "Ranchera: voz abierta y potente, dinamica natural y reverb media.",
        /* 35 */ "Rock clasico potente: compresion firme, paralelo y saturacion para empujar la voz.",
        /* 36 */ "Rock alternativo: voz con grano, compresion paralela, delay y reverb media.",
        /* 37 */ "Punk energia: voz cruda y agresiva, compresion rapida y espacio corto.",
        /* 38 */ "Indie rock: voz natural con algo de saturacion y reverb media.",
        /* 39 */ "Stadium anthem: voz enorme, compresion paralela, delay y reverb de estadio.",
        /* 40 */ "Metal agresivo: compresion extrema y saturacion fuerte, espacio minimo.",
        /* 41 */ "Metalcore clean: voz limpia pero firme, compresion fuerte y saturacion media.",
        /* 42 */ "Nu metal: saturacion muy fuerte y compresion maxima, voz seca.",
        /* 43 */ "Power metal: voz brillante y potente, saturacion y reverb media.",
        /* 44 */ "Screamo support: Dynamic EQ activo para controlar asperezas.",
        /* 45 */ "Lo-fi bedroom: filtro, saturacion y modulacion.",
        /* 46 */ "Chillhop: voz suave y filtrada, saturacion calida y modulacion lenta.",
        /* 47 */ "Jazzhop: voz filtrada y calida, compresion ligera y reverb media.",
        /* 48 */ "Vintage tape: saturacion fuerte, filtro bajo, flanger lento.",
        /* 49 */ "Lo-fi rap: voz filtrada y saturada, compresion firme, sin modulacion.",
        /* 50 */ "Podcast clean: gate, de-esser, compresion estable, sin reverb.",
        /* 51 */ "Broadcast radio: gate, compresion firme y voz presente, sin reverb.",
        /* 52 */ "Entrevista dual: gate y compresion media, apenas una sala corta.",
        /* 53 */ "Audiolibro: dinamica muy controlada, minima coloracion, sin reverb.",
        /* 54 */ "ASMR susurro: gate suave, compresion minima y detalle muy cercano.",
        /* 55 */ "EDM festival: voz brillante, estereo muy amplio y delay ritmico.",
        /* 56 */ "House vocal: voz brillante con saturacion ligera, delay y sala corta.",
        /* 57 */ "Synthwave: flanger retro y reverb amplia, compresion moderada.",
        /* 58 */ "Future bass: voz brillante y ancha, estereo amplio y compresion firme.",
        /* 59 */ "Techno robotic: flanger marcado y compresion fuerte, voz metalica y seca.",
        /* 60 */ "Roots clasico: voz calida y natural, reverb media.",
        /* 61 */ "Dancehall: voz presente y ritmica, delay corto y reverb discreta.",
        /* 62 */ "Lovers rock: voz suave y romantica, reverb amplia.",
        /* 63 */ "Dub espacial: delay largo y repetitivo, mucho espacio.",
        /* 64 */ "Ska energia: voz brillante y energica, espacio corto.",
        /* 65 */ "Jazz acustico: compresion minima, voz natural y reverb de sala.",
        /* 66 */ "Vocal standard: voz clara y suave, dinamica abierta y reverb media.",
        /* 67 */ "Bossa nova: voz suave y cercana, compresion minima.",
        /* 68 */ "Big band: voz presente que atraviesa la banda, reverb media.",
        /* 69 */ "Lounge nocturno: voz suave y aterciopelada, reverb larga.",
        /* 70 */ "Folk acustico: voz natural y organica, compresion ligera.",
        /* 71 */ "Bluegrass: voz abierta y brillante, dinamica natural, sala corta.",
        /* 72 */ "Singer-songwriter: voz honesta y cercana, compresion minima.",
        /* 73 */ "Americana: voz calida y natural, reverb media.",
        /* 74 */ "Campfire intimo: voz muy cercana, compresion minima y poco espacio.",
        /* 75 */ "Coro amplio: estereo muy ancho y reverb grande para voces de coro.",
        /* 76 */ "Solista potente: compresion paralela y reverb amplia para una voz poderosa.",
        /* 77 */ "Iglesia intima: compresion suave y reverb de iglesia.",
        /* 78 */ "Gospel contemporaneo: voz moderna y presente, saturacion ligera.",
        /* 79 */ "Adoracion suave: dinamica abierta y reverb larga y envolvente.",
        /* 80 */ "Country clasico: voz natural y clara, sala corta.",
        /* 81 */ "Pop country: voz brillante y pulida, compresion media.",
        /* 82 */ "Outlaw: voz ruda con saturacion y poco brillo.",
        /* 83 */ "Bluegrass moderno: voz clara y abierta, compresion ligera y sala corta.",
        /* 84 */ "Balada country: voz suave y emotiva, reverb amplia.",
        /* 85 */ "Idol bright: voz muy brillante, estereo amplio y delay.",
        /* 86 */ "Ballad emotivo: voz suave y clara, reverb larga.",
        /* 87 */ "Dance punchy: compresion paralela y estereo ancho, voz con pegada.",
        /* 88 */ "R&B fusion: voz suave con saturacion ligera y reverb media.",
        /* 89 */ "Rap line: voz seca y firme, compresion media y espacio corto.",
        /* 90 */ "Alternative organico: voz natural, saturacion sutil y reverb media.",
        /* 91 */ "Dream pop: modulacion suave y reverb larga, voz eterea.",
        /* 92 */ "Garage rock: voz cruda y saturada, compresion firme, espacio corto.",
        /* 93 */ "Synth indie: flanger suave y reverb media sobre una voz clara.",
        /* 94 */ "Acoustic bedroom: voz cercana y natural, compresion minima.",
        /* 95 */ "Spoken word: gate, voz clara y cercana, reverb corta.",
        /* 96 */ "ASMR susurro profundo: gate suave, compresion minima y detalle intimo.",
        /* 97 */ "Meditacion voz: voz calma y suave, reverb amplia.",
        /* 98 */ "Audiolibro calido: dinamica controlada, sin reverb.",
        /* 99 */ "Confesional cercano: intimo, natural, espacio minimo.",
    };
}
