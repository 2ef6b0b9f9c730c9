#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's one way to make a font: the default sans-serif typeface at a height,
// plain or bold. (JUCE 7 builds fonts directly; there are no font options yet.)
inline juce::Font editorFont (float height, bool bold = false)
{
    return juce::Font (height, bold ? juce::Font::bold : juce::Font::plain);
}
