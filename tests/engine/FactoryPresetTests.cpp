/*
 * Checks the factory presets: 100 names in runs of five per genre, their one-sentence plain-ASCII
 * descriptions, and the parameters applyFactoryPreset writes. A preset's expected state is built
 * by layering small groups of values over a shared baseline, and ParameterSnapshot::expectOnly
 * compares the processor against a snapshot taken just before the preset was applied, after
 * ParameterSnapshot::scramble. The helpers eq, comp and reverb hold the groups most presets set,
 * and all joins them onto the baseline. The last test shows that values written by only some
 * presets are left alone by the next preset.
 */
#include <gtest/gtest.h>

#include "ParameterSnapshot.h"

#include <algorithm>
#include <climits>

namespace
{
    using ParameterSnapshot::Expected;

    // What every preset starts from: 13 switches, then 39 values.
    const Expected baseline {
        { "GATE_ON", 0 }, { "BEAUTY_ON", 1 }, { "EQ_ON", 1 }, { "DYN_EQ_ON", 0 }, { "DE_ESSER_ON", 1 }, { "COMP_ON", 1 },
        { "PARALLEL_ON", 0 }, { "SATURATOR_ON", 0 }, { "STEREO_ON", 0 }, { "DELAY_ON", 0 }, { "REVERB_ON", 1 },
        { "FLANGER_ON", 0 }, { "LIMITER_ON", 1 },
        { "INPUT", 0 }, { "OUTPUT", 0 }, { "MIX", 100 }, { "BEAUTY_BODY", 0 }, { "BEAUTY_WARMTH", 0 },
        { "BEAUTY_PRESENCE", 0 }, { "BEAUTY_CLARITY", 0 }, { "BEAUTY_AIR", 0 }, { "DE_ESSER_FREQ", 5800 },
        { "DE_ESSER_RANGE", -10 }, { "DE_ESSER_THRESH", -24 }, { "COMP_THRESHOLD", -18 }, { "COMP_RATIO", 3 },
        { "COMP_ATTACK", 10 }, { "COMP_RELEASE", 100 }, { "COMP_MAKEUP", 0 }, { "PARALLEL_AMOUNT", 25 },
        { "PARALLEL_RATIO", 10 }, { "PARALLEL_THRESH", -35 },
        { "SATURATOR_AMOUNT", 15 }, { "SATURATOR_TONE", 50 }, { "SATURATOR_AIR", 30 }, { "SATURATOR_MIX", 30 },
        { "STEREO_AMOUNT", 100 }, { "DELAY_FEEDBACK", 25 }, { "DELAY_FILTER", 8000 }, { "DELAY_MIX", 12 },
        { "DELAY_LOW_CUT", 200 }, { "DELAY_HIGH_CUT", 8000 }, { "REVERB_SIZE", 0.45f }, { "REVERB_DAMPING", 0.5f },
        { "REVERB_PREDELAY", 20 }, { "REVERB_DECAY", 1.8f }, { "REVERB_WET", 12 }, { "REVERB_DRY", 100 },
        { "REVERB_LOW_CUT", 150 }, { "REVERB_HIGH_CUT", 8000 }, { "LIMITER_CEILING", -1 }, { "LIMITER_RELEASE", 50 },
    };

    // The four tone values nearly every preset sets, as (parameter, value) pairs in the order of
    // the arguments; BEAUTY_AIR also sits in the baseline at 0.
    Expected eq (float lowCut, float eq2, float eq4, float air)
    {
        return { { "LOW_CUT", lowCut }, { "EQ2_GAIN", eq2 }, { "EQ4_GAIN", eq4 }, { "BEAUTY_AIR", air } };
    }

    // The five main compressor values; COMP2 and COMP3 settings appear in no expectation here.
    Expected comp (float threshold, float ratio, float attack, float release, float makeup)
    {
        return { { "COMP_THRESHOLD", threshold }, { "COMP_RATIO", ratio }, { "COMP_ATTACK", attack },
                 { "COMP_RELEASE", release }, { "COMP_MAKEUP", makeup } };
    }

    // Only size, wet and decay; damping, predelay, dry and the reverb cuts are expected to keep
    // their baseline values.
    Expected reverb (float size, float wet, float decay)
    {
        return { { "REVERB_SIZE", size }, { "REVERB_WET", wet }, { "REVERB_DECAY", decay } };
    }

    // Starts from a copy of the baseline and appends each part in list order with
    // ParameterSnapshot::concat; an empty list gives the baseline alone.
    Expected all (std::initializer_list<Expected> parts)
    {
        Expected result = baseline;

        for (const auto& part : parts)
            result = ParameterSnapshot::concat (result, part);

        return result;
    }
}

TEST (FactoryPresets, NamesAndDescriptions)
{
    const auto& names = VeltoStudiosAudioProcessor::getFactoryPresetNames();
    const char* genres[] = { "REGGAETON", "RAP", "TRAP", "R&B", "POP", "AFROBEAT", "BALADA", "ROCK", "METAL", "LO-FI",
                             "PODCAST", "ELECTRONIC", "REGGAE", "JAZZ", "FOLK", "GOSPEL", "COUNTRY", "K-POP", "INDIE", "INTIMO" };

    // A hard stop, so the loop below never indexes past the end of a shorter list.
    ASSERT_EQ (names.size(), 100);
    EXPECT_EQ (names[0], "REGGAETON - Clasico PR");
    EXPECT_EQ (names[99], "INTIMO - Confesional Cercano");

    for (int i = 0; i < 100; ++i)
    {
        // i / 5 maps each run of five presets to one genre: presets 0 to 4 are REGGAETON and 95 to
        // 99 INTIMO, twenty genres for 100 presets.
        EXPECT_TRUE (names[i].startsWith (juce::String (genres[i / 5]) + " - ")) << names[i];

        // One plain-ASCII sentence: title, colon, the character of the sound.
        const auto& description = VeltoStudiosAudioProcessor::getFactoryPresetDescription (i);
        EXPECT_TRUE (description.contains (": ") && description.endsWithChar ('.')) << i << ": " << description;
        const auto text = description.toStdString();
        // The cast matters where char is signed: bytes of a multi-byte UTF-8 character would then
        // be negative and slip past a plain c < 128 test.
        EXPECT_TRUE (std::all_of (text.begin(), text.end(), [] (char c) { return (unsigned char) c < 128; })) << i;
    }

    // Exact texts at a spread of indices, both ends included.
    const std::pair<int, const char*> quoted[] = {
        { 0, "Reggaeton clasico: voz frontal, controlada y con presencia." },
        { 5, "Boom bap clasico: voz seca y calida, casi sin espacio (informado por 'Mezcla de rap')." },
        { 6, "Calle agresivo: ataque rapido, compresion y saturacion fuertes." },
        { 31, "Piano desnudo: extremadamente limpio, casi sin compresion." },
        { 44, "Screamo support: Dynamic EQ activo para controlar asperezas." },
        { 45, "Lo-fi bedroom: filtro, saturacion y modulacion." },
        { 48, "Vintage tape: saturacion fuerte, filtro bajo, flanger lento." },
        { 50, "Podcast clean: gate, de-esser, compresion estable, sin reverb." },
        { 53, "Audiolibro: dinamica muy controlada, minima coloracion, sin reverb." },
        { 63, "Dub espacial: delay largo y repetitivo, mucho espacio." },
        { 98, "Audiolibro calido: dinamica controlada, sin reverb." },
        { 99, "Confesional cercano: intimo, natural, espacio minimo." },
    };

    for (const auto& [index, text] : quoted)
        EXPECT_EQ (VeltoStudiosAudioProcessor::getFactoryPresetDescription (index), text) << index;

    // Indices outside 0 to 99, down to the limits of int, must give an empty description.
    for (int index : { -1, 100, INT_MIN, INT_MAX })
        EXPECT_TRUE (VeltoStudiosAudioProcessor::getFactoryPresetDescription (index).isEmpty()) << index;
}

// Presets chosen so that every setter group, the single writes and the reverb exceptions
// all appear. Anything not listed (COMP2_ON, the EQ band settings, ...) must keep its value.
TEST (FactoryPresets, WriteTheBaselineThenTheirOwnValues)
{
    // An index of -1 or 100 still writes the baseline, so its expectation is the baseline and
    // nothing more.
    struct Case { int preset; Expected expected; };
    const Case cases[] = {
        { -1, baseline },
        { 100, baseline },
        { 0, all ({ eq (80, -2, 2, 2), comp (-20, 4, 8, 90, 2.5f), reverb (0.32f, 10, 1.2f) }) },
        // The saturator; no reverb write, so the baseline's reverb stays on.
        { 5, all ({ eq (90, -2.5f, 2.8f, 1.2f), comp (-22, 5, 5, 70, 3),
                    { { "SATURATOR_ON", 1 }, { "SATURATOR_AMOUNT", 20 }, { "SATURATOR_TONE", 55 }, { "SATURATOR_MIX", 35 } } }) },
        { 44, all ({ eq (115, -3, 3, 0.5f), comp (-22, 6, 4, 60, 4),
                     { { "SATURATOR_ON", 1 }, { "SATURATOR_AMOUNT", 45 }, { "SATURATOR_TONE", 55 }, { "SATURATOR_MIX", 45 },
                       { "DYN_EQ_ON", 1 } },
                     reverb (0.3f, 8, 1.1f) }) },
        { 45, all ({ eq (110, -1, 0.5f, -2), { { "HIGH_CUT", 9000 } }, comp (-18, 3, 12, 110, 2),
                     { { "SATURATOR_ON", 1 }, { "SATURATOR_AMOUNT", 45 }, { "SATURATOR_TONE", 20 }, { "SATURATOR_MIX", 60 },
                       { "FLANGER_ON", 1 }, { "FLANGER_RATE", 0.15f }, { "FLANGER_DEPTH", 12 }, { "FLANGER_MIX", 10 } },
                     reverb (0.3f, 9, 1.2f) }) },
        { 50, all ({ { { "GATE_ON", 1 }, { "GATE_THRESHOLD", -45 } }, eq (85, -1.5f, 1.5f, 0.5f), comp (-24, 6, 4, 70, 5),
                     { { "REVERB_ON", 0 }, { "LIMITER_CEILING", -1.5f } } }) },
        { 51, all ({ { { "GATE_ON", 1 }, { "GATE_THRESHOLD", -40 } }, eq (90, -2, 2, 1), comp (-22, 5, 6, 65, 4),
                     { { "REVERB_ON", 0 } } }) },
        // The delay takes its mix first, then its feedback.
        { 63, all ({ eq (80, -1.5f, 1, 1), comp (-18, 3, 10, 100, 2), { { "DELAY_ON", 1 }, { "DELAY_MIX", 30 }, { "DELAY_FEEDBACK", 45 } },
                     reverb (0.6f, 20, 2.5f) }) },
        { 87, all ({ eq (95, -2.2f, 2.8f, 3), comp (-21, 5, 5, 70, 3.5f),
                     { { "PARALLEL_ON", 1 }, { "PARALLEL_AMOUNT", 28 }, { "STEREO_ON", 1 }, { "STEREO_AMOUNT", 125 } },
                     reverb (0.28f, 8, 1.1f) }) },
        { 99, all ({ { { "GATE_ON", 1 }, { "GATE_THRESHOLD", -46 } }, eq (70, -0.8f, 1.2f, 1), comp (-15, 2, 18, 150, 0.8f),
                     reverb (0.25f, 7, 1) }) },
    };

    // Each case gets a fresh fixture, so nothing from one preset carries into the next case.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.preset);
        ProcessorFixture fixture;
        auto& processor = *fixture.processor;
        // The scramble comes before the first snapshot, so a value the preset fails to write
        // differs from its expectation.
        ParameterSnapshot::scramble (processor);
        const auto before = ParameterSnapshot::take (processor);

        processor.applyFactoryPreset (c.preset);
        ParameterSnapshot::expectOnly (processor, before, c.expected);

        // A second application of the same preset must leave every parameter exactly as the first
        // left it.
        const auto once = ParameterSnapshot::take (processor);
        processor.applyFactoryPreset (c.preset);
        EXPECT_EQ (ParameterSnapshot::take (processor), once);
    }
}

// Preset 45 is the one that writes HIGH_CUT and the flanger settings; preset 0 writes neither, and
// its baseline only turns FLANGER_ON off.
TEST (FactoryPresets, WhatOnlySomePresetsWriteOutlastsTheNext)
{
    // The baseline resets neither the high cut nor the flanger settings: only the switch.
    ProcessorFixture fixture;
    auto& processor = *fixture.processor;
    processor.applyFactoryPreset (45);
    processor.applyFactoryPreset (0);

    // 9000 Hz from preset 45 stays in place after preset 0.
    EXPECT_FLOAT_EQ (processor.getRawParameter (ParamIDs::highCut), 9000.0f);
    EXPECT_NEAR (processor.getRawParameter (ParamIDs::flangerRate), 0.15f, 1.0e-4);
    EXPECT_FALSE (processor.isSwitchOn (ParamIDs::flangerOn));
}
