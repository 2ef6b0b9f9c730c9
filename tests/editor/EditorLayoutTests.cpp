#include "DisplaysTestAccess.h"

#include <cmath>

namespace
{
    using Access = EditorTestAccess;
    using Rect = juce::Rectangle<int>;
    using Editor = VeltoStudiosAudioProcessorEditor;

    struct SizeCase
    {
        int width, height;
        Rect firstTab, secondTab, eq1Freq, input;
    };

    // Each design value is scaled by width / 1180 or height / 760 and rounded on its own,
    // halves away from zero (at 0.75: 7.5 -> 8, 46.5 -> 47, 91.5 -> 92, 18.75 -> 19).
    // The tabs are at (10 + 130 n, 62, 122, 25), the first equaliser knob at (264, 285, 74, 140),
    // the input knob at (143, 668, 66, 82).
    const SizeCase sizeCases[] {
        { 1180, 760, { 10, 62, 122, 25 }, { 140, 62, 122, 25 }, { 264, 285, 74, 140 }, { 143, 668, 66, 82 } },
        { 885, 570, { 8, 47, 92, 19 }, { 105, 47, 92, 19 }, { 198, 214, 56, 105 }, { 107, 501, 50, 62 } },
        { 590, 380, { 5, 31, 61, 13 }, { 70, 31, 61, 13 }, { 132, 143, 37, 70 }, { 72, 334, 33, 41 } },
        { 2360, 1520, { 20, 124, 244, 50 }, { 280, 124, 244, 50 }, { 528, 570, 148, 280 }, { 286, 1336, 132, 164 } },
        // A host that ignores the editor's proportion: x and y scale apart.
        { 1180, 380, { 10, 31, 122, 13 }, { 140, 31, 122, 13 }, { 264, 143, 74, 70 }, { 143, 334, 66, 41 } },
    };

    // The size the editor opens at comes first, so the controls are checked as first laid out too.
    const std::pair<int, int> allowedSizes[] { { 1180, 760 }, { 590, 380 }, { 885, 570 }, { 1000, 644 }, { 1777, 1145 }, { 2360, 1520 } };

    std::vector<juce::Component*> visibleControls (EditorFixture& f)
    {
        std::vector<juce::Component*> controls;

        for (auto* p : f.processor->getParameters())
            controls.push_back (Access::controlFor (*f.editor, dynamic_cast<juce::AudioProcessorParameterWithID*> (p)->paramID));

        for (int n = 0; n < 4; ++n)
        {
            controls.push_back (&Access::delayVoiceButton (*f.editor, n));
            controls.push_back (&Access::reverbVoiceButton (*f.editor, n));
        }

        for (auto* c : Access::headerControls (*f.editor))
            if (std::find (controls.begin(), controls.end(), c) == controls.end())   // "AUTO VOCAL" is both
                controls.push_back (c);

        controls.erase (std::remove_if (controls.begin(), controls.end(), [] (auto* c) { return ! c->isVisible(); }), controls.end());
        return controls;
    }

    // The knobs that belong in the bottom strip.
    std::vector<juce::Component*> gainStageControls (VeltoStudiosAudioProcessorEditor& editor)
    {
        return { Access::controlFor (editor, ParamIDs::input), Access::controlFor (editor, ParamIDs::output),
                 Access::controlFor (editor, ParamIDs::mix) };
    }
}

TEST (EditorLayout, ControlsScaleWithTheWindow)
{
    EditorFixture f;
    auto& editor = *f.editor;

    for (auto& c : sizeCases)
    {
        SCOPED_TRACE (std::to_string (c.width) + " x " + std::to_string (c.height));
        editor.setSize (c.width, c.height);
        EXPECT_EQ (Access::pageButton (editor, 0).getBounds(), c.firstTab);
        EXPECT_EQ (Access::pageButton (editor, 1).getBounds(), c.secondTab);
        EXPECT_EQ (Access::controlFor (editor, ParamIDs::eq1Freq)->getBounds(), c.eq1Freq);
        EXPECT_EQ (Access::controlFor (editor, ParamIDs::input)->getBounds(), c.input);
    }
}

TEST (EditorLayout, ResizingKeepsTheProportionWithinTheLimits)
{
    EditorFixture f;
    auto& editor = *f.editor;
    ASSERT_NE (editor.getConstrainer(), nullptr);

    const Rect proposals[] { { 0, 0, 3000, 2000 }, { 0, 0, 300, 200 }, { 0, 0, 1000, 900 }, { 0, 0, 1600, 700 }, { 0, 0, 5000, 100 } };

    for (auto& proposal : proposals)
    {
        editor.setBoundsConstrained (proposal);
        const auto w = editor.getWidth(), h = editor.getHeight();
        SCOPED_TRACE (std::to_string (w) + " x " + std::to_string (h));
        EXPECT_GE (w, 590);
        EXPECT_LE (w, 2360);
        EXPECT_GE (h, 380);
        EXPECT_LE (h, 1520);
        EXPECT_NEAR ((double) w, h * 1180.0 / 760.0, 1.0);
    }
}

// On every page and at every allowed size, no visible control lies over another, and only
// the gain-stage knobs lie in the bottom strip (12, 650, 1156, 98) that they belong to.
TEST (EditorLayout, ControlsNeverCoverEachOtherOrTheBottomStrip)
{
    EditorFixture f;
    auto& editor = *f.editor;
    const auto gainStage = gainStageControls (editor);

    for (auto [width, height] : allowedSizes)
    {
        editor.setSize (width, height);
        const auto strip = Access::scaledBounds (editor, 12, 650, 1156, 98);

        for (int page = 0; page < Editor::kNumPages; ++page)
        {
            Access::setPage (editor, page);
            const auto controls = visibleControls (f);

            for (size_t i = 0; i < controls.size(); ++i)
            {
                const auto inStrip = std::find (gainStage.begin(), gainStage.end(), controls[i]) != gainStage.end();
                EXPECT_EQ (controls[i]->getBounds().intersects (strip), inStrip)
                    << width << " x " << height << " page " << page << ": " << controls[i]->getName() << " " << controls[i]->getBounds().toString();

                for (size_t j = i + 1; j < controls.size(); ++j)
                    EXPECT_FALSE (controls[i]->getBounds().intersects (controls[j]->getBounds()))
                        << width << " x " << height << " page " << page << ": " << controls[i]->getBounds().toString()
                        << " over " << controls[j]->getBounds().toString();
            }
        }
    }
}

// The value box and the caption scale with the window, so every dial keeps a usable size:
// at least 25 design units across (12.5 pixels at the smallest window) with its caption
// inside the knob's own area.
TEST (EditorLayout, EveryDialStaysUsableAtEverySize)
{
    EditorFixture f;
    auto& editor = *f.editor;

    for (auto [width, height] : allowedSizes)
    {
        editor.setSize (width, height);
        const auto sx = (float) width / 1180.0f, sy = (float) height / 760.0f;

        for (auto* p : f.processor->getParameters())
        {
            auto* knob = dynamic_cast<juce::Slider*> (Access::controlFor (editor, dynamic_cast<juce::AudioProcessorParameterWithID*> (p)->paramID));

            if (knob == nullptr)
                continue;

            SCOPED_TRACE (std::to_string (width) + " x " + std::to_string (height) + " " + knob->getName().toStdString());
            EXPECT_EQ (knob->getTextBoxWidth(), (int) std::roundf (72.0f * sx));
            EXPECT_EQ (knob->getTextBoxHeight(), (int) std::roundf (20.0f * sy));

            const auto area = knob->getLookAndFeel().getSliderLayout (*knob).sliderBounds.toFloat();
            const juce::Rectangle<float> designArea (area.getX() / sx, area.getY() / sy, area.getWidth() / sx, area.getHeight() / sy);
            const auto dial = Editor::VeltoLookAndFeel::dialBounds (designArea);

            EXPECT_GE (dial.getWidth(), 25.0f);
            EXPECT_LE (dial.getBottom() + 15.0f, designArea.getBottom() + 0.5f);   // caption: 1 unit gap, 14 high
            EXPECT_GE (dial.getX(), designArea.getX());
            EXPECT_LE (dial.getRight(), designArea.getRight());
        }
    }
}

// Button captions scale with the window too: "SAVE" and "DEL" fit their buttons at every size.
TEST (EditorLayout, ButtonCaptionsFitAtEverySize)
{
    EditorFixture f;
    auto& editor = *f.editor;

    for (auto [width, height] : allowedSizes)
    {
        editor.setSize (width, height);

        for (auto* child : editor.getChildren())
            if (auto* button = dynamic_cast<juce::TextButton*> (child))
                if (button->getButtonText() == "SAVE" || button->getButtonText() == "DEL")
                {
                    const auto font = editor.getLookAndFeel().getTextButtonFont (*button, button->getHeight());
                    EXPECT_LE (font.getStringWidthFloat (button->getButtonText()), 0.8f * (float) button->getWidth())
                        << width << " x " << height << " " << button->getButtonText();
                }
    }
}

namespace
{
    const std::pair<int, int> designSmallestLargest[] { { 1180, 760 }, { 590, 380 }, { 2360, 1520 } };

    // A box's text as its label draws it: the font the look-and-feel gives the label and the
    // label's area inside its margins.
    struct ComboText
    {
        juce::Font font;
        juce::Rectangle<int> area;
        juce::Rectangle<int> label;
        float minimumHorizontalScale;
    };

    ComboText comboTextOf (juce::ComboBox& box)
    {
        for (auto* child : box.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child))
            {
                auto& lookAndFeel = label->getLookAndFeel();
                return { lookAndFeel.getLabelFont (*label), lookAndFeel.getLabelBorderSize (*label).subtractedFrom (label->getLocalBounds()),
                         label->getBounds(), label->getMinimumHorizontalScale() };
            }

        ADD_FAILURE() << "no label in the box";
        return { juce::Font(), {}, {}, 1.0f };
    }
}

// Every factory preset name and every note value reads in full in its box: the text fits the
// label's text area, squeezed sideways at most to 0.8, in a font no smaller than 8 design units
// (the header's own texts are 9), and the text area ends left of the arrow (16 units from the
// box's right edge, less half its stroke), at the smallest, the design and the largest size.
TEST (EditorLayout, ComboBoxTextsReadInFullAtEverySize)
{
    EditorFixture f;
    auto& editor = *f.editor;
    auto& presets = EditorDisplaysTestAccess::presetList (editor);
    auto& notes = *dynamic_cast<juce::ComboBox*> (Access::controlFor (editor, ParamIDs::delaySync));

    juce::StringArray noteValues;
    for (int i = 0; i < notes.getNumItems(); ++i)
        noteValues.add (notes.getItemText (i));
    ASSERT_EQ (noteValues.size(), 9);

    for (auto [width, height] : designSmallestLargest)
    {
        editor.setSize (width, height);
        const auto sx = (float) width / 1180.0f, sy = (float) height / 760.0f;

        const auto check = [&] (juce::ComboBox& box, const juce::String& text)
        {
            const auto t = comboTextOf (box);
            const auto where = std::to_string (width) + " x " + std::to_string (height) + " \"" + text.toStdString() + "\"";

            EXPECT_GE (t.minimumHorizontalScale, 0.8f) << where;
            EXPECT_LT (t.font.getStringWidthFloat (text) * t.minimumHorizontalScale, (float) t.area.getWidth()) << where;
            EXPECT_LE (t.font.getHeight(), (float) t.area.getHeight()) << where;
            EXPECT_GE (t.font.getHeight(), 8.0f * sy) << where;
            EXPECT_LE ((float) t.label.getX() + (float) t.area.getRight(), (float) box.getWidth() - (16.0f + 0.75f) * sx) << where;
        };

        const auto& factoryNames = VeltoStudiosAudioProcessor::getFactoryPresetNames();
        for (int i = 0; i < factoryNames.size(); ++i)
        {
            presets.setSelectedId (i + 1, juce::dontSendNotification);
            ASSERT_EQ (presets.getText(), factoryNames[i]);
            check (presets, factoryNames[i]);
        }

        for (int i = 0; i < noteValues.size(); ++i)
        {
            notes.setSelectedItemIndex (i, juce::dontSendNotification);
            check (notes, noteValues[i]);

            // Short note values keep the box's full font: 16 units, as at the design size.
            EXPECT_NEAR (comboTextOf (notes).font.getHeight(), 16.0f * sy, 0.01f) << noteValues[i];
        }
    }
}

// Each value box hangs just under its own dial and caption, centred on the dial, and nearer
// to it than to any other dial below it; the gain-stage boxes lie inside the bottom strip's
// outline. Checked on every page at every allowed size.
TEST (EditorLayout, ValueBoxesSitUnderTheirOwnKnobs)
{
    EditorFixture f;
    auto& editor = *f.editor;
    const auto gainStage = gainStageControls (editor);

    for (auto [width, height] : allowedSizes)
    {
        editor.setSize (width, height);
        const auto sx = (float) width / 1180.0f, sy = (float) height / 760.0f;
        const auto strip = Access::scaledBounds (editor, 12, 650, 1156, 98).toFloat().reduced (sx, sy);

        // The dial and the value box of a knob, in window pixels.
        const auto dialOf = [&] (juce::Slider& knob)
        {
            const auto area = knob.getLookAndFeel().getSliderLayout (knob).sliderBounds.toFloat();
            const auto dial = Editor::VeltoLookAndFeel::dialBounds ({ area.getX() / sx, area.getY() / sy, area.getWidth() / sx, area.getHeight() / sy });
            return dial.transformedBy (juce::AffineTransform::scale (sx, sy)) + knob.getPosition().toFloat();
        };
        const auto boxOf = [] (juce::Slider& knob)
        {
            for (auto* child : knob.getChildren())
                if (auto* valueBox = dynamic_cast<juce::Label*> (child))
                    return (valueBox->getBounds() + knob.getPosition()).toFloat();

            ADD_FAILURE() << "no value box";
            return juce::Rectangle<float>();
        };

        for (int page = 0; page < Editor::kNumPages; ++page)
        {
            Access::setPage (editor, page);
            std::vector<juce::Slider*> knobs;

            for (auto* c : visibleControls (f))
                if (auto* knob = dynamic_cast<juce::Slider*> (c))
                    knobs.push_back (knob);

            for (auto* knob : knobs)
            {
                const auto dial = dialOf (*knob), box = boxOf (*knob);
                const auto where = std::to_string (width) + " x " + std::to_string (height) + " page " + std::to_string (page) + " "
                                 + knob->getName().toStdString();

                EXPECT_NEAR (box.getCentreX(), dial.getCentreX(), 1.0f) << where;
                EXPECT_TRUE (knob->getBounds().toFloat().contains (box)) << where;

                // Dial, caption (1 + 14 units), the box 2 units under the caption.
                const auto ownGap = box.getY() - dial.getBottom();
                EXPECT_GE (ownGap, 15.0f * sy) << where;
                EXPECT_LE (ownGap, 18.0f * sy + 1.0f) << where;

                for (auto* other : knobs)
                {
                    const auto otherDial = dialOf (*other);

                    if (other != knob && otherDial.getY() >= box.getBottom()
                        && otherDial.getX() < box.getRight() && otherDial.getRight() > box.getX())
                        EXPECT_GT (otherDial.getY() - box.getBottom(), ownGap) << where << " and " << other->getName();
                }

                if (std::find (gainStage.begin(), gainStage.end(), knob) != gainStage.end())
                    EXPECT_TRUE (strip.contains (box)) << where << " " << box.toString();
            }
        }
    }
}
