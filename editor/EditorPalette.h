#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's named colours, shared by the look-and-feel and every painted panel and meter.
struct EditorPalette
{
    static inline const juce::Colour blue { 0xff465aff };
    static inline const juce::Colour magenta { 0xfff03ce6 };
    static inline const juce::Colour border { 0xff342c64 };
    static inline const juce::Colour cyan { 0xff00f0ff };
    static inline const juce::Colour red { 0xffff506e };
    static inline const juce::Colour lime { 0xffb4ff50 };
    static inline const juce::Colour pink { 0xffff69b4 };
    static inline const juce::Colour subPanel { 0xff1c163a };
    static inline const juce::Colour green { 0xff32cd32 };
    static inline const juce::Colour yellow { 0xffffd764 };
    static inline const juce::Colour dimText { 0xff96a0d2 };

    // Colour::brighter for any amount above -1: each of red, green and blue becomes
    // 255 - (255 - c) / (1 + amount), truncated, alpha kept. JUCE 7 asserts on a negative
    // amount, which the panels use to darken a colour by the same rule.
    static juce::Colour brighter (juce::Colour colour, float amount) noexcept
    {
        if (amount >= 0.0f)
            return colour.brighter (amount);

        const auto factor = 1.0f / (1.0f + juce::jmax (amount, -0.999f));
        const auto channel = [factor] (juce::uint8 c)
        {
            return (juce::uint8) juce::jlimit (0.0f, 255.0f, 255.0f - factor * (float) (255 - c));
        };

        return juce::Colour (channel (colour.getRed()), channel (colour.getGreen()), channel (colour.getBlue()), colour.getAlpha());
    }
};
