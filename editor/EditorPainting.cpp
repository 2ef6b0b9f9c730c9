#include "VeltoStudiosAudioProcessorEditor.h"
#include "EditorFonts.h"
#include "EditorPalette.h"
#include "WindowAreas.h"

namespace
{
    const juce::Colour background { 0xff06040e };
    const juce::Colour brightText { 0xfff0f4ff };
    const juce::Colour panelDark { 0xff0c0a1a };
    const juce::Colour panelLight { 0xff14102a };
    const juce::Colour statusGreen { 0xff50ffa0 };

    bool isPage (int page) noexcept   { return page >= 0 && page < 8; }
}

const std::array<juce::Colour, 8> VeltoStudiosAudioProcessorEditor::pageAccents {
    EditorPalette::cyan, juce::Colour (0xff50ffa0), EditorPalette::magenta, juce::Colour (0xffff8c3c),
    juce::Colour (0xff7878ff), juce::Colour (0xff28f0d2), EditorPalette::pink, juce::Colour (0xffffc83c)
};

bool VeltoStudiosAudioProcessorEditor::pageShowsSpectrumStrip (int page) noexcept
{
    return page == 0 || page == 4 || page == 5 || page == 7;
}

bool VeltoStudiosAudioProcessorEditor::pageShowsOutputSpectrum (int page) noexcept
{
    // The colour page shows no strip but its harmonics bars read the output spectrum.
    return pageShowsSpectrumStrip (page) || page == 3;
}

bool VeltoStudiosAudioProcessorEditor::pageShowsPostEqSpectrum (int page) noexcept
{
    return page == 0;
}

// Everything the window paints, through one scale transform from the design space. A tick
// repaints only some of the moving parts, so each is drawn under a clip of its own area, set
// in window pixels before the transform, and skipped when none of it is to be repainted. (The
// renderer clips every filled path against the whole clip's bounding box: with a clip made
// of a few small areas far apart, that box would cost more than the drawing itself.)
void VeltoStudiosAudioProcessorEditor::paint (juce::Graphics& g)
{
    drawStaticLayer (g);

    const auto toWindow = juce::AffineTransform::scale ((float) getWidth() / (float) kDesignWidth,
                                                        (float) getHeight() / (float) kDesignHeight);

    const auto drawWithin = [&] (juce::Rectangle<float> designArea, auto&& draw)
    {
        const auto pixels = windowPixelsOf (designArea);

        if (! g.clipRegionIntersects (pixels))
            return;

        juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (pixels);
        g.addTransform (toWindow);
        draw();
    };

    drawWithin (WindowAreas::logoGlow, [&] { drawLogo (g); });

    if (! isPage (currentPage))
    {
        drawWithin (WindowAreas::bottomStrip, [&] { drawSignalFlowMeters (g); });
        return;
    }

    if (pageShowsSpectrumStrip (currentPage))
        drawWithin (WindowAreas::spectrumStrip, [&] { drawSpectrumPanel (g, WindowAreas::spectrumStrip, 1.0f, pageShowsPostEqSpectrum (currentPage)); });

    // The page's meters and displays come next (the chain page's curve over the spectrum),
    // then the bottom strip with the signal-flow meters last, over the panels' lower ends.
    const auto moving = movingAreas (currentPage);

    for (int i = 0; i < moving.count; ++i)
        if (showsPageDisplay (moving.items[(size_t) i].part))
            drawWithin (moving.items[(size_t) i].area, [&] { drawPageDisplays (g, currentPage); });

    drawWithin (WindowAreas::bottomStrip, [&] { drawSignalFlowMeters (g); });
}

// The moving parts never lie under a static part (the bottom strip, drawn over the panels'
// ends, comes last anyway), so drawing the static parts first gives the same picture as
// drawing everything in order. The layer has the context's physical resolution, so it stays
// sharp on scaled displays.
void VeltoStudiosAudioProcessorEditor::drawStaticLayer (juce::Graphics& g)
{
    const auto pixelScale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto width = juce::jmax (1, juce::roundToInt ((float) getWidth() * pixelScale));
    const auto height = juce::jmax (1, juce::roundToInt ((float) getHeight() * pixelScale));

    if (staticLayer.getWidth() != width || staticLayer.getHeight() != height || staticLayerPage != currentPage)
    {
        staticLayer = juce::Image (juce::Image::RGB, width, height, false);
        staticLayerPage = currentPage;

        juce::Graphics layer (staticLayer);
        layer.addTransform (juce::AffineTransform::scale ((float) width / (float) kDesignWidth, (float) height / (float) kDesignHeight));
        layer.fillAll (background);
        drawHeader (layer);

        if (isPage (currentPage))
        {
            drawPageTabHighlight (layer, currentPage);
            drawPageContent (layer, currentPage);
        }
    }

    g.drawImageTransformed (staticLayer, juce::AffineTransform::scale ((float) getWidth() / (float) width,
                                                                       (float) getHeight() / (float) height));
}

// The header without the logo, which pulses.
void VeltoStudiosAudioProcessorEditor::drawHeader (juce::Graphics& g)
{
    g.fillAll (background);

    g.setColour (EditorPalette::cyan.withAlpha (0.025f));
    for (int y = 0; y < kDesignHeight; y += 5)
        g.fillRect (juce::Rectangle<float> (0.0f, (float) y, (float) kDesignWidth, 1.0f));

    g.setColour (brightText);
    g.setFont (editorFont (22.0f, true));
    g.drawText ("VELTO STUDIOS", juce::Rectangle<float> (58.0f, 11.0f, 250.0f, 28.0f), juce::Justification::left, true);

    g.setGradientFill (juce::ColourGradient (EditorPalette::cyan, 59.0f, 39.0f, EditorPalette::magenta, 300.0f, 39.0f, false));
    g.setFont (editorFont (8.5f, true));
    g.drawText ("NOVARK  -  VOCAL MIX ENGINE", juce::Rectangle<float> (59.0f, 39.0f, 300.0f, 14.0f), juce::Justification::left, true);

    const std::pair<juce::Rectangle<float>, juce::Colour> headerBoxes[] {
        { { 335.0f, 11.0f, 435.0f, 48.0f }, panelDark },    // behind the preset browser
        { { 790.0f, 11.0f, 155.0f, 48.0f }, panelLight },   // behind the vocal analysis switch
        { { 965.0f, 11.0f, 200.0f, 48.0f }, panelLight },   // status
    };

    for (const auto& [box, fill] : headerBoxes)
    {
        g.setColour (fill);
        g.fillRoundedRectangle (box, 7.0f);
        g.setColour (EditorPalette::border);
        g.drawRoundedRectangle (box, 7.0f, 1.0f);
    }

    g.setColour (statusGreen);
    g.fillEllipse (980.0f, 30.0f, 8.0f, 8.0f);

    g.setColour (brightText);
    g.setFont (editorFont (8.5f, true));
    g.drawText ("SIGNAL ONLINE", juce::Rectangle<float> (996.0f, 20.0f, 150.0f, 13.0f), juce::Justification::left, true);

    g.setColour (EditorPalette::dimText);
    g.setFont (editorFont (7.0f));
    g.drawText ("DRY VOCAL + SEND FX", juce::Rectangle<float> (996.0f, 36.0f, 160.0f, 10.0f), juce::Justification::left, true);
}

// The logo's glow pulses with animationPhase between alpha bytes 36 and 66.
void VeltoStudiosAudioProcessorEditor::drawLogo (juce::Graphics& g)
{
    const auto glowAlpha = juce::jlimit (0.0f, 1.0f, 0.2f + 0.06f * std::sin (animationPhase));
    g.setGradientFill (juce::ColourGradient (EditorPalette::cyan.withAlpha (glowAlpha), 22.0f, 17.0f,
                                             EditorPalette::magenta.withAlpha (0.14f), 46.0f, 41.0f, true));
    g.fillEllipse (WindowAreas::logoGlow);

    g.setColour (EditorPalette::cyan);
    g.fillEllipse (29.0f, 24.0f, 10.0f, 10.0f);
}

void VeltoStudiosAudioProcessorEditor::drawPageTabHighlight (juce::Graphics& g, int page)
{
    const auto x = 10.0f + 130.0f * (float) page;
    const auto accent = pageAccents[(size_t) page];

    g.setColour (accent.withAlpha (0.2f));
    g.fillRoundedRectangle ({ x, 62.0f, 122.0f, 25.0f }, 5.0f);
    g.setColour (accent);
    g.drawRoundedRectangle ({ x + 0.5f, 62.5f, 121.0f, 24.0f }, 5.0f, 1.4f);
}
