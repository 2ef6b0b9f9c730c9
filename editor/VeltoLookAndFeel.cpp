#include "VeltoStudiosAudioProcessorEditor.h"
#include "EditorFonts.h"

#include <cmath>

using VeltoLookAndFeel = VeltoStudiosAudioProcessorEditor::VeltoLookAndFeel;

namespace
{
    const juce::Colour accentFill { 0x2e00f0ff };      // a button or switch that is on
    const juce::Colour accentHalo { 0x6600f0ff };      // around the dot of a switch that is on
    const juce::Colour offFill { 0xff0c0a1a };         // a button or switch that is off
    const juce::Colour comboFill { 0xff14102a };
    const juce::Colour knobBody { 0xff100c20 };
    const juce::Colour knobRing { 0xff5c5683 };        // border, brighter by 0.25
    const juce::Colour offDot { 0xff4e4778 };          // border, brighter by 0.15
    const juce::Colour knobCaption { 0xffb1b8dd };     // dimText, brighter by 0.35
    const juce::Colour brightText { 0xfff0f4ff };
    const juce::Colour valueBoxFill { 0xff06040e };

    // The value box sits this far under the knob's caption.
    constexpr float valueBoxGap = 2.0f;

    // A combo box's text ends this far left of the box's right edge, clear of the arrow;
    // its label keeps these margins inside, all in design units.
    constexpr float comboArrowRoom = 20.0f;
    constexpr float comboTextLeftMargin = 5.0f;
    constexpr float comboTextRightMargin = 1.0f;

    // The smallest dial, in design units, that a knob gets when its area leaves room for it
    // above the caption. Keeps the small gain-stage knobs usable.
    constexpr float smallestDial = 34.0f;

    // Draws in design units: the context is scaled by the window's factors for the scope.
    struct DesignUnits
    {
        DesignUnits (juce::Graphics& g, const juce::Component& component)
            : saved (g), scale (VeltoLookAndFeel::designScaleOf (component))
        {
            g.addTransform (juce::AffineTransform::scale (scale.x, scale.y));
        }

        float x (float pixels) const { return pixels / scale.x; }
        float y (float pixels) const { return pixels / scale.y; }

        juce::Graphics::ScopedSaveState saved;
        juce::Point<float> scale;
    };
}

VeltoLookAndFeel::VeltoLookAndFeel()
{
    setColour (juce::Slider::textBoxTextColourId, brightText);
    setColour (juce::Slider::textBoxBackgroundColourId, valueBoxFill);
    setColour (juce::Slider::textBoxOutlineColourId, EditorPalette::border);
    setColour (juce::ComboBox::textColourId, brightText);
    setColour (juce::ComboBox::backgroundColourId, offFill);
    setColour (juce::PopupMenu::backgroundColourId, comboFill);
    setColour (juce::PopupMenu::textColourId, brightText);

    // The preset dialogs and their name field, in the window's colours.
    setColour (juce::AlertWindow::backgroundColourId, offFill);
    setColour (juce::AlertWindow::textColourId, brightText);
    setColour (juce::AlertWindow::outlineColourId, EditorPalette::cyan);
    setColour (juce::ComboBox::outlineColourId, EditorPalette::border);   // a dialog gives its fields this outline
    setColour (juce::TextEditor::backgroundColourId, valueBoxFill);
    setColour (juce::TextEditor::textColourId, brightText);
    setColour (juce::TextEditor::outlineColourId, EditorPalette::border);
    setColour (juce::TextEditor::focusedOutlineColourId, EditorPalette::cyan);
    setColour (juce::TextEditor::highlightColourId, EditorPalette::cyan.withAlpha (0.3f));
    setColour (juce::CaretComponent::caretColourId, EditorPalette::cyan);
}

juce::Point<float> VeltoLookAndFeel::designScaleOf (const juce::Component& component)
{
    if (auto* editor = component.findParentComponentOfClass<VeltoStudiosAudioProcessorEditor>())
        if (editor->getWidth() > 0 && editor->getHeight() > 0)
            return { (float) editor->getWidth() / (float) kDesignWidth, (float) editor->getHeight() / (float) kDesignHeight };

    return { 1.0f, 1.0f };
}

void VeltoLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                             bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    const DesignUnits units (g, button);
    const auto w = units.x ((float) button.getWidth());
    const auto h = units.y ((float) button.getHeight());
    const auto on = button.getToggleState();

    const auto outline = on ? EditorPalette::cyan
                            : (shouldDrawButtonAsHighlighted ? EditorPalette::magenta : EditorPalette::border);

    g.setColour (on ? accentFill : offFill);
    g.fillRoundedRectangle (0.0f, 0.0f, w, h, 6.0f);

    g.setColour (outline.withAlpha (shouldDrawButtonAsDown ? 0.95f : 0.75f));
    g.drawRoundedRectangle (0.5f, 0.5f, juce::jmax (w - 1.0f, 0.0f), juce::jmax (h - 1.0f, 0.0f), 6.0f, on ? 1.5f : 1.0f);
}

void VeltoLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    const DesignUnits units (g, button);
    const auto W = juce::jmax (units.x ((float) button.getWidth()) - 2.0f, 0.0f);
    const auto H = juce::jmax (units.y ((float) button.getHeight()) - 2.0f, 0.0f);
    const auto on = button.getToggleState();
    const auto caption = button.getButtonText();

    g.setColour (on ? accentFill : offFill);
    g.fillRoundedRectangle (1.0f, 1.0f, W, H, H / 2.0f);

    g.setColour (on ? EditorPalette::cyan : EditorPalette::border);
    g.drawRoundedRectangle (1.5f, 1.5f, juce::jmax (W - 1.0f, 0.0f), juce::jmax (H - 1.0f, 0.0f), H / 2.0f, on ? 1.4f : 1.0f);

    // The dot stays put; on and off differ only in colour, halo and outline.
    const auto k = juce::jmin (H - 6.0f, 8.0f);
    const auto cy = H / 2.0f + 1.0f;
    const auto cx = caption.isNotEmpty() ? 13.0f : W / 2.0f + 1.0f;

    if (k > 0.0f)
    {
        if (on)
        {
            g.setColour (accentHalo);
            g.fillEllipse (cx - k, cy - k, 2.0f * k, 2.0f * k);
        }

        g.setColour (on ? EditorPalette::cyan : offDot);
        g.fillEllipse (cx - k / 2.0f, cy - k / 2.0f, k, k);
    }

    if (caption.isNotEmpty())
    {
        g.setColour (on ? brightText : EditorPalette::dimText);
        g.setFont (editorFont (9.0f, true));
        g.drawText (caption, juce::Rectangle<float> (23.0f, 1.0f, W, H), juce::Justification::centredLeft, true);
    }
}

void VeltoLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox& box)
{
    const DesignUnits units (g, box);
    const auto w = units.x ((float) width);
    const auto h = units.y ((float) height);

    g.setColour (comboFill);
    g.fillRoundedRectangle (0.0f, 0.0f, w, h, 6.0f);

    g.setColour (box.hasKeyboardFocus (false) ? EditorPalette::cyan : EditorPalette::border);
    g.drawRoundedRectangle (0.5f, 0.5f, w - 1.0f, h - 1.0f, 6.0f, 1.1f);

    // A downward chevron.
    juce::Path arrow;
    arrow.startNewSubPath (w - 16.0f, 0.42f * h);
    arrow.lineTo (w - 13.0f, 0.62f * h);
    arrow.lineTo (w - 10.0f, 0.42f * h);
    g.setColour (EditorPalette::cyan);
    g.strokePath (arrow, juce::PathStrokeType (1.5f));
}

juce::Rectangle<float> VeltoLookAndFeel::dialBounds (juce::Rectangle<float> sliderArea)
{
    const auto ax = sliderArea.getX() + 5.0f;
    const auto ay = sliderArea.getY() + 5.0f;
    const auto aw = juce::jmax (sliderArea.getWidth() - 10.0f, 0.0f);
    const auto ah = juce::jmax (sliderArea.getHeight() - 10.0f, 0.0f);

    // The usual dial leaves generous room under the caption; a small knob instead uses
    // the room above its caption, up to the smallest dial, so that it never shrinks to a dot.
    const auto roomAboveCaption = juce::jmin (ah - 18.0f, aw - 4.0f);
    const auto size = juce::jmax (juce::jmin (ah - 42.0f, aw - 4.0f), juce::jmin (roomAboveCaption, smallestDial), 0.0f);
    const auto d = 0.8f * size;

    return { ax + aw / 2.0f - d / 2.0f, ay + 3.0f, d, d };
}

juce::Rectangle<float> VeltoLookAndFeel::captionBounds (juce::Rectangle<float> sliderArea)
{
    const auto dial = dialBounds (sliderArea);
    return { sliderArea.getX() + 5.0f, dial.getBottom() + 1.0f, juce::jmax (sliderArea.getWidth() - 10.0f, 0.0f), 14.0f };
}

void VeltoLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                         float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    const DesignUnits units (g, slider);
    const juce::Rectangle<float> area (units.x ((float) x), units.y ((float) y), units.x ((float) width), units.y ((float) height));
    const auto dial = dialBounds (area);
    const auto d = dial.getWidth();
    const auto r = d / 2.0f;
    const auto cx = dial.getCentreX();
    const auto cy = dial.getCentreY();

    auto c = slider.findColour (juce::Slider::rotarySliderFillColourId, false);

    if (c.getAlpha() == 0)
        c = EditorPalette::cyan;

    if (d > 0.0f)
    {
        for (int k = 4; k >= 1; --k)
        {
            const auto grow = 2.4f * (float) k;
            const auto size = juce::jmax (d + 2.0f * grow, 0.0f);
            g.setColour (c.withAlpha ((float) (5 - k) * 0.022f));
            g.fillEllipse (dial.getX() - grow, dial.getY() - grow, size, size);
        }

        g.setColour (knobBody);
        g.fillEllipse (dial);
        g.setColour (knobRing);
        g.drawEllipse (dial, 1.0f);

        const auto angle = rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle);

        juce::Path track;
        track.addCentredArc (cx, cy, r + 1.0f, r + 1.0f, 0.0f, rotaryStartAngle, rotaryEndAngle, true);
        g.setColour (c.withAlpha ((juce::uint8) 36));
        g.strokePath (track, juce::PathStrokeType (5.0f));
        g.setColour (c.withAlpha ((juce::uint8) 178));
        g.strokePath (track, juce::PathStrokeType (1.8f));

        juce::Path value;
        value.addCentredArc (cx, cy, r + 1.0f, r + 1.0f, 0.0f, rotaryStartAngle, angle, true);
        g.setColour (c.withAlpha ((juce::uint8) 46));
        g.strokePath (value, juce::PathStrokeType (6.0f));
        g.setColour (c);
        g.strokePath (value, juce::PathStrokeType (2.4f));

        const auto tipX = cx + 0.62f * r * std::sin (angle);
        const auto tipY = cy - 0.62f * r * std::cos (angle);
        g.setColour (brightText);
        g.drawLine (cx, cy, tipX, tipY, 1.8f);
        g.setColour (c);
        g.fillEllipse (tipX - 2.25f, tipY - 2.25f, 4.5f, 4.5f);
    }

    g.setColour (knobCaption);
    g.setFont (editorFont (8.5f, true));
    g.drawText (slider.getName(), captionBounds (area), juce::Justification::centred, true);
}

// A knob's value box hangs just under its caption, not at the bottom of its area: in a
// column of knobs the bottom of one area is the top of the next dial's.
juce::Slider::SliderLayout VeltoLookAndFeel::getSliderLayout (juce::Slider& slider)
{
    auto layout = juce::LookAndFeel_V4::getSliderLayout (slider);

    if (! slider.isRotary() || slider.getTextBoxPosition() != juce::Slider::TextBoxBelow)
        return layout;

    const auto scale = designScaleOf (slider);
    const auto area = layout.sliderBounds.toFloat();
    const juce::Rectangle<float> designArea (area.getX() / scale.x, area.getY() / scale.y, area.getWidth() / scale.x, area.getHeight() / scale.y);
    const auto boxTop = juce::roundToInt ((captionBounds (designArea).getBottom() + valueBoxGap) * scale.y);

    layout.textBoxBounds.setY (juce::jlimit (0, layout.textBoxBounds.getY(), boxTop));
    return layout;
}

// The value text keeps its design proportion to the box (15 units in a box 20 high).
juce::Label* VeltoLookAndFeel::createSliderTextBox (juce::Slider& slider)
{
    auto* label = juce::LookAndFeel_V4::createSliderTextBox (slider);
    label->setFont (editorFont (0.75f * (float) slider.getTextBoxHeight()));
    return label;
}

// Button and combo box texts as the framework sizes them at the design size (at most 16 high,
// else 0.6 or 0.85 of the control's height), scaled with the window like everything else, so
// "SAVE" still fits its button in the smallest window.
juce::Font VeltoLookAndFeel::getTextButtonFont (juce::TextButton& button, int buttonHeight)
{
    const auto scale = designScaleOf (button).y;
    return editorFont (juce::jmin (16.0f, 0.6f * (float) buttonHeight / scale) * scale);
}

juce::Font VeltoLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    const auto scale = designScaleOf (box).y;
    return editorFont (juce::jmin (16.0f, 0.85f * (float) box.getHeight() / scale) * scale);
}

// The text's label and margins scale with the window as the arrow does.
void VeltoLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    const auto scale = designScaleOf (box);
    const auto arrowRoom = juce::roundToInt (comboArrowRoom * scale.x);

    label.setBounds (1, 1, juce::jmax (box.getWidth() - arrowRoom, 0), juce::jmax (box.getHeight() - 2, 0));
    label.setBorderSize ({ 1, juce::roundToInt (comboTextLeftMargin * scale.x), 1, juce::roundToInt (comboTextRightMargin * scale.x) });
    label.setMinimumHorizontalScale (kComboTextMinimumHorizontalScale);
    label.setFont (getComboBoxFont (box));
}

// A combo box's text gets the box's font, made smaller only as far as a long text needs to
// fit on one line (squeezed sideways up to the minimum scale), so a long preset name is
// read in full rather than cut off.
juce::Font VeltoLookAndFeel::getLabelFont (juce::Label& label)
{
    auto font = juce::LookAndFeel_V4::getLabelFont (label);

    if (dynamic_cast<juce::ComboBox*> (label.getParentComponent()) == nullptr)
        return font;

    // Slightly under the text area: the glyphs' own extent may differ from the measured width.
    const auto room = 0.97f * (float) getLabelBorderSize (label).subtractedFrom (label.getLocalBounds()).getWidth();
    const auto squeezedWidth = font.getStringWidthFloat (label.getText()) * kComboTextMinimumHorizontalScale;

    if (squeezedWidth > room && room > 0.0f)
        font.setHeight (font.getHeight() * room / squeezedWidth);

    return font;
}
