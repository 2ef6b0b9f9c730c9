#pragma once

#include <juce_graphics/juce_graphics.h>

// Whether a design-space area reaches the part of the window being repainted. The timer
// repaints only the moving displays, so everything else can skip its drawing.
inline bool isInRepaintedArea (const juce::Graphics& g, juce::Rectangle<float> area)
{
    return g.clipRegionIntersects (area.getSmallestIntegerContainer());
}
