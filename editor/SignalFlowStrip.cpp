/*
 * Paints the bottom strip and the meter shapes the pages reuse. drawSignalFlowMeters fills and
 * outlines stripArea, then draws two level meters and three reduction bars from the editor's
 * smoothed values, followed by the caption, the path badges, the output bar and its read-out.
 * drawLevelMeter takes a 0..1 level and drawReductionBar a reduction in dB, and each treats a
 * non-finite value as zero. clearOfSignalFlowStrip cuts areas off above the strip;
 * drawSpectrumBars uses it before drawing 18 bars sampled from outputSpectrumBands.
 */
#include "VeltoStudiosAudioProcessorEditor.h"
#include "DisplayDrawing.h"
#include "DisplayReadouts.h"
#include "WindowAreas.h"

#include <cmath>

// The bottom strip with the level and reduction meters, the gain-stage caption, the path
// badges and the output read-out; and the meter shapes the pages use as well.

using DisplayDrawing::inWholeUnits;

namespace
{
    // Covers y 650..748 and x 12..1168.
    const juce::Rectangle<float> stripArea { 12.0f, 650.0f, 1156.0f, 98.0f };

    // Displays keep this far above the strip, which is painted over everything below it.
    constexpr float stripClearance = 6.0f;

    const juce::Colour meterBackground { 0xff050812 };
    const juce::Colour brightText { 0xfff0f4ff };
}

juce::Rectangle<float> VeltoStudiosAudioProcessorEditor::clearOfSignalFlowStrip (juce::Rectangle<float> area) noexcept
{
    // The limit is 650 - 6 = 644. The tail bars at (26, 594, 656, 96) would end at 690, so they
    // are cut to a height of 50. An area whose top is at or below 644 comes back unchanged.
    const auto limit = stripArea.getY() - stripClearance;
    return area.getY() < limit ? area.withBottom (juce::jmin (area.getBottom(), limit)) : area;
}

void VeltoStudiosAudioProcessorEditor::drawSignalFlowMeters (juce::Graphics& g)
{
    // Fill first and outline second, so the 1-unit border stays visible over the fill.
    g.setColour (juce::Colour (0xff0c0a1a));
    g.fillRoundedRectangle (stripArea, 8.0f);
    g.setColour (EditorPalette::border);
    g.drawRoundedRectangle (stripArea, 8.0f, 1.0f);

    drawLevelMeter (g, WindowAreas::inputMeter, smoothedInputPeak, "IN", juce::Colour (0xff288cff));
    drawLevelMeter (g, WindowAreas::outputMeter, smoothedOutputPeak, "OUT", EditorPalette::cyan);
    drawReductionBar (g, WindowAreas::compMeter, smoothedCompGainReduction, "GR", juce::Colour (0xffff3caa));
    drawReductionBar (g, WindowAreas::deEsserMeter, smoothedDeEsserGainReduction, "DE", juce::Colour (0xffffc83c));
    drawReductionBar (g, WindowAreas::limiterMeter, smoothedLimiterGainReduction, "LIM", EditorPalette::red);

    DisplayDrawing::text (g, "GAIN STAGE", { 140.0f, 656.0f, 214.0f, 12.0f }, juce::Justification::centred,
                          EditorPalette::blue.brighter (0.2f).withAlpha (0.65f), 8.0f, true);

    // Fixed labels of the three paths; they do not follow the modules' switches.
    drawBadge (g, { 515.0f, 684.0f, 125.0f, 25.0f }, "DRY SIGNAL", EditorPalette::cyan);
    drawBadge (g, { 648.0f, 684.0f, 125.0f, 25.0f }, "DELAY SEND", juce::Colour (0xff7878ff));
    drawBadge (g, { 781.0f, 684.0f, 125.0f, 25.0f }, "REVERB SEND", juce::Colour (0xff28f0d2));

    DisplayDrawing::text (g, "OUTPUT", { 930.0f, 670.0f, 60.0f, 10.0f }, juce::Justification::left, EditorPalette::dimText, 7.5f, false);
    g.setColour (EditorPalette::cyan);
    // A fixed full-length bar: its width does not follow the output level, and only the read-out
    // below it changes.
    g.fillRoundedRectangle ({ 930.0f, 687.0f, 200.0f, 8.0f }, 4.0f);

    DisplayDrawing::text (g, DisplayReadouts::outputLevelText (smoothedOutputPeak), { 930.0f, 701.0f, 100.0f, 12.0f },
                          juce::Justification::left, brightText, 8.0f, true);
}

void VeltoStudiosAudioProcessorEditor::drawLevelMeter (juce::Graphics& g, juce::Rectangle<float> area, float level,
                                                       const juce::String& label, juce::Colour colour)
{
    const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();

    DisplayDrawing::framedBox (g, area, 4.0f, meterBackground, EditorPalette::border);

    // The bar may use the height minus a 2-unit inset at top and bottom. With h = 60 and level
    // 0.5, fill is 56 × 0.5 = 28. A NaN or infinite level becomes 0 and draws no bar.
    const auto fill = (h - 4.0f) * juce::jlimit (0.0f, 1.0f, std::isfinite (level) ? level : 0.0f);

    // A fill of 1 unit or less draws nothing, so a silent meter shows only its frame.
    if (fill > 1.0f)
    {
        // The bar ends 2 units above the bottom edge; a solid core over its left part.
        const auto top = y + h - fill + 2.0f;
        // With h = 60 and fill 28, the top is y + 34 and the height 24, so the bar ends at y + 58.
        const auto barHeight = juce::jmax (fill - 4.0f, 0.0f);

        g.setColour (colour.withAlpha (0.28f));
        g.fillRoundedRectangle ({ x + 2.0f, top, juce::jmax (w - 4.0f, 0.0f), barHeight }, 2.0f);
        g.setColour (colour);
        // The core is 0.55 × w - 4 wide, against w - 4 for the glow. At w = 20 that is 7 units
        // against 16.
        g.fillRoundedRectangle ({ x + 2.0f, top, juce::jmax (juce::jmax (0.55f * w, 0.0f) - 4.0f, 0.0f), barHeight }, 2.0f);
    }

    DisplayDrawing::text (g, label, { x, y + h + 2.0f, w, 10.0f }, juce::Justification::centred, EditorPalette::dimText, 7.0f, true);
}

void VeltoStudiosAudioProcessorEditor::drawReductionBar (juce::Graphics& g, juce::Rectangle<float> area, float reductionDb,
                                                         const juce::String& label, juce::Colour colour)
{
    const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();
    // Maps 0..18 dB onto 0..1, so 9 dB gives 0.5. Negative values give 0, anything past 18 dB
    // gives a full bar, and a non-finite value gives 0.
    const auto fraction = juce::jlimit (0.0f, 1.0f, std::isfinite (reductionDb) ? reductionDb / 18.0f : 0.0f);
    // The text prints the unclamped value, so 24.0 still reads as 24.0 while the bar stays full.
    const auto valueText = juce::String ((double) reductionDb, 1);

    DisplayDrawing::framedBox (g, area, 4.0f, meterBackground, EditorPalette::border);

    // The shape is chosen by aspect ratio. A 100 × 30 area is horizontal (100 > 48), and a 20 × 60
    // area is vertical.
    if (w > 1.6f * h)
    {
        // Horizontal: the bar grows from the right end of its track towards the left; the
        // value reads beside the track, clear of the bar at any length.
        const auto layout = DisplayGeometry::horizontalReductionBarLayout (area);
        const auto& track = layout.track;
        const auto left = track.getX(), top = track.getY(), innerW = track.getWidth(), innerH = track.getHeight();
        const auto right = track.getRight();

        if (innerH > 0.0f)
        {
            g.setColour (EditorPalette::border.withAlpha (0.5f));

            // Each tick sits tick / 18 of the track's width left of its right end, truncated to a
            // whole unit so the 1-unit line stays sharp. With innerW = 180, the 6 dB tick is 60
            // units from the right and the 18 dB tick reaches the left end.
            for (const auto tick : { 3.0f, 6.0f, 9.0f, 12.0f, 18.0f })
                g.fillRect (juce::Rectangle<float> (std::trunc (right - tick / 18.0f * innerW), top, 1.0f, innerH));
        }

        if (fraction > DisplayReadouts::kReductionBarShownFrom)
        {
            const auto bar = DisplayGeometry::reductionBarFill (track, fraction);
            // The solid core is half the bar's height, centred on it, inside the translucent
            // full-height bar.
            const auto h2 = juce::jmax (innerH / 2.0f, 0.0f);

            g.setColour (colour.withAlpha (0.25f));
            g.fillRoundedRectangle (bar, 2.0f);
            g.setColour (colour);
            g.fillRoundedRectangle (bar.withSizeKeepingCentre (bar.getWidth(), h2), 2.0f);
        }

        const auto scaleColour = EditorPalette::dimText.withAlpha (0.7f);
        // The scale reads 0 at the right end and -18 at the left, matching the direction the bar
        // grows, with both labels snapped to whole units.
        DisplayDrawing::text (g, "0", inWholeUnits ({ right - 14.0f, top, 14.0f, 10.0f }), juce::Justification::right, scaleColour, 7.5f, true);
        DisplayDrawing::text (g, "-18", inWholeUnits ({ left, top, 24.0f, 10.0f }), juce::Justification::left, scaleColour, 7.5f, true);

        DisplayDrawing::text (g, valueText + " dB", layout.value, juce::Justification::centredLeft, EditorPalette::red.brighter (0.25f), 11.0f, true);
        DisplayDrawing::text (g, label, layout.label, juce::Justification::centredLeft, EditorPalette::dimText, 7.5f, true);
        return;
    }

    // Vertical: the bar grows from the bottom up, with a glow 2 units around it.
    if (fraction > DisplayReadouts::kReductionBarShownFrom)
    {
        // Uses the level meter's arithmetic, with fraction in place of level.
        const auto fill = (h - 4.0f) * fraction;
        const auto top = y + h - fill + 2.0f;
        const auto barH = juce::jmax (fill - 4.0f, 0.0f);
        const auto innerW = juce::jmax (w - 4.0f, 0.0f);

        g.setColour (colour.withAlpha (0.28f));
        // The glow starts 2 units left of and above the core and is 4 units larger, so it is w
        // wide and reaches 2 units past the core on every side.
        g.fillRoundedRectangle ({ x, top - 2.0f, innerW + 4.0f, barH + 4.0f }, 3.0f);
        g.setColour (colour);
        g.fillRoundedRectangle ({ x + 2.0f, top, innerW, barH }, 2.0f);
    }

    DisplayDrawing::text (g, label, { x, y + h + 2.0f, w, 9.0f }, juce::Justification::centred, EditorPalette::dimText, 7.0f, true);
    // The value sits in a second row under the label, 8 units lower.
    DisplayDrawing::text (g, valueText, { x, y + h + 10.0f, w, 9.0f }, juce::Justification::centred, EditorPalette::red.brighter (0.2f), 6.3f, true);
}

void VeltoStudiosAudioProcessorEditor::drawSpectrumBars (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour, const juce::String& title)
{
    // The boxes would sit half under the strip, bars and all: they end above it instead.
    area = clearOfSignalFlowStrip (area);
    const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();

    DisplayDrawing::framedBox (g, area, 5.0f, juce::Colour (0xff060612), EditorPalette::border);
    g.setColour (colour.withAlpha (0.12f));
    g.fillRoundedRectangle ({ x + 1.0f, y + 1.0f, juce::jmax (w - 2.0f, 0.0f), juce::jmax (h - 2.0f, 0.0f) }, 5.0f);

    DisplayDrawing::text (g, title, inWholeUnits ({ x + 7.0f, y + 4.0f, 120.0f, 10.0f }), juce::Justification::left,
                          EditorPalette::dimText.brighter (0.3f), 7.5f, true);

    // The 18 bars share the width less 6-unit margins on each side, and each bar is 62% of its
    // step. At w = 656, step ≈ 35.78 and barW ≈ 22.18.
    const auto step = (w - 12.0f) / 18.0f;
    const auto barW = 0.62f * step;

    for (int i = 0; i < 18; ++i)
    {
        // Every third band from band 1: 1, 4, 7 ... 52.
        const auto band = outputSpectrumBands[juce::jmin (3 * i + 1, 63)];
        // A band of 0 still shows a 2-unit stub. A band of 1 gives h - 17, which puts its top at y
        // + 13, just under the title row at y + 4..14.
        const auto barH = (h - 19.0f) * band + 2.0f;
        const auto bx = x + 6.0f + (float) i * step;
        const auto by = y + h - barH - 4.0f;

        g.setColour (colour.withAlpha (0.2f));
        // A translucent copy 1 unit wider on each side sits behind the bar.
        g.fillRoundedRectangle ({ bx - 1.0f, by, juce::jmax (barW + 2.0f, 0.0f), juce::jmax (barH, 0.0f) }, 1.5f);
        g.setColour (colour.withAlpha (0.75f));
        g.fillRoundedRectangle ({ bx, by, barW, barH }, 1.0f);
    }
}
