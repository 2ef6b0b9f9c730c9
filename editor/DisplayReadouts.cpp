/*
 * Turns raw meter values into what the editor's displays show: gauge positions, zone spans and dB
 * readouts, correlation states and texts, band labels, the frequency order of the four equaliser
 * bands with their zone edges, and output level in dBFS. Every function works on its arguments
 * alone; the only shared data are the two constant zone tables. So any caller, in any order, gets
 * the same result for the same input.
 */
#include "DisplayReadouts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace DisplayReadouts
{
    GaugeKind gaugeKindForUnit (const juce::String& unit)
    {
        // Only the exact unit "GR" selects the reduction scale; any other unit, the empty one
        // included, gives a level gauge.
        return unit == "GR" ? GaugeKind::reduction : GaugeKind::level;
    }

    const std::array<ZoneSpan, 3>& gaugeZones (GaugeKind kind)
    {
        // A level gauge warns towards the top of the scale, a reduction gauge towards
        // heavy reduction at the left.
        static const std::array<ZoneSpan, 3> levelZones { { { 0.0f, 0.6f, GaugeZone::green },
                                                            { 0.6f, 0.85f, GaugeZone::yellow },
                                                            { 0.85f, 1.0f, GaugeZone::red } } };
        static const std::array<ZoneSpan, 3> reductionZones { { { 0.0f, 0.15f, GaugeZone::red },
                                                                { 0.15f, 0.4f, GaugeZone::yellow },
                                                                { 0.4f, 1.0f, GaugeZone::green } } };

        // Both tables are function statics, so the returned reference stays valid; each one runs
        // without gaps from 0 to 1.
        return kind == GaugeKind::reduction ? reductionZones : levelZones;
    }

    GaugeZone gaugeZoneAt (GaugeKind kind, float position)
    {
        const auto p = juce::jlimit (0.0f, 1.0f, position);
        const auto& zones = gaugeZones (kind);

        // A boundary belongs to the upper span: on a level gauge, 0.6 is yellow and 0.85 is red.
        for (const auto& span : zones)
            if (p < span.to)
                return span.zone;

        // Only p = 1.0 gets past the loop, since no span ends above it; it takes the last zone,
        // red for level and green for reduction.
        return zones.back().zone;
    }

    float levelGaugePosition (float linearPeak)
    {
        // Zero, negative or NaN peaks fail the test and sit at the bottom, position 0; nothing
        // caps the top, so a loud peak can exceed 1, and drawArcGauge clamps its needle.
        const auto db = linearPeak > 0.0f ? juce::jmax (20.0f * std::log10 (linearPeak), kLevelGaugeBottomDb)
                                          : kLevelGaugeBottomDb;
        return (db - kLevelGaugeBottomDb) / kLevelGaugeSpanDb;
    }

    float gaugeReadoutDb (GaugeKind kind, float position)
    {
        // Reduction runs backwards: position 1 reads 0 dB and position 0 reads
        // kReductionGaugeSpanDb. The level branch undoes levelGaugePosition.
        return kind == GaugeKind::reduction ? (1.0f - position) * kReductionGaugeSpanDb
                                            : position * kLevelGaugeSpanDb + kLevelGaugeBottomDb;
    }

    juce::String gaugeReadoutText (GaugeKind kind, float position)
    {
        return juce::String ((double) gaugeReadoutDb (kind, position), 1) + " dB";
    }

    // Adding 0 turns a negative zero into a positive one, so silence reads +0.00.
    float shownCorrelation (float correlation)
    {
        return std::isfinite (correlation) ? juce::jlimit (-1.0f, 1.0f, correlation) + 0.0f : 0.0f;
    }

    PhaseState phaseColourState (float correlation)
    {
        const auto c = shownCorrelation (correlation);

        if (c > 0.5f)
            return PhaseState::inPhase;

        return c < -0.2f ? PhaseState::outOfPhase : PhaseState::partial;
    }

    PhaseState phaseTextState (float correlation)
    {
        const auto c = shownCorrelation (correlation);

        // Stricter than phaseColourState's 0.5, so 0.6 counts as in phase for colour but as
        // partial here.
        if (c > 0.7f)
            return PhaseState::inPhase;

        return c < -0.2f ? PhaseState::outOfPhase : PhaseState::partial;
    }

    juce::String phaseStatusText (float correlation)
    {
        switch (phaseTextState (correlation))
        {
            case PhaseState::inPhase:    return "EN FASE";
            case PhaseState::outOfPhase: return "FUERA DE FASE -- REVISAR EN MONO";
            case PhaseState::partial:    break;
        }

        return "CORRELACION PARCIAL";
    }

    juce::String phaseReadoutText (float correlation)
    {
        const auto c = shownCorrelation (correlation);
        const auto number = juce::String ((double) c, 2);
        // Only zero and positive values get a sign added: 0.25 reads +0.25, -0.3 reads -0.30.
        return c >= 0.0f ? "+" + number : number;
    }

    juce::String bandFrequencyLabel (float frequency)
    {
        // From 1 kHz up, one decimal in kHz (2500 reads 2.5k, 1000 reads 1.0k); below, the value
        // is cut to whole hertz, so 99.9 reads 99.
        if (frequency >= 1000.0f)
            return juce::String ((double) frequency / 1000.0, 1) + "k";

        return juce::String ((int) frequency);
    }

    float shownBandReduction (float reductionDb)
    {
        return juce::jlimit (0.0f, 24.0f, reductionDb) + 0.0f;
    }

    juce::String bandReductionLabel (float reductionDb)
    {
        // Reductions are positive numbers shown with a minus: 6 reads -6.0, and 0 reads -0.0.
        return "-" + juce::String ((double) shownBandReduction (reductionDb), 1);
    }

    std::array<int, 4> bandsByFrequency (const float (&frequencies)[4])
    {
        std::array<int, 4> order;
        std::iota (order.begin(), order.end(), 0);
        // The stable sort keeps equal frequencies in band-number order: {500, 200, 500, 80} gives
        // {3, 1, 0, 2}.
        std::stable_sort (order.begin(), order.end(), [&] (int a, int b) { return frequencies[a] < frequencies[b]; });
        return order;
    }

    std::array<float, 5> bandZoneEdges (const float (&frequencies)[4], const std::array<int, 4>& order)
    {
        std::array<float, 5> edges { 20.0f, 0.0f, 0.0f, 0.0f, 20000.0f };

        // Inner edges are geometric means of neighbours in frequency order, which are midpoints on
        // a log axis; 100 and 400 meet at 200. Frequencies under 20 Hz count as 20.
        for (size_t k = 1; k < 4; ++k)
            edges[k] = std::sqrt (juce::jmax (20.0f, frequencies[order[k - 1]]) * juce::jmax (20.0f, frequencies[order[k]]));

        return edges;
    }

    double outputLevelDb (float linearPeak)
    {
        // Peaks at or below 0.0001, silence included, read -80 dB instead of minus infinity.
        return 20.0 * std::log10 ((double) juce::jmax (linearPeak, 0.0001f));
    }

    juce::String outputLevelText (float linearPeak)
    {
        // One decimal: a peak of 0.5 reads -6.0 dBFS.
        return juce::String (outputLevelDb (linearPeak), 1) + " dBFS";
    }
}
