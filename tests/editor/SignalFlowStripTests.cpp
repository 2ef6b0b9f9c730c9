#include "DisplaysTestAccess.h"
#include "EditorPaintTestAccess.h"

using Editor = VeltoStudiosAudioProcessorEditor;

namespace
{
    // Paints one meter at one pixel per design unit onto black.
    template <typename Paint>
    juce::Image paintMeter (Paint&& paint)
    {
        juce::Image image (juce::Image::ARGB, 1180, 760, true);
        juce::Graphics g (image);
        g.fillAll (juce::Colours::black);
        paint (g);
        return image;
    }

    bool isLit (const juce::Image& image, int x, int y, juce::Colour colour)
    {
        const auto pixel = image.getPixelAt (x, y);
        return std::abs ((int) pixel.getRed() - (int) colour.getRed()) < 8
            && std::abs ((int) pixel.getGreen() - (int) colour.getGreen()) < 8
            && std::abs ((int) pixel.getBlue() - (int) colour.getBlue()) < 8;
    }
}

// The bottom strip starts at y 650 and is painted last: displays that would reach under it
// end 6 units above it, so their lowest texts and bars stay in sight.
TEST (EditorSignalFlowStrip, DisplaysEndAboveTheStrip)
{
    using R = juce::Rectangle<float>;

    EXPECT_EQ (Editor::clearOfSignalFlowStrip (R (594, 96, 572, 606)), R (594, 96, 572, 548));    // phase meter
    EXPECT_EQ (Editor::clearOfSignalFlowStrip (R (544, 286, 320, 416)), R (544, 286, 320, 358));  // band reductions
    EXPECT_EQ (Editor::clearOfSignalFlowStrip (R (26, 594, 656, 96)), R (26, 594, 656, 50));      // spectrum bars
    EXPECT_EQ (Editor::clearOfSignalFlowStrip (R (28, 263, 180, 92)), R (28, 263, 180, 92));      // already clear
}

// Level meters are linear in the peak; reduction bars span 0 to 18 dB.
TEST (EditorSignalFlowStrip, MetersFillInProportionToTheirValue)
{
    const auto cyan = EditorPalette::cyan;

    // A peak of 0.5 fills half of the 100-unit meter's inner height: its bar, 2 units
    // inside the bottom, reaches from y 154 down to y 198.
    const auto level = paintMeter ([&] (juce::Graphics& g) { Editor::drawLevelMeter (g, { 100, 100, 40, 100 }, 0.5f, "OUT", cyan); });
    EXPECT_TRUE (isLit (level, 104, 155, cyan));
    EXPECT_TRUE (isLit (level, 104, 195, cyan));
    EXPECT_FALSE (isLit (level, 104, 148, cyan));

    // 9 dB fills the right half of a horizontal bar's track (inner box x 104 to 596, the
    // track after the 66-unit value column from 170, half at 383).
    const auto red = EditorPalette::red;
    const auto bar = paintMeter ([&] (juce::Graphics& g) { Editor::drawReductionBar (g, { 100, 100, 500, 40 }, 9.0f, "LIMIT", red); });
    EXPECT_TRUE (isLit (bar, 393, 120, red));
    EXPECT_FALSE (isLit (bar, 373, 120, red));

    // Nothing shows for no reduction.
    const auto none = paintMeter ([&] (juce::Graphics& g) { Editor::drawReductionBar (g, { 100, 100, 14, 58 }, 0.0f, "GR", red); });
    EXPECT_FALSE (isLit (none, 107, 150, red));
}

// What lies close above the strip stays in sight on the painted page: the correlation
// meter's status text and the spectrum bars' lower ends.
TEST (EditorSignalFlowStrip, LowestTextsAndBarsOfThePagesAreVisible)
{
    EditorFixture f;
    auto& editor = *f.editor;

    const auto countPixels = [] (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
    {
        int count = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                count += isLit (image, x, y, colour) ? 1 : 0;

        return count;
    };

    // Out of phase: the status text in the meter's red, in the rows above the strip.
    EditorDisplaysTestAccess::setDisplayValues (editor, 0.5f, 0.5f, 3.0f, -0.6f);
    const auto space = EditorPaintTestAccess::paintAt (editor, 1180, 760, 6);
    const auto statusRed = juce::Colour (0xff060612).overlaidWith (EditorPalette::red.brighter (0.2f).withAlpha (0.85f));
    EXPECT_GT (countPixels (space, { 600, 610, 560, 36 }, statusRed), 20);

    // Colour page, silence: the 18 bars are 2 units high on a base 4 units above the box's
    // lower edge, which now lies above the strip.
    EditorDisplaysTestAccess::silenceSpectra (editor);
    const auto colour = EditorPaintTestAccess::paintAt (editor, 1180, 760, 3);
    const juce::Colour orange (0xffff8c3c);
    const auto barColour = juce::Colour (0xff060612).overlaidWith (orange.withAlpha (0.12f))   // the box's tint
                                                    .overlaidWith (orange.withAlpha (0.2f))    // the bar's glow
                                                    .overlaidWith (orange.withAlpha (0.75f));
    EXPECT_GT (countPixels (colour, { 30, 638, 660, 2 }, barColour), 18 * 20);
}
