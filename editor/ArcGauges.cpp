/*
 * Draws three of the editor's displays into a juce::Graphics: a needle gauge on an arc, a
 * correlation bar with a marker, and the four dynamic-equaliser bands as zones on a logarithmic
 * frequency axis with bars hanging from a base line. Each editor method derives all its geometry
 * from the area it is handed and reads the correlation and per-band reduction values held in
 * editor members. The scale positions, zone spans, states and texts come from DisplayReadouts. The
 * text drawing and the multiband boxes come from DisplayDrawing and DisplayGeometry.
 */
#include "VeltoStudiosAudioProcessorEditor.h"
#include "DisplayDrawing.h"
#include "DisplayReadouts.h"

#include <cmath>

// The editor's instruments: the needle gauges, the phase-correlation meter and the
// reduction per band of the dynamic equaliser.

using namespace DisplayReadouts;
using DisplayDrawing::inWholeUnits;

namespace
{
    constexpr float pi = juce::MathConstants<float>::pi;

    // The gauge arc runs over the top of its circle, from 1.2 pi (value 0, upper left) to
    // 1.8 pi (value 1, upper right); y grows downwards.
    constexpr float arcStart = 1.2f * pi;
    // Value 0.5 lands at 1.5 pi, where the sine is -1, so the middle of every scale is straight
    // above the centre.
    constexpr float arcSweep = 0.6f * pi;

    const juce::Colour displayBackground { 0xff060612 };
    const juce::Colour zoneGreen { 0xff78ffc8 };
    const juce::Colour zoneYellow { 0xfff0ff46 };
    const juce::Colour needleWhite { 0xfff0f4ff };

    // A centre and radius in pixels that the gauge derives from its box; the track, zones, ticks
    // and needle are all placed from it.
    struct Arc
    {
        float cx, cy, radius;

        juce::Point<float> at (float angle, float r) const noexcept
        {
            // With y growing downwards, negative sines lie above the centre, so angles between pi
            // and 2 pi form the upper half.
            return { cx + r * std::cos (angle), cy + r * std::sin (angle) };
        }

        // 33 points at equal angle steps between two value fractions.
        juce::Path between (float fromValue, float toValue) const
        {
            juce::Path path;

            for (int i = 0; i <= 32; ++i)
            {
                // Value fractions are interpolated linearly, so equal value steps are equal angle
                // steps along the arc.
                const auto value = fromValue + (toValue - fromValue) * (float) i / 32.0f;
                const auto point = at (arcStart + value * arcSweep, radius);

                if (i == 0)
                    path.startNewSubPath (point);
                else
                    path.lineTo (point);
            }

            return path;
        }
    };

    juce::Colour zoneColour (GaugeZone zone)
    {
        switch (zone)
        {
            case GaugeZone::green:  return zoneGreen;
            case GaugeZone::yellow: return zoneYellow;
            // Red leaves the switch, so the single return after it covers red and any value the
            // switch does not list.
            case GaugeZone::red:    break;
        }

        return EditorPalette::red;
    }

    // Fixed by band number, not by place on the axis.
    const juce::Colour bandColours[4] { EditorPalette::magenta, EditorPalette::pink, juce::Colour (0xffb45aff), juce::Colour (0xffbea0ff) };
}

void VeltoStudiosAudioProcessorEditor::drawArcGauge (juce::Graphics& g, juce::Rectangle<float> area, float value,
                                                     const juce::String& title, juce::Colour accent, const juce::String& unit)
{
    area = area.reduced (2.0f);
    const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();

    // Restores the graphics state, and with it the clip narrowed below, when the function returns,
    // so the caller's clip is untouched.
    juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (area.getSmallestIntegerContainer());

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xff141028), y, juce::Colour (0xff06040e), y + h));
    g.fillRoundedRectangle (area, 6.0f);

    g.setColour (accent.withAlpha (0.65f));
    g.drawRoundedRectangle (area.reduced (0.5f), 6.0f, 1.2f);
    g.setColour (accent.withAlpha (0.18f));
    g.drawRoundedRectangle (area.reduced (1.5f), 5.0f, 0.8f);

    // The inner width after 6-pixel margins, floored at zero so a tiny box gives empty rectangles
    // rather than negative widths.
    const auto tw = juce::jmax (w - 12.0f, 0.0f);
    const juce::Rectangle<float> titleLine (x + 6.0f, y + 3.0f, tw, 12.0f);
    DisplayDrawing::text (g, title, titleLine, juce::Justification::topLeft, accent.brighter (0.1f), 8.0f, true);

    const auto arcTop = y + 18.0f;
    // Worked case: a 120x90 box after the inset gives tw 108, arcH 58, radius min(55.1, 51.8) =
    // 51.8 and a centre 74 pixels below the box top, so the arc's highest point, near 22, stays
    // below the 18-pixel title band.
    const auto arcH = juce::jmax (juce::jmax (h - 28.0f, 0.0f) - 4.0f, 0.0f);
    // The centre sits near the bottom of the arc band, and the radius is bounded by both height
    // and half the width, so the upper arc fits a wide or a tall box.
    const Arc arc { x + 6.0f + tw / 2.0f, arcTop + arcH - 2.0f, juce::jmin (0.95f * arcH, 0.48f * tw) };

    g.setColour (EditorPalette::border.withAlpha (0.55f));
    // The dim full-length track goes down first so the coloured zone spans lie over it.
    g.strokePath (arc.between (0.0f, 1.0f), juce::PathStrokeType (1.6f));

    const auto kind = gaugeKindForUnit (unit);

    for (const auto& span : gaugeZones (kind))
    {
        g.setColour (zoneColour (span.zone).withAlpha (0.85f));
        g.strokePath (arc.between (span.from, span.to), juce::PathStrokeType (2.6f));
    }

    g.setColour (EditorPalette::dimText.withAlpha (0.8f));

    // Six ticks at 0, 0.2 ... 1.0 of the scale, each from 5 pixels inside the arc to 1 pixel
    // outside it.
    for (int i = 0; i <= 5; ++i)
    {
        const auto angle = arcStart + (float) i / 5.0f * arcSweep;
        g.drawLine ({ arc.at (angle, arc.radius - 5.0f), arc.at (angle, arc.radius + 1.0f) }, 1.2f);
    }

    // A level gauge is handed the linear peak and shows it in dB.
    const auto position = kind == GaugeKind::level ? levelGaugePosition (value) : value;
    // Only the needle angle is clamped: a position of 1.3 pins the needle at 1.8 pi.
    const auto needleAngle = arcStart + juce::jlimit (0.0f, 1.0f, position) * arcSweep;
    const juce::Line<float> needle ({ arc.cx, arc.cy }, arc.at (needleAngle, 0.94f * arc.radius));

    // A wide translucent accent stroke under a thin white one gives the needle a coloured edge.
    g.setColour (accent.withAlpha (0.35f));
    g.drawLine (needle, 3.0f);
    g.setColour (needleWhite);
    g.drawLine (needle, 1.5f);

    // The hub, a 5-pixel disc with a 2.5-pixel accent dot, covers the point where the needle lines
    // start.
    g.setColour (EditorPalette::border.brighter (0.4f));
    g.fillEllipse (arc.cx - 2.5f, arc.cy - 2.5f, 5.0f, 5.0f);
    g.setColour (accent);
    g.fillEllipse (arc.cx - 1.25f, arc.cy - 1.25f, 2.5f, 2.5f);

    const auto isReduction = kind == GaugeKind::reduction;
    const auto labelColour = EditorPalette::dimText.withAlpha (0.8f);
    // The end labels share one line under the title band, each taking half of the inner width; the
    // right box's right edge meets the inner right edge.
    DisplayDrawing::text (g, isReduction ? "-18" : "-20", inWholeUnits ({ x + 6.0f, arcTop + 2.0f, tw / 2.0f, 10.0f }),
                          juce::Justification::left, labelColour, 6.5f, false);
    DisplayDrawing::text (g, isReduction ? "0" : "+3", inWholeUnits ({ x + 6.0f + tw - tw / 2.0f, arcTop + 2.0f, tw / 2.0f, 10.0f }),
                          juce::Justification::right, labelColour, 6.5f, false);

    // The readout shares the title's line, right-aligned, and is computed from the same position
    // as the needle.
    DisplayDrawing::text (g, gaugeReadoutText (kind, position), titleLine, juce::Justification::topRight, accent.brighter (0.15f), 7.0f, true);
}

void VeltoStudiosAudioProcessorEditor::drawPhaseCorrelationMeter (juce::Graphics& g, juce::Rectangle<float> area)
{
    area = clearOfSignalFlowStrip (area);
    const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();
    // A non-finite correlation reads as 0, and the rest is clamped to -1..+1, so the marker always
    // lands on the bar.
    const auto c = juce::jlimit (-1.0f, 1.0f, std::isfinite (smoothedPhaseCorrelation) ? smoothedPhaseCorrelation : 0.0f);

    DisplayDrawing::framedBox (g, area, 6.0f, displayBackground, EditorPalette::border);

    DisplayDrawing::text (g, "PHASE CORRELATION", inWholeUnits ({ x + 12.0f, y + 10.0f, w - 24.0f, 12.0f }),
                          juce::Justification::left, EditorPalette::dimText.brighter (0.3f), 8.5f, true);

    const juce::Rectangle<float> bar (x + 16.0f, y + 40.0f, w - 32.0f, 26.0f);
    const auto bx = bar.getX(), bw = bar.getWidth(), by = bar.getY();

    // Red at the left end for -1, yellow in the middle for 0, green at the right for +1, the same
    // mapping as the marker.
    juce::ColourGradient gradient (EditorPalette::red.withAlpha (0.55f), bx, 0.0f, EditorPalette::green.withAlpha (0.55f), bx + bw, 0.0f, false);
    gradient.addColour (0.5, EditorPalette::yellow.withAlpha (0.45f));
    g.setGradientFill (gradient);
    g.fillRoundedRectangle (bar, 4.0f);
    g.setColour (EditorPalette::border);
    g.drawRoundedRectangle (bar, 4.0f, 1.0f);

    const auto scaleColour = EditorPalette::dimText.withAlpha (0.7f);
    const auto ly = std::trunc (by + 29.0f);
    DisplayDrawing::text (g, "-1", { std::trunc (bx - 4.0f), ly, 22.0f, 10.0f }, juce::Justification::left, scaleColour, 7.5f, false);
    DisplayDrawing::text (g, "0", { std::trunc (bx + bw / 2.0f - 10.0f), ly, 20.0f, 10.0f }, juce::Justification::centred, scaleColour, 7.5f, false);
    DisplayDrawing::text (g, "+1", { std::trunc (bx + bw - 18.0f), ly, 22.0f, 10.0f }, juce::Justification::right, scaleColour, 7.5f, false);

    g.setColour (juce::Colours::white);
    // Marker x is (c + 1) / 2 of the bar width: c = 0.5 on a 200-pixel bar centres the 3-pixel
    // stripe 150 pixels in; the stripe reaches 5 pixels above and below the 26-pixel bar.
    g.fillRect (juce::Rectangle<float> (bx + (c + 1.0f) / 2.0f * bw - 1.5f, by - 5.0f, 3.0f, 36.0f));

    // Colour and status text use different thresholds: green above 0.5, but the "in phase" text
    // only above 0.7, so c = 0.6 shows a green number over the partial-correlation text.
    const auto state = phaseColourState (c);
    const auto status = state == PhaseState::inPhase ? EditorPalette::green
                      : state == PhaseState::outOfPhase ? EditorPalette::red.brighter (0.2f)
                                                        : EditorPalette::yellow;

    DisplayDrawing::text (g, phaseReadoutText (c), { x, by + 52.0f, w, 36.0f }, juce::Justification::centred, status, 26.0f, true);
    DisplayDrawing::text (g, phaseStatusText (c), { x, y + h - 26.0f, w, 18.0f }, juce::Justification::centred, status.withAlpha (0.85f), 9.5f, true);
}

void VeltoStudiosAudioProcessorEditor::drawMultibandReduction (juce::Graphics& g, juce::Rectangle<float> area)
{
    area = clearOfSignalFlowStrip (area);

    // The frame is drawn before the clip is narrowed; from then on, zones, bars and labels are
    // clipped to the area until the function returns.
    DisplayDrawing::framedBox (g, area, 5.0f, displayBackground, EditorPalette::border);

    juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (area.getSmallestIntegerContainer());

    // The band frequencies have a line of their own under the title.
    const auto layout = DisplayGeometry::multibandLayout (area);

    DisplayDrawing::text (g, "MULTIBANDA -- REDUCCION POR ZONA", layout.title,
                          juce::Justification::left, EditorPalette::dimText.brighter (0.3f), 7.5f, true);

    const auto px = layout.plot.getX(), pw = layout.plot.getWidth(), top = layout.plot.getY(), ph = layout.plot.getHeight();

    // 20 Hz to 20 kHz, logarithmic.
    const auto xOf = [&] (float frequency)
    {
        // Maps 20 Hz..20 kHz by log(f/20)/log(1000): 100 Hz lands at 0.23 of the width, 1 kHz at
        // 0.57 and 10 kHz at 0.90; frequencies outside are pinned to the ends.
        const auto f = juce::jlimit (20.0f, 20000.0f, frequency);
        return px + pw * juce::jlimit (0.0f, 1.0f, std::log (f / 20.0f) / std::log (1000.0f));
    };

    // Zones follow frequency order while colours stay tied to bands: frequencies {1000, 100, 5000,
    // 300} give order {1, 3, 0, 2} and edges {20, 173, 548, 2236, 20000}.
    const auto order = bandsByFrequency (dynEqDisplayFrequencies);
    const auto edges = bandZoneEdges (dynEqDisplayFrequencies, order);

    for (size_t j = 0; j < 4; ++j)
    {
        // Zone j is tinted with the colour of the band that owns it, order[j].
        g.setColour (bandColours[order[j]].withAlpha (0.07f));
        g.fillRect (juce::Rectangle<float> (xOf (edges[j]), top, xOf (edges[j + 1]) - xOf (edges[j]), ph));
    }

    // Dividers go only between zones (edges 1 to 3), at whole-pixel x so each is one pixel wide;
    // they are skipped when the plot has no height.
    if (ph > 0.0f)
    {
        g.setColour (EditorPalette::border.brighter (0.2f).withAlpha (0.8f));

        for (size_t k = 1; k < 4; ++k)
            g.fillRect (juce::Rectangle<float> (std::trunc (xOf (edges[k])), top, 1.0f, ph));
    }

    const std::pair<float, const char*> gridLabels[] { { 100.0f, "100" }, { 1000.0f, "1k" }, { 10000.0f, "10k" } };

    for (const auto& [frequency, label] : gridLabels)
        DisplayDrawing::text (g, label, inWholeUnits ({ xOf (frequency) - 12.0f, top + ph + 3.0f, 24.0f, 9.0f }),
                              juce::Justification::centred, EditorPalette::dimText.withAlpha (0.5f), 6.5f, false);

    // The base line is 10 pixels below the plot top; the bars grow downwards from it.
    const auto baseY = top + 10.0f;

    if (pw > 0.0f)
    {
        g.setColour (EditorPalette::border.withAlpha (0.5f));
        g.fillRect (juce::Rectangle<float> (px, std::trunc (baseY), pw, 1.0f));
    }

    for (size_t j = 0; j < 4; ++j)
    {
        const auto band = order[j];
        const auto colour = bandColours[band];
        // At the 24 dB clamp, barH is ph - 30, so the 11-pixel value label placed 3 pixels under
        // the bar ends at top + ph - 6, still inside the plot.
        const auto r = juce::jlimit (0.0f, 24.0f, smoothedDynEqGainReduction[band]);
        const auto xl = xOf (edges[j]), xr = xOf (edges[j + 1]);
        const auto xc = (xl + xr) / 2.0f;
        // barH turns negative when ph < 30; such heights, and any up to half a pixel, draw no bar,
        // though both labels are still drawn.
        const auto barH = r / 24.0f * (ph - 30.0f);

        // Bars hang from the base line.
        if (barH > 0.5f)
        {
            // The bar takes 45% of its zone, but is never narrower than 10 pixels; the translucent
            // rectangle 1.5 pixels wider on each side outlines the solid bar.
            const auto bw = juce::jmax (0.45f * (xr - xl), 10.0f);
            const auto bx = xc - bw / 2.0f;

            g.setColour (colour.withAlpha (0.3f));
            g.fillRoundedRectangle ({ bx - 1.5f, baseY, juce::jmax (bw + 3.0f, 0.0f), juce::jmax (barH, 0.0f) }, 2.0f);
            g.setColour (EditorPalette::brighter (colour, r > DisplayReadouts::kBandBarBrightFromDb ? 0.15f : -0.1f));
            g.fillRoundedRectangle ({ bx, baseY, bw, barH }, 2.0f);
        }

        // The frequency label is centred over the zone, on the line that multibandLayout reserves
        // under the title.
        DisplayDrawing::text (g, bandFrequencyLabel (dynEqDisplayFrequencies[band]), DisplayGeometry::multibandFrequencyLabel (layout, xc),
                              juce::Justification::centred, colour.brighter (0.25f), 6.5f, true);

        // The value label follows the bar's lower end and takes the band colour only past
        // kBandTextBrightFromDb; with no reduction it reads -0.0 in dim text.
        DisplayDrawing::text (g, bandReductionLabel (r), { std::trunc (xc - 20.0f), std::trunc (baseY + barH + 3.0f), 40.0f, 11.0f },
                              juce::Justification::centred,
                              r > DisplayReadouts::kBandTextBrightFromDb ? colour.brighter (0.3f) : EditorPalette::dimText.withAlpha (0.5f), 7.5f, true);
    }
}
