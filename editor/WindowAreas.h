#pragma once

#include <juce_graphics/juce_graphics.h>

// Areas of the window, in design units, that both the painting and the timer's repaints use.
namespace WindowAreas
{
    inline const juce::Rectangle<float> logoGlow { 22.0f, 17.0f, 24.0f, 24.0f };
    inline const juce::Rectangle<float> spectrumStrip { 14.0f, 96.0f, 1152.0f, 100.0f };
    inline const juce::Rectangle<float> bottomStrip { 12.0f, 650.0f, 1156.0f, 98.0f };

    // The bottom strip's meters (their bars; a reduction meter's texts hang below).
    inline const juce::Rectangle<float> inputMeter { 28.0f, 664.0f, 14.0f, 58.0f };
    inline const juce::Rectangle<float> outputMeter { 50.0f, 664.0f, 14.0f, 58.0f };
    inline const juce::Rectangle<float> compMeter { 72.0f, 664.0f, 14.0f, 58.0f };
    inline const juce::Rectangle<float> deEsserMeter { 94.0f, 664.0f, 14.0f, 58.0f };
    inline const juce::Rectangle<float> limiterMeter { 116.0f, 664.0f, 14.0f, 58.0f };
}
