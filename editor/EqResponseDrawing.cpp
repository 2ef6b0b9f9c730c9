/*
 * Draws the equaliser's response over the chain page's spectrum from the raw settings, read again
 * on every paint. It samples kNumPoints frequencies through responseDb and joins them into one
 * path. That path is filled down to the 0 dB line, then stroked twice, as a wide faint glow and a
 * narrow line. Bands with a non-zero gain get a dot and a label, and each cut corner gets a dashed
 * marker. Curve, dots and markers all go through the same Plot, so they line up. When the
 * equaliser is off, everything is drawn dimmer.
 */
#include "VeltoStudiosAudioProcessorEditor.h"
#include "../engine/VeltoStudiosAudioProcessor.h"
#include "DisplayDrawing.h"
#include "EqResponseCurve.h"
#include "SpectrumAnalyser.h"

#include <cmath>

// The parametric equaliser's curve over the spectrum on the chain page: filled area, glow
// and line, a dot and label per band with gain, and a dashed marker per cut.

namespace
{
    struct BandLook
    {
        const char* label;
        juce::uint32 colour;
    };

    const BandLook bandLooks[EqResponseCurve::kNumBands] {
        { "L", 0xff50ffa0 }, { "LM", 0xff78ffc8 }, { "M", 0xffb4ff50 },
        { "HM", 0xffffd764 }, { "H", 0xffff8278 }, { "A", 0xffbea0ff },
    };

    // Draws a vertical line inset 2 units from the plot's top and bottom. It is cut into 3-unit
    // dashes with 3-unit gaps.
    void drawCutMarker (juce::Graphics& g, const EqResponseCurve::Plot& plot, double frequency, juce::Colour colour, bool on)
    {
        const auto x = plot.frequencyToX (frequency);
        juce::Path line;
        line.startNewSubPath (x, plot.area.getY() + 2.0f);
        line.lineTo (x, plot.area.getBottom() - 2.0f);

        const float dashes[] { 3.0f, 3.0f };
        juce::Path dashed;
        // createDashedStroke returns the outlines of the dashes, so the result is filled rather
        // than stroked.
        juce::PathStrokeType (1.2f).createDashedStroke (dashed, line, dashes, 2);

        g.setColour (colour.withAlpha (on ? 0.55f : 0.3f));
        g.fillPath (dashed);
    }
}

void VeltoStudiosAudioProcessorEditor::drawEqResponseCurve (juce::Graphics& g, juce::Rectangle<float> area)
{
    using namespace EqResponseCurve;

    const auto settings = readSettings (audioProcessor);
    // The same rate sets both the axis's top frequency and each point's response, so the curve
    // ends where the spectrum's axis does.
    const auto rate = curveSampleRate (audioProcessor.getSampleRate());
    const Plot plot (area, SpectrumAnalysis::topFrequency (rate));
    const auto left = plot.area.getX(), width = plot.area.getWidth();

    juce::Path curve;

    for (int i = 0; i < kNumPoints; ++i)
    {
        const auto f = pointFrequency (i, plot.topFrequency);
        const juce::Point<float> point (plot.frequencyToX (f), plot.gainToY (responseDb (settings, rate, f)));

        if (i == 0)
            curve.startNewSubPath (point);
        else
            curve.lineTo (point);
    }

    const auto on = settings.on;
    const auto curveColour = on ? EditorPalette::lime : EditorPalette::dimText;

    g.setColour (EditorPalette::border.withAlpha (0.5f));
    g.drawHorizontalLine ((int) plot.zeroY, left, left + width);

    // The copy is closed along the 0 dB line, so the fill lies between the curve and zero: above
    // it for a boost, below it for a cut.
    auto filled = curve;
    filled.lineTo (left + width, plot.zeroY);
    filled.lineTo (left, plot.zeroY);
    filled.closeSubPath();
    g.setColour (curveColour.withAlpha ((juce::uint8) 0x1f));
    g.fillPath (filled);

    // The wide glow goes down first, so the thin line drawn after it stays on top.
    g.setColour (curveColour.withAlpha (0.3f));
    g.strokePath (curve, juce::PathStrokeType (6.0f));
    g.setColour (curveColour.withAlpha (on ? 0.95f : 0.55f));
    g.strokePath (curve, juce::PathStrokeType (2.4f));

    for (size_t b = 0; b < (size_t) kNumBands; ++b)
    {
        const auto& band = settings.bands[b];

        // A band with a gain within 0.05 dB of zero gets no dot or label. For example, 0.04 dB is
        // skipped and -0.06 dB is drawn. The band's index picks its entry in bandLooks, which has
        // one entry per band.
        if (std::abs (band.gainDb) < 0.05)
            continue;

        const auto x = plot.frequencyToX (band.frequency);
        const auto y = plot.gainToY (band.gainDb);
        const auto colour = juce::Colour (bandLooks[b].colour).withAlpha (on ? 0.95f : 0.5f);

        g.setColour (colour);
        g.fillEllipse (DisplayGeometry::eqBandDot (x, y));
        DisplayDrawing::text (g, bandLooks[b].label, DisplayGeometry::eqBandLabel (x, y, band.gainDb),
                              juce::Justification::centred, colour, 7.5f, true);
    }

    // The markers sit at the corners the engine clamps to, not at the raw cut values.
    drawCutMarker (g, plot, lowCutFrequency (settings, rate), juce::Colour (0xff50e6ff), on);
    drawCutMarker (g, plot, highCutFrequency (settings, rate), juce::Colour (0xff7878ff), on);
}
