#include "EditorFixture.h"
#include "editor/DisplayGeometry.h"
#include "editor/EditorFonts.h"
#include "editor/EqResponseCurve.h"

#include <gtest/gtest.h>

using namespace DisplayGeometry;

// The multiband display as the enhance page draws it, (544, 286, 320, 416) ended above the
// bottom strip: the band frequencies sit on a line of their own, under the title and above
// the plot, wherever a band lies on the axis.
TEST (DisplayGeometry, MultibandFrequencyLabelsStayOffTheTitle)
{
    const auto area = VeltoStudiosAudioProcessorEditor::clearOfSignalFlowStrip ({ 544.0f, 286.0f, 320.0f, 416.0f });
    const auto layout = multibandLayout (area);

    for (const auto centre : { layout.plot.getX(), layout.plot.getCentreX(), layout.plot.getRight() })
    {
        const auto label = multibandFrequencyLabel (layout, centre);
        EXPECT_FALSE (label.intersects (layout.title)) << centre;
        EXPECT_LE (label.getBottom(), layout.plot.getY()) << centre;
        EXPECT_GE (label.getY(), area.getY()) << centre;
    }

    EXPECT_GT (layout.plot.getHeight(), 200.0f);
    EXPECT_LE (layout.plot.getBottom(), area.getBottom());
}

// A band's label lies above its dot for a boost and below it for a cut, never on it, and
// stays inside the curve's display (14, 96, 1152, 100) over the whole gain range (+-12 dB).
TEST (DisplayGeometry, EqBandLabelsStayOffTheirDots)
{
    const juce::Rectangle<float> display { 14.0f, 96.0f, 1152.0f, 100.0f };
    const EqResponseCurve::Plot plot (display, 20000.0);

    for (const auto frequency : { 80.0, 1500.0, 12000.0 })
        for (const auto gain : { -12.0, -6.0, -0.05, 0.05, 6.0, 12.0 })
        {
            const auto x = plot.frequencyToX (frequency), y = plot.gainToY (gain);
            const auto dot = eqBandDot (x, y);
            const auto label = eqBandLabel (x, y, gain);
            const auto where = std::to_string (frequency) + " Hz, " + std::to_string (gain) + " dB";

            EXPECT_FALSE (label.intersects (dot)) << where;
            EXPECT_TRUE (gain > 0.0 ? label.getBottom() <= dot.getY() : label.getY() >= dot.getBottom()) << where;
            EXPECT_TRUE (display.contains (label)) << where;
            EXPECT_NEAR (label.getCentreX(), x, 1.0f) << where;
        }
}

// The limiter's reduction bar on the output page (930 x 30): its value reads beside the
// track, so no length of the bar runs under it, and the widest value fits its column.
TEST (DisplayGeometry, LimiterValueStaysOffItsBar)
{
    const juce::Rectangle<float> area { 222.0f, 271.0f, 930.0f, 30.0f };
    const auto layout = horizontalReductionBarLayout (area);

    EXPECT_TRUE (area.contains (layout.value));
    EXPECT_TRUE (area.contains (layout.track));
    EXPECT_GT (layout.track.getWidth(), 800.0f);

    // 9 dB fills half the track, 18 dB and more all of it.
    for (const auto reductionDb : { 0.5f, 9.0f, 18.0f, 24.0f })
    {
        const auto bar = reductionBarFill (layout.track, reductionDb / 18.0f);
        EXPECT_FALSE (bar.intersects (layout.value)) << reductionDb;
        EXPECT_FALSE (bar.intersects (layout.label)) << reductionDb;
        EXPECT_NEAR (bar.getWidth(), layout.track.getWidth() * juce::jmin (reductionDb / 18.0f, 1.0f), 1.0e-3f) << reductionDb;
        EXPECT_EQ (bar.getRight(), layout.track.getRight());
    }

    EXPECT_LE (editorFont (11.0f, true).getStringWidthFloat ("24.0 dB"), layout.value.getWidth());
}
