#include "EditorFixture.h"

#include <cmath>

namespace
{
    using LookAndFeel = VeltoStudiosAudioProcessorEditor::VeltoLookAndFeel;

    juce::Image imageOf (int width, int height, const std::function<void (juce::Graphics&)>& draw)
    {
        juce::Image image (juce::Image::ARGB, width, height, true);
        juce::Graphics g (image);
        draw (g);
        return image;
    }

    // Which outline a button shows at the top edge: the accent, the hover colour or the border.
    char outlineAt (const juce::Image& image, int x, int y)
    {
        const auto c = image.getPixelAt (x, y);
        if (c.getGreen() > 128) return 'a';
        if (c.getRed() > 128)   return 'h';
        return 'b';
    }
}

// The derived colours of the look-and-feel are the palette's, made brighter.
TEST (EditorLookAndFeel, DerivedColoursComeFromThePalette)
{
    EXPECT_EQ (EditorPalette::border.brighter (0.25f).getARGB(), 0xff5c5683u);
    EXPECT_EQ (EditorPalette::border.brighter (0.15f).getARGB(), 0xff4e4778u);
    EXPECT_EQ (EditorPalette::dimText.brighter (0.35f).getARGB(), 0xffb1b8ddu);

    // A negative amount darkens by the same rule: 255 - (255 - 128) / 0.8 = 96.25.
    EXPECT_EQ (EditorPalette::brighter (juce::Colour (0x80808080), -0.2f).getARGB(), 0x80606060u);
}

TEST (EditorLookAndFeel, TextButtonOutlineShowsStateAndHover)
{
    LookAndFeel lookAndFeel;
    juce::TextButton button;
    button.setSize (120, 30);

    struct Case { bool on, highlighted; char outline; };
    const Case cases[] { { true, false, 'a' }, { true, true, 'a' }, { false, true, 'h' }, { false, false, 'b' } };

    for (auto& c : cases)
    {
        button.setToggleState (c.on, juce::dontSendNotification);
        const auto image = imageOf (120, 30, [&] (juce::Graphics& g)
                                    { lookAndFeel.drawButtonBackground (g, button, {}, c.highlighted, false); });
        EXPECT_EQ (outlineAt (image, 60, 0), c.outline) << c.on << c.highlighted;
    }
}

// A switch without caption has its dot in the middle, in the accent when on; the dot does
// not move with the state.
TEST (EditorLookAndFeel, SwitchDotIsCentredWithoutCaption)
{
    LookAndFeel lookAndFeel;
    juce::ToggleButton button;
    button.setSize (36, 18);

    for (bool on : { true, false })
    {
        button.setToggleState (on, juce::dontSendNotification);
        const auto image = imageOf (36, 18, [&] (juce::Graphics& g) { lookAndFeel.drawToggleButton (g, button, false, false); });

        // W = 34, H = 16: dot of 8 at (W / 2 + 1, H / 2 + 1) = (18, 9).
        EXPECT_EQ (image.getPixelAt (18, 9).getARGB(), on ? 0xff00f0ffu : 0xff4e4778u);
    }
}

// The pointer ends in a dot of the knob's colour; a fully transparent colour falls back to
// the accent.
TEST (EditorLookAndFeel, KnobPointerDotTakesTheKnobColour)
{
    LookAndFeel lookAndFeel;
    VeltoStudiosAudioProcessorEditor::Knob knob;
    knob.setBounds (0, 0, 100, 150);
    knob.setRange (0.0, 1.0);

    struct Case { juce::uint32 colour; juce::uint32 expected; double value; };
    const Case cases[] { { 0x00000000, 0xff00f0ff, 0.0 }, { 0xffff506e, 0xffff506e, 0.0 }, { 0xffb4ff50, 0xffb4ff50, 1.0 } };

    for (auto& c : cases)
    {
        knob.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (c.colour));
        knob.setValue (c.value, juce::dontSendNotification);
        const auto parameters = knob.getRotaryParameters();
        const auto image = imageOf (100, 130, [&] (juce::Graphics& g)
                                    { lookAndFeel.drawRotarySlider (g, 0, 0, 100, 130, (float) c.value, parameters.startAngleRadians,
                                                                    parameters.endAngleRadians, knob); });

        // The dial of a 100 x 130 slider area; the tip sits at 0.62 of the radius along the pointer.
        const auto dial = LookAndFeel::dialBounds ({ 0.0f, 0.0f, 100.0f, 130.0f });
        const auto angle = c.value == 0.0 ? parameters.startAngleRadians : parameters.endAngleRadians;
        const auto r = dial.getWidth() / 2.0f;
        const auto tipX = dial.getCentreX() + 0.62f * r * std::sin (angle);
        const auto tipY = dial.getCentreY() - 0.62f * r * std::cos (angle);

        EXPECT_EQ (image.getPixelAt ((int) tipX, (int) tipY).getARGB(), c.expected);
    }
}

// The sweep runs from half past four clockwise to half past one, 270 degrees.
TEST (EditorLookAndFeel, KnobSweepsFromHalfPastFourToHalfPastOne)
{
    VeltoStudiosAudioProcessorEditor::Knob knob;
    const auto parameters = knob.getRotaryParameters();
    const auto pi = juce::MathConstants<float>::pi;

    EXPECT_NEAR (std::sin (parameters.startAngleRadians), std::sin (-1.25f * pi), 1e-6);
    EXPECT_NEAR (std::cos (parameters.startAngleRadians), std::cos (-1.25f * pi), 1e-6);
    EXPECT_NEAR (parameters.endAngleRadians - parameters.startAngleRadians, 1.5f * pi, 1e-5);
    EXPECT_TRUE (parameters.stopAtEnd);
    EXPECT_EQ (knob.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
}

// The combo box arrow is a downward chevron: (w - 16, 0.42 h) to (w - 13, 0.62 h) to
// (w - 10, 0.42 h), with no bar across its top.
TEST (EditorLookAndFeel, ComboArrowIsADownwardChevron)
{
    LookAndFeel lookAndFeel;
    juce::ComboBox box;
    box.setSize (130, 32);
    const auto image = imageOf (130, 32, [&] (juce::Graphics& g) { lookAndFeel.drawComboBox (g, 130, 32, false, 0, 0, 0, 0, box); });
    const auto isAccent = [&] (float x, float y) { return image.getPixelAt ((int) x, (int) y).getGreen() > 128; };

    // 0.42 h = 13.44, 0.62 h = 19.84; the arms pass (w - 14.5, 0.52 h) and (w - 11.5, 0.52 h).
    EXPECT_TRUE (isAccent (117.0f, 19.3f));    // the tip
    EXPECT_TRUE (isAccent (115.5f, 16.64f));   // left arm
    EXPECT_TRUE (isAccent (118.5f, 16.64f));   // right arm
    EXPECT_FALSE (isAccent (117.0f, 13.44f));  // no top bar between the arms' upper ends
}
