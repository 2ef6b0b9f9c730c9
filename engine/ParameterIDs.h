/*
 * Gives every parameter of the processor one identifier object, declared inline so that every file
 * including this header refers to the same String rather than a private copy. The parameter layout
 * builds each parameter from a reference to one of these objects. Other code, such as the
 * gain-ramp reset in Preparation.cpp, passes the same objects back, so each text is written once.
 * The pointer arrays at the end let per-band code pick an identifier by band number.
 */
#pragma once

#include <juce_core/juce_core.h>

// Every parameter identifier as one shared text constant. The engine reads parameters
// by these every block: reusing one String keeps the audio thread from building a
// new String (and allocating) per read.
namespace ParamIDs
{
    // The fifteen constants from here to limiterOn name on/off switches, one per processing
    // section, and the layout makes each an AudioParameterBool. The quoted text, not the C++ name,
    // becomes each parameter's ID, and saved states and presets find parameters by it. Changing
    // the text of an existing constant therefore stops older sessions from restoring that setting,
    // while renaming the C++ name is harmless.
    inline const juce::String gateOn { "GATE_ON" };
    inline const juce::String beautyOn { "BEAUTY_ON" };
    inline const juce::String eqOn { "EQ_ON" };
    inline const juce::String dynEqOn { "DYN_EQ_ON" };
    inline const juce::String deEsserOn { "DE_ESSER_ON" };
    inline const juce::String compOn { "COMP_ON" };
    inline const juce::String comp2On { "COMP2_ON" };
    inline const juce::String comp3On { "COMP3_ON" };
    inline const juce::String parallelOn { "PARALLEL_ON" };
    inline const juce::String saturatorOn { "SATURATOR_ON" };
    inline const juce::String stereoOn { "STEREO_ON" };
    inline const juce::String delayOn { "DELAY_ON" };
    inline const juce::String reverbOn { "REVERB_ON" };
    inline const juce::String flangerOn { "FLANGER_ON" };
    inline const juce::String limiterOn { "LIMITER_ON" };
    // Input and Output are read as decibels and Mix as a percentage: resetChainState turns Input
    // and Output into linear gains and divides Mix by 100 to seed the ramps.
    inline const juce::String input { "INPUT" };
    inline const juce::String output { "OUTPUT" };
    inline const juce::String mix { "MIX" };
    inline const juce::String gateThreshold { "GATE_THRESHOLD" };
    inline const juce::String gateAttack { "GATE_ATTACK" };
    inline const juce::String gateRelease { "GATE_RELEASE" };
    inline const juce::String beautyBody { "BEAUTY_BODY" };
    inline const juce::String beautyWarmth { "BEAUTY_WARMTH" };
    inline const juce::String beautyPresence { "BEAUTY_PRESENCE" };
    inline const juce::String beautyClarity { "BEAUTY_CLARITY" };
    inline const juce::String beautyAir { "BEAUTY_AIR" };
    // Six parametric bands, each with a frequency, gain and Q. Band n's three constants are also
    // reachable as eqFreq[n-1], eqGain[n-1] and eqQ[n-1].
    inline const juce::String eq1Freq { "EQ1_FREQ" };
    inline const juce::String eq1Gain { "EQ1_GAIN" };
    inline const juce::String eq1Q { "EQ1_Q" };
    inline const juce::String eq2Freq { "EQ2_FREQ" };
    inline const juce::String eq2Gain { "EQ2_GAIN" };
    inline const juce::String eq2Q { "EQ2_Q" };
    inline const juce::String eq3Freq { "EQ3_FREQ" };
    inline const juce::String eq3Gain { "EQ3_GAIN" };
    inline const juce::String eq3Q { "EQ3_Q" };
    inline const juce::String eq4Freq { "EQ4_FREQ" };
    inline const juce::String eq4Gain { "EQ4_GAIN" };
    inline const juce::String eq4Q { "EQ4_Q" };
    inline const juce::String eq5Freq { "EQ5_FREQ" };
    inline const juce::String eq5Gain { "EQ5_GAIN" };
    inline const juce::String eq5Q { "EQ5_Q" };
    inline const juce::String eq6Freq { "EQ6_FREQ" };
    inline const juce::String eq6Gain { "EQ6_GAIN" };
    inline const juce::String eq6Q { "EQ6_Q" };
    // Low Cut and High Cut stand apart from the six bands and have no entries in the band arrays.
    inline const juce::String lowCut { "LOW_CUT" };
    inline const juce::String highCut { "HIGH_CUT" };
    // Four dynamic bands of frequency, threshold and ratio, likewise reachable through dynEqFreq,
    // dynEqThresh and dynEqRatio at index n-1.
    inline const juce::String dynEq1Freq { "DYN_EQ1_FREQ" };
    inline const juce::String dynEq1Thresh { "DYN_EQ1_THRESH" };
    inline const juce::String dynEq1Ratio { "DYN_EQ1_RATIO" };
    inline const juce::String dynEq2Freq { "DYN_EQ2_FREQ" };
    inline const juce::String dynEq2Thresh { "DYN_EQ2_THRESH" };
    inline const juce::String dynEq2Ratio { "DYN_EQ2_RATIO" };
    inline const juce::String dynEq3Freq { "DYN_EQ3_FREQ" };
    inline const juce::String dynEq3Thresh { "DYN_EQ3_THRESH" };
    inline const juce::String dynEq3Ratio { "DYN_EQ3_RATIO" };
    inline const juce::String dynEq4Freq { "DYN_EQ4_FREQ" };
    inline const juce::String dynEq4Thresh { "DYN_EQ4_THRESH" };
    inline const juce::String dynEq4Ratio { "DYN_EQ4_RATIO" };
    inline const juce::String deEsserFreq { "DE_ESSER_FREQ" };
    inline const juce::String deEsserRange { "DE_ESSER_RANGE" };
    inline const juce::String deEsserThresh { "DE_ESSER_THRESH" };
    inline const juce::String compThreshold { "COMP_THRESHOLD" };
    inline const juce::String compRatio { "COMP_RATIO" };
    inline const juce::String compAttack { "COMP_ATTACK" };
    inline const juce::String compRelease { "COMP_RELEASE" };
    inline const juce::String compMakeup { "COMP_MAKEUP" };
    inline const juce::String comp2Threshold { "COMP2_THRESHOLD" };
    inline const juce::String comp2Ratio { "COMP2_RATIO" };
    inline const juce::String comp2Attack { "COMP2_ATTACK" };
    inline const juce::String comp2Release { "COMP2_RELEASE" };
    inline const juce::String comp2Makeup { "COMP2_MAKEUP" };
    inline const juce::String comp3Threshold { "COMP3_THRESHOLD" };
    inline const juce::String comp3Ratio { "COMP3_RATIO" };
    inline const juce::String comp3Attack { "COMP3_ATTACK" };
    inline const juce::String comp3Release { "COMP3_RELEASE" };
    inline const juce::String comp3Makeup { "COMP3_MAKEUP" };
    inline const juce::String parallelAmount { "PARALLEL_AMOUNT" };
    inline const juce::String parallelRatio { "PARALLEL_RATIO" };
    inline const juce::String parallelThresh { "PARALLEL_THRESH" };
    inline const juce::String saturatorAmount { "SATURATOR_AMOUNT" };
    inline const juce::String saturatorTone { "SATURATOR_TONE" };
    inline const juce::String saturatorAir { "SATURATOR_AIR" };
    inline const juce::String saturatorMix { "SATURATOR_MIX" };
    inline const juce::String stereoAmount { "STEREO_AMOUNT" };
    // Unlike the other settings, Delay Sync is a choice: the layout gives it nine note values,
    // indices 0 to 8, with index 4 ("1/4") as its default.
    inline const juce::String delaySync { "DELAY_SYNC" };
    inline const juce::String delayFeedback { "DELAY_FEEDBACK" };
    inline const juce::String delayFilter { "DELAY_FILTER" };
    inline const juce::String delayMix { "DELAY_MIX" };
    inline const juce::String delayLowCut { "DELAY_LOW_CUT" };
    inline const juce::String delayHighCut { "DELAY_HIGH_CUT" };
    inline const juce::String reverbSize { "REVERB_SIZE" };
    inline const juce::String reverbDamping { "REVERB_DAMPING" };
    inline const juce::String reverbPredelay { "REVERB_PREDELAY" };
    inline const juce::String reverbDecay { "REVERB_DECAY" };
    inline const juce::String reverbWet { "REVERB_WET" };
    inline const juce::String reverbDry { "REVERB_DRY" };
    inline const juce::String reverbLowCut { "REVERB_LOW_CUT" };
    inline const juce::String reverbHighCut { "REVERB_HIGH_CUT" };
    inline const juce::String flangerRate { "FLANGER_RATE" };
    inline const juce::String flangerDepth { "FLANGER_DEPTH" };
    inline const juce::String flangerFeedback { "FLANGER_FEEDBACK" };
    inline const juce::String flangerMix { "FLANGER_MIX" };
    inline const juce::String limiterCeiling { "LIMITER_CEILING" };
    inline const juce::String limiterRelease { "LIMITER_RELEASE" };
    // Analyze Vocal is a switch like the section switches but sits last in the layout, after the
    // limiter settings, so it is the last parameter the host lists.
    inline const juce::String analyzeVocal { "ANALYZE_VOCAL" };

    // The dynamic-equaliser bands and parametric bands by number (0-based), for loops.
    inline const juce::String* const dynEqFreq[4] { &dynEq1Freq, &dynEq2Freq, &dynEq3Freq, &dynEq4Freq };
    // Index n holds band n+1's constant by address, not a copy, so reading through it yields the
    // same shared object; for example, dynEqThresh[3] is &dynEq4Thresh.
    inline const juce::String* const dynEqThresh[4] { &dynEq1Thresh, &dynEq2Thresh, &dynEq3Thresh, &dynEq4Thresh };
    inline const juce::String* const dynEqRatio[4] { &dynEq1Ratio, &dynEq2Ratio, &dynEq3Ratio, &dynEq4Ratio };
    // Six entries, matching the six parametric bands; a loop over these arrays must keep its index
    // within 0 to 5.
    inline const juce::String* const eqFreq[6] { &eq1Freq, &eq2Freq, &eq3Freq, &eq4Freq, &eq5Freq, &eq6Freq };
    inline const juce::String* const eqGain[6] { &eq1Gain, &eq2Gain, &eq3Gain, &eq4Gain, &eq5Gain, &eq6Gain };
    inline const juce::String* const eqQ[6] { &eq1Q, &eq2Q, &eq3Q, &eq4Q, &eq5Q, &eq6Q };
}
