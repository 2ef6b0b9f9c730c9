#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cmath>

#include "DisplayGeometry.h"
#include "EditorFonts.h"

// Small drawing steps shared by the editor's displays (gauges, meters, the curve, the strip).
namespace DisplayDrawing
{
    using DisplayGeometry::inWholeUnits;

    // One line of text in a colour and font, shortened with an ellipsis when too long.
    inline void text (juce::Graphics& g, const juce::String& s, juce::Rectangle<float> box, juce::Justification justification,
                      juce::Colour colour, float fontHeight, bool bold)
    {
        g.setColour (colour);
        g.setFont (editorFont (fontHeight, bold));
        g.drawText (s, box, justification, true);
    }

    // A frame: rounded fill and a rounded outline of the same rectangle.
    inline void framedBox (juce::Graphics& g, juce::Rectangle<float> area, float corner, juce::Colour fill, juce::Colour outline)
    {
        g.setColour (fill);
        g.fillRoundedRectangle (area, corner);
        g.setColour (outline);
        g.drawRoundedRectangle (area, corner, 1.0f);
    }
}
