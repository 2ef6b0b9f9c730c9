/*
 * Draws the moving displays for pages 0 to 7; any other page draws nothing. Each display goes
 * through whenRepainted, which draws it only where the repaint's clip region reaches. A timer
 * repaint of one moving part therefore does not redraw the others. The areas here repeat the ones
 * movingAreas registers for the same pages, so a changed part's repaint covers its display.
 */
#include "VeltoStudiosAudioProcessorEditor.h"

// The moving displays of each page, drawn over the page's panels on every repaint. The
// timer repaints only the moving parts, so a display outside the repainted area is skipped.

void VeltoStudiosAudioProcessorEditor::drawPageDisplays (juce::Graphics& g, int page)
{
    using Area = juce::Rectangle<float>;

    const auto whenRepainted = [&g] (Area area, auto&& draw)
    {
        // getSmallestIntegerContainer rounds the area outward, so a clip that touches only part of
        // a display still draws it.
        if (g.clipRegionIntersects (area.getSmallestIntegerContainer()))
            draw (area);
    };

    const auto gauge = [&] (Area area, float value, const char* title, juce::Colour accent, const char* unit)
    {
        whenRepainted (area, [&] (Area a) { drawArcGauge (g, a, value, title, accent, unit); });
    };

    const auto bars = [&] (Area area, juce::Colour colour, const char* title)
    {
        whenRepainted (area, [&] (Area a) { drawSpectrumBars (g, a, colour, title); });
    };

    // This gives three columns, each 1132/3 ≈ 377.3 units wide and 1162/3 ≈ 387.3 units apart,
    // leaving a 10-unit gap. Starting at x 14, the third column runs from about 788.7 to 1166.
    const auto columnStep = 1162.0f / 3.0f;
    const auto columnWidth = 1132.0f / 3.0f;

    switch (page)
    {
        // The curve uses the spectrum strip's area, so it is redrawn whenever that strip is
        // repainted.
        case 0:   // over the spectrum, in the same area
            whenRepainted ({ 14.0f, 96.0f, 1152.0f, 100.0f }, [&] (Area a) { drawEqResponseCurve (g, a); });
            break;

        case 1:
            gauge ({ 14.0f, 96.0f, columnWidth, 95.0f }, inputGaugeLevel, "INPUT", juce::Colour (0xff78ffc8), "dB");
            gauge ({ 14.0f + columnStep, 96.0f, columnWidth, 95.0f }, compGaugeLevel, "COMP 1 GR", juce::Colour (0xffff3caa), "GR");
            gauge ({ 14.0f + 2.0f * columnStep, 96.0f, columnWidth, 95.0f }, outputGaugeLevel, "OUTPUT", EditorPalette::lime, "dB");
            break;

        case 2:
            whenRepainted ({ 544.0f, 286.0f, 320.0f, 416.0f }, [&] (Area a) { drawMultibandReduction (g, a); });
            break;

        case 3: bars ({ 26.0f, 594.0f, 676.0f, 96.0f }, juce::Colour (0xffff8c3c), "HARMONICS"); break;
        case 4: bars ({ 26.0f, 594.0f, 656.0f, 96.0f }, juce::Colour (0xff7878ff), "DELAY TAIL"); break;
        case 5: bars ({ 26.0f, 594.0f, 656.0f, 96.0f }, juce::Colour (0xff28f0d2), "REVERB TAIL"); break;

        case 6:
            whenRepainted ({ 594.0f, 96.0f, 572.0f, 606.0f }, [&] (Area a) { drawPhaseCorrelationMeter (g, a); });
            break;

        case 7:
            gauge ({ 28.0f, 263.0f, 180.0f, 92.0f }, outputGaugeLevel, "OUTPUT VU", EditorPalette::lime, "dB");
            // The bar is drawn 30 units tall, while movingAreas registers 42 units, so its repaint
            // also covers the caption below.
            whenRepainted ({ 222.0f, 271.0f, 930.0f, 30.0f }, [&] (Area a)
            {
                drawReductionBar (g, a, smoothedLimiterGainReduction, "LIMIT REDUCTION (dB)", EditorPalette::red);
            });
            bars ({ 28.0f, 594.0f, 1124.0f, 96.0f }, EditorPalette::red, "LIMIT ACTIVITY");
            break;

        default:
            break;
    }
}
