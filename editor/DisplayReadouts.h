#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// What the editor's instruments read out: needle positions, zones and texts, kept apart
// from the drawing so that they can be checked on their own.
namespace DisplayReadouts
{
    //==============================================================================
    // Arc gauges. A level gauge spans -20 .. +3 dB; a reduction gauge spans 18 dB of
    // reduction (left) to none (right).
    enum class GaugeKind { level, reduction };
    enum class GaugeZone { green, yellow, red };

    constexpr float kLevelGaugeBottomDb = -20.0f;
    constexpr float kLevelGaugeSpanDb = 23.0f;
    constexpr float kReductionGaugeSpanDb = 18.0f;

    // The unit text picks the kind: "GR" makes a reduction gauge, anything else a level gauge.
    GaugeKind gaugeKindForUnit (const juce::String& unit);

    struct ZoneSpan
    {
        float from, to;
        GaugeZone zone;
    };

    // The three coloured stretches of the arc, in position order 0 .. 1.
    const std::array<ZoneSpan, 3>& gaugeZones (GaugeKind);

    // The zone under a needle position (clamped to 0 .. 1).
    GaugeZone gaugeZoneAt (GaugeKind, float position);

    // Needle position of a level gauge for a linear peak: the peak in dB on the gauge's
    // scale, so -6 dBFS reads -6 dB. Silence rests at the left end.
    float levelGaugePosition (float linearPeak);

    // The read-out on the title line: "-6.0 dB", "13.5 dB". It follows the position as
    // given, so a position past the end reads past the scale.
    juce::String gaugeReadoutText (GaugeKind, float position);
    float gaugeReadoutDb (GaugeKind, float position);   // the read-out's number

    //==============================================================================
    // Phase correlation, -1 .. +1.
    enum class PhaseState { inPhase, partial, outOfPhase };

    // The colour's state: in phase above 0.5, out of phase below -0.2.
    PhaseState phaseColourState (float correlation);

    // The text's state: in phase only above 0.7.
    PhaseState phaseTextState (float correlation);

    juce::String phaseStatusText (float correlation);

    // "+0.60", "-0.50", "+0.00".
    juce::String phaseReadoutText (float correlation);

    // The correlation the read-out shows: -1 .. +1, a value that is no number as 0, and
    // never a negative zero.
    float shownCorrelation (float correlation);

    //==============================================================================
    // Multiband reduction display.

    // "120", "1.5k", "5.0k".
    juce::String bandFrequencyLabel (float frequency);

    // A band's bar and its read-out turn bright above these reductions.
    constexpr float kBandBarBrightFromDb = 0.1f;
    constexpr float kBandTextBrightFromDb = 0.05f;

    // "-3.2"; the reduction is clamped to 0 .. 24 dB.
    juce::String bandReductionLabel (float reductionDb);
    float shownBandReduction (float reductionDb);   // the label's number, 0 .. 24

    // Bands 0 .. 3 sorted by frequency (equal frequencies keep band order).
    std::array<int, 4> bandsByFrequency (const float (&frequencies)[4]);

    // The five zone edges in Hz: 20, the geometric means between neighbouring bands in
    // frequency order, 20000.
    std::array<float, 5> bandZoneEdges (const float (&frequencies)[4], const std::array<int, 4>& order);

    //==============================================================================
    // A reduction bar shows above this share of its range.
    constexpr float kReductionBarShownFrom = 0.0001f;

    //==============================================================================
    // Signal-flow strip: the output peak in dBFS, "-6.0 dBFS", never below -80.
    juce::String outputLevelText (float linearPeak);
    double outputLevelDb (float linearPeak);   // the read-out's number
}
