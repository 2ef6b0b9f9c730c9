/*
 * Draws the spectrum display inside a panel: a rounded frame, a log-frequency grid with labels, a
 * level grid, and the output spectrum as a filled, glowing curve with dots. When asked, it also
 * draws a dashed post-EQ trace and a legend. It only reads the editor's band arrays; the timer
 * fills them. The grid and the curves span from the lowest analysed frequency up to the top
 * frequency for the display rate.
 */
#include "VeltoStudiosAudioProcessorEditor.h"
#include "../engine/VeltoStudiosAudioProcessor.h"
#include "EditorFonts.h"
#include "EditorPalette.h"
#include "SpectrumAnalyser.h"

namespace
{
    const juce::Colour displayBackground { 0xff060612 };

    // Values of 1000 and up are shown in thousands with one decimal, so 5000 gives "5.0k" and
    // 10000 gives "10.0k"; 500 stays "500".
    juce::String gridLabel (int frequency)
    {
        return frequency >= 1000 ? juce::String (frequency / 1000.0, 1) + "k" : juce::String (frequency);
    }
}

double VeltoStudiosAudioProcessorEditor::displaySampleRate() const
{
    return SpectrumAnalysis::displaySampleRate (audioProcessor.getSampleRate());
}

void VeltoStudiosAudioProcessorEditor::drawSpectrumPanel (juce::Graphics& g, juce::Rectangle<float> area, float opacity, bool showBefore)
{
    // Only the traces and the legend take this opacity; the frame and the grids use fixed alphas.
    opacity = juce::jlimit (0.0f, 1.0f, opacity);

    const auto x0 = area.getX() + 6.0f;
    const auto y0 = area.getY() + 6.0f;
    const auto w0 = juce::jmax (area.getWidth() - 12.0f, 0.0f);
    const auto h0 = juce::jmax (area.getHeight() - 12.0f, 0.0f);
    const auto right = x0 + w0;
    const auto bottom = y0 + h0;

    g.setColour (displayBackground);
    g.fillRoundedRectangle ({ x0, y0, w0, h0 }, 7.0f);
    g.setColour (EditorPalette::border);
    g.drawRoundedRectangle ({ x0, y0, w0, h0 }, 7.0f, 1.0f);

    // Frequency grid on the same log scale as the bands.
    const auto top = (float) SpectrumAnalysis::topFrequency (displaySampleRate());
    const auto lowest = (float) SpectrumAnalysis::kLowestFrequency;
    g.setFont (editorFont (7.0f));

    for (const int frequency : { 50, 100, 250, 500, 1000, 2000, 5000, 10000 })
    {
        // Lines outside the analysed span are skipped, so a lower top frequency drops the highest
        // lines.
        if ((float) frequency < lowest || (float) frequency > top)
            continue;

        // The x position is the log of the frequency's ratio to the lowest, divided by the log of
        // the whole span. A frequency at the geometric mean of lowest and top lands at mid-width.
        const auto gx = x0 + w0 * std::log ((float) frequency / lowest) / std::log (top / lowest);

        // Skips the line when the panel is under 4 units high, where its height would be zero or
        // negative.
        if (bottom - 2.0f > y0 + 2.0f)
        {
            g.setColour (EditorPalette::border.withAlpha ((juce::uint8) 115));
            g.fillRect (juce::Rectangle<float> (std::trunc (gx), y0 + 2.0f, 1.0f, (bottom - 2.0f) - (y0 + 2.0f)));
        }

        g.setColour (EditorPalette::dimText.withAlpha ((juce::uint8) 140));
        g.drawText (gridLabel (frequency), juce::Rectangle<float> (std::trunc (gx + 2.0f), std::trunc (bottom - 14.0f), 30.0f, 10.0f),
                    juce::Justification::left, true);
    }

    // Level grid: five equal steps of the 90 dB range.
    if (right - 2.0f > x0 + 2.0f)
    {
        g.setColour (EditorPalette::border.withAlpha ((juce::uint8) 76));

        // Draws lines at 1/5 to 4/5 of the height; for h0 = 100 they fall 20, 40, 60 and 80 units
        // below y0.
        for (int i = 1; i <= 4; ++i)
            g.fillRect (juce::Rectangle<float> (x0 + 2.0f, std::trunc (y0 + (float) i * h0 / 5.0f), (right - 2.0f) - (x0 + 2.0f), 1.0f));
    }

    const auto pointOf = [&] (const float* bands, int j)
    {
        // Band j sits at j/63 of the width, so the first band is at the left edge and band 63 at
        // the right. A band value of 0 plots 4 units above the bottom, and 1 plots 21 units below
        // the top.
        return juce::Point<float> (x0 + (float) j * w0 / 63.0f, bottom - 4.0f - (h0 - 25.0f) * bands[j]);
    };

    const auto curveThrough = [&] (const float* bands)
    {
        juce::Path path;
        path.startNewSubPath (pointOf (bands, 0));

        for (int j = 1; j < SpectrumAnalysis::kBandCount; ++j)
            path.lineTo (pointOf (bands, j));

        return path;
    };

    if (showBefore)
    {
        const auto beforeColour = EditorPalette::dimText.brighter (0.3f);
        const float dashes[] { 4.0f, 3.0f };
        juce::Path dashed;
        // Drawn before the output curve, so the output lies over it; the dashes are 4 on and 3
        // off.
        juce::PathStrokeType (1.6f).createDashedStroke (dashed, curveThrough (postEqSpectrumBands), dashes, 2);
        g.setColour (beforeColour.withAlpha (opacity * 0.75f));
        g.fillPath (dashed);

        g.setFont (editorFont (7.5f, true));
        g.setColour (beforeColour.withAlpha (opacity * 0.85f));
        g.drawText ("- - BEFORE", juce::Rectangle<float> (std::trunc (right - 140.0f), std::trunc (y0 + 4.0f), 66.0f, 10.0f),
                    juce::Justification::right, true);
        g.setColour (EditorPalette::cyan.withAlpha (opacity * 0.85f));
        g.drawText (juce::String (juce::CharPointer_UTF8 ("\xe2\x80\x94 OUTPUT")),
                    juce::Rectangle<float> (std::trunc (right - 70.0f), std::trunc (y0 + 4.0f), 64.0f, 10.0f),
                    juce::Justification::right, true);
    }

    const auto line = curveThrough (outputSpectrumBands);
    // The fill runs from the last band's point down to 3 units above the bottom at the right, then
    // across to the left edge, and closes.
    auto filledArea = line;
    filledArea.lineTo (right, bottom - 3.0f);
    filledArea.lineTo (x0, bottom - 3.0f);
    filledArea.closeSubPath();

    g.setColour (EditorPalette::magenta.withAlpha (opacity * 0.1f));
    g.fillPath (filledArea);
    g.setColour (EditorPalette::cyan.withAlpha (opacity * 0.2f));
    g.strokePath (line, juce::PathStrokeType (7.0f));
    g.setColour (EditorPalette::cyan.withAlpha (opacity * 0.85f));
    g.strokePath (line, juce::PathStrokeType (2.0f));

    g.setColour (EditorPalette::pink.withAlpha (opacity * 0.45f));

    // Dots start at band 1, so the band at the left edge gets none.
    for (int j = 1; j < SpectrumAnalysis::kBandCount; ++j)
    {
        const auto point = pointOf (outputSpectrumBands, j);
        g.fillEllipse (point.x - 1.0f, point.y - 1.0f, 2.0f, 2.0f);
    }
}
