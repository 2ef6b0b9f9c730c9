#include <gtest/gtest.h>

#include "editor/DisplayReadouts.h"

using namespace DisplayReadouts;

// Level gauges take the peak in dB: the needle and the read-out show the level itself on
// the -20 .. +3 dB scale. Reduction gauges read 18 dB at the left end, none at the right.
TEST (EditorGaugeReadouts, PositionZoneAndTextOfEveryGaugeKind)
{
    struct Case { GaugeKind kind; float value; float position; GaugeZone zone; const char* text; };

    const Case cases[] {
        // Level gauges: value is the linear peak.
        { GaugeKind::level, 1.0f,     20.0f / 23.0f, GaugeZone::red,    "0.0 dB" },    // 0 dBFS near the top
        { GaugeKind::level, 0.5f,     0.6087f,       GaugeZone::yellow, "-6.0 dB" },   // -6.02 dBFS
        { GaugeKind::level, 0.1f,     0.0f,          GaugeZone::green,  "-20.0 dB" },  // -20 dBFS: the left end
        { GaugeKind::level, 0.0f,     0.0f,          GaugeZone::green,  "-20.0 dB" },  // silence rests there too
        { GaugeKind::level, 0.3162f,  10.0f / 23.0f, GaugeZone::green,  "-10.0 dB" },
        // Reduction gauges: value is already the position, 1 = no reduction.
        { GaugeKind::reduction, 1.0f,  1.0f,  GaugeZone::green,  "0.0 dB" },
        { GaugeKind::reduction, 0.25f, 0.25f, GaugeZone::yellow, "13.5 dB" },
        { GaugeKind::reduction, 0.0f,  0.0f,  GaugeZone::red,    "18.0 dB" },
    };

    for (const auto& c : cases)
    {
        const auto position = c.kind == GaugeKind::level ? levelGaugePosition (c.value) : c.value;

        EXPECT_NEAR (position, c.position, 1.0e-3) << c.text;
        EXPECT_EQ (gaugeZoneAt (c.kind, position), c.zone) << c.text;
        EXPECT_EQ (gaugeReadoutText (c.kind, position), c.text);
    }

    // The unit text picks the kind; a position past the end reads past the scale while the
    // needle stops at the end.
    EXPECT_EQ (gaugeKindForUnit ("GR"), GaugeKind::reduction);
    EXPECT_EQ (gaugeKindForUnit ("dB"), GaugeKind::level);
    EXPECT_EQ (gaugeReadoutText (GaugeKind::level, 1.2f), "7.6 dB");
    EXPECT_EQ (gaugeZoneAt (GaugeKind::level, 1.2f), GaugeZone::red);
}

// The colour turns green above 0.5, the text says "EN FASE" only above 0.7.
TEST (EditorGaugeReadouts, PhaseCorrelationReadoutAndStatus)
{
    struct Case { float correlation; PhaseState colour; const char* readout; const char* status; };

    const Case cases[] {
        { 0.75f,  PhaseState::inPhase,    "+0.75", "EN FASE" },
        { 0.6f,   PhaseState::inPhase,    "+0.60", "CORRELACION PARCIAL" },
        { 0.0f,   PhaseState::partial,    "+0.00", "CORRELACION PARCIAL" },
        { -0.0f,  PhaseState::partial,    "+0.00", "CORRELACION PARCIAL" },
        { -0.2f,  PhaseState::partial,    "-0.20", "CORRELACION PARCIAL" },
        { -0.5f,  PhaseState::outOfPhase, "-0.50", "FUERA DE FASE -- REVISAR EN MONO" },
        { -3.0f,  PhaseState::outOfPhase, "-1.00", "FUERA DE FASE -- REVISAR EN MONO" },
        { 1.4f,   PhaseState::inPhase,    "+1.00", "EN FASE" },
        { std::numeric_limits<float>::quiet_NaN(), PhaseState::partial, "+0.00", "CORRELACION PARCIAL" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (phaseColourState (c.correlation), c.colour) << c.readout;
        EXPECT_EQ (phaseReadoutText (c.correlation), c.readout);
        EXPECT_EQ (phaseStatusText (c.correlation), c.status) << c.readout;
    }
}

TEST (EditorGaugeReadouts, MultibandLabelsOrderAndZoneEdges)
{
    EXPECT_EQ (bandFrequencyLabel (120.0f), "120");
    EXPECT_EQ (bandFrequencyLabel (400.7f), "400");
    EXPECT_EQ (bandFrequencyLabel (1500.0f), "1.5k");
    EXPECT_EQ (bandFrequencyLabel (5000.0f), "5.0k");
    EXPECT_EQ (bandReductionLabel (3.24f), "-3.2");
    EXPECT_EQ (bandReductionLabel (0.0f), "-0.0");
    EXPECT_EQ (bandReductionLabel (-1.0f), "-0.0");
    EXPECT_EQ (bandReductionLabel (30.0f), "-24.0");

    // Band 2 below band 1: band 2's zone comes first, the edge between them at the
    // geometric mean sqrt (150 x 500) = 273.86 Hz.
    const float frequencies[4] { 500.0f, 150.0f, 1500.0f, 1500.0f };
    const auto order = bandsByFrequency (frequencies);
    EXPECT_EQ (order, (std::array<int, 4> { 1, 0, 2, 3 }));

    const auto edges = bandZoneEdges (frequencies, order);
    EXPECT_FLOAT_EQ (edges[0], 20.0f);
    EXPECT_NEAR (edges[1], 273.86f, 0.01f);
    EXPECT_NEAR (edges[2], 866.03f, 0.01f);
    EXPECT_FLOAT_EQ (edges[3], 1500.0f);
    EXPECT_FLOAT_EQ (edges[4], 20000.0f);
}

TEST (EditorGaugeReadouts, OutputLevelInDbfs)
{
    EXPECT_EQ (outputLevelText (0.0f), "-80.0 dBFS");
    EXPECT_EQ (outputLevelText (1.0f), "0.0 dBFS");
    EXPECT_EQ (outputLevelText (0.5f), "-6.0 dBFS");
}
