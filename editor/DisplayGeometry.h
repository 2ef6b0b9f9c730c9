#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cmath>

// Where the displays put their texts and bars, in design units. The drawing code and the
// tests use the same rectangles, so a text that could land on another part shows up as two
// rectangles that meet.
namespace DisplayGeometry
{
    // Text boxes start on whole design units: x, y and width cut towards zero.
    inline juce::Rectangle<float> inWholeUnits (juce::Rectangle<float> box) noexcept
    {
        return { std::trunc (box.getX()), std::trunc (box.getY()), std::trunc (box.getWidth()), box.getHeight() };
    }

    //==============================================================================
    // The multiband reduction display: its title, a line of band frequencies under the
    // title, then the plot with the zones and the bars.
    struct MultibandLayout
    {
        juce::Rectangle<float> title;
        float frequencyLabelTop;
        juce::Rectangle<float> plot;
    };

    inline MultibandLayout multibandLayout (juce::Rectangle<float> area) noexcept
    {
        const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();
        return { inWholeUnits ({ x + 8.0f, y + 6.0f, w - 16.0f, 10.0f }), y + 18.0f, { x + 8.0f, y + 32.0f, w - 16.0f, h - 48.0f } };
    }

    // A band's frequency label, centred over the band's zone.
    inline juce::Rectangle<float> multibandFrequencyLabel (const MultibandLayout& layout, float zoneCentreX) noexcept
    {
        return { std::trunc (zoneCentreX - 20.0f), std::trunc (layout.frequencyLabelTop), 40.0f, 10.0f };
    }

    //==============================================================================
    // The equaliser curve's band dot and its label: above the dot for a boost, below it
    // for a cut, so neither the dot nor the curve through it covers the label.
    inline juce::Rectangle<float> eqBandDot (float x, float y) noexcept
    {
        return { x - 3.0f, y - 3.0f, 6.0f, 6.0f };
    }

    inline juce::Rectangle<float> eqBandLabel (float x, float y, double gainDb) noexcept
    {
        return { std::trunc (x - 12.0f), std::trunc (gainDb > 0.0 ? y - 17.0f : y + 6.0f), 24.0f, 11.0f };
    }

    //==============================================================================
    // A horizontal reduction bar: the value in a column of its own at the left, so the bar,
    // which grows from the right end of its track, never runs under it.
    struct ReductionBarLayout
    {
        juce::Rectangle<float> value, track, label;
    };

    inline ReductionBarLayout horizontalReductionBarLayout (juce::Rectangle<float> area) noexcept
    {
        constexpr float valueColumn = 66.0f;
        const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();
        const juce::Rectangle<float> inner (x + 4.0f, y + 4.0f, juce::jmax (w - 8.0f, 0.0f), juce::jmax (h - 8.0f, 0.0f));
        const auto column = juce::jmin (valueColumn, inner.getWidth());

        return { { inner.getX() + 4.0f, inner.getY(), juce::jmax (column - 8.0f, 0.0f), inner.getHeight() },
                 inner.withTrimmedLeft (column),
                 { x, y + h + 2.0f, w, 10.0f } };
    }

    // The part of the track a reduction fills (fraction 0 .. 1 of the full scale).
    inline juce::Rectangle<float> reductionBarFill (juce::Rectangle<float> track, float fraction) noexcept
    {
        const auto width = track.getWidth() * juce::jlimit (0.0f, 1.0f, fraction);
        return track.withLeft (track.getRight() - width);
    }
}
