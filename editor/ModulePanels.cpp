/*
 * Draws the editor's static panel chrome. A module panel is a rounded box with a top-to-bottom
 * gradient, an accent outline, an accent bar along its top edge, a bold title and a dimmer
 * subtitle. A sub-panel is a translucent box with a bold title in a slightly brighter accent. A
 * badge is a tinted, outlined box with centred text. All sizes are in design units.
 */
#include "VeltoStudiosAudioProcessorEditor.h"
#include "EditorFonts.h"
#include "EditorPalette.h"

namespace
{
    const juce::Colour brightText { 0xfff0f4ff };
    const juce::Colour panelDark { 0xff0c0a1a };
    const juce::Colour panelLight { 0xff14102a };

    // Text boxes start on whole design units, so titles sit on the same grid as the controls.
    juce::Rectangle<float> inWholeUnits (float x, float y, float width, float height)
    {
        // std::trunc drops the fraction of x, y and width, but not height. For example, (12.6,
        // 10.4, 99.9, 15) becomes (12, 10, 99, 15).
        return { std::trunc (x), std::trunc (y), std::trunc (width), height };
    }
}

void VeltoStudiosAudioProcessorEditor::drawModulePanel (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour accent,
                                                        const juce::String& title, const juce::String& subtitle)
{
    const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();

    g.setGradientFill (juce::ColourGradient (panelLight, x, y, panelDark, x, y + h, false));
    g.fillRoundedRectangle (area, 9.0f);

    g.setColour (accent.withAlpha (0.6f));
    // Moving the outline half a unit inward keeps more of its 1.3-unit stroke inside the filled
    // area.
    g.drawRoundedRectangle (area.reduced (0.5f), 9.0f, 1.3f);

    g.setColour (accent);
    // The accent bar starts 9 units in from each side, the corner radius, so it clears the rounded
    // corners. jmax keeps the width at 0 for panels narrower than 18.
    g.fillRoundedRectangle ({ x + 9.0f, y, juce::jmax (w - 18.0f, 0.0f), 2.4f }, 1.2f);

    g.setColour (brightText);
    g.setFont (editorFont (11.0f, true));
    // Title and subtitle keep a 12-unit margin on each side. The final true lets drawText shorten
    // text too long for its box with an ellipsis.
    g.drawText (title, inWholeUnits (x + 12.0f, y + 10.0f, w - 24.0f, 15.0f), juce::Justification::left, true);

    g.setColour (EditorPalette::dimText);
    g.setFont (editorFont (7.5f));
    g.drawText (subtitle, inWholeUnits (x + 12.0f, y + 27.0f, w - 24.0f, 12.0f), juce::Justification::left, true);
}

void VeltoStudiosAudioProcessorEditor::drawSubPanel (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour accent, const juce::String& title)
{
    g.setColour (EditorPalette::subPanel.withAlpha (0.55f));
    g.fillRoundedRectangle (area, 6.0f);

    g.setColour (accent.withAlpha (0.45f));
    g.drawRoundedRectangle (area.reduced (0.5f), 6.0f, 1.0f);

    g.setColour (accent.brighter (0.15f));
    g.setFont (editorFont (8.0f, true));
    // The sub-panel title keeps an 8-unit margin on each side and sits 4 units below the top edge.
    g.drawText (title, inWholeUnits (area.getX() + 8.0f, area.getY() + 4.0f, area.getWidth() - 16.0f, 12.0f), juce::Justification::left, true);
}

void VeltoStudiosAudioProcessorEditor::drawBadge (juce::Graphics& g, juce::Rectangle<float> area, const juce::String& text, juce::Colour colour)
{
    g.setColour (colour.withAlpha (0.1f));
    g.fillRoundedRectangle (area, 5.0f);

    g.setColour (colour.withAlpha (0.6f));
    g.drawRoundedRectangle (area, 5.0f, 1.0f);

    g.setColour (colour);
    g.setFont (editorFont (7.0f, true));
    // Unlike the panel titles, the badge text is centred in the full area and is not snapped to
    // whole units.
    g.drawText (text, area, juce::Justification::centred, true);
}
