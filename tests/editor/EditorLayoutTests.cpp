#include "EditorFixture.h"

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

    const std::pair<int, int> allowedSizes[] { { 590, 380 }, { 885, 570 }, { 1000, 644 }, { 1180, 760 }, { 1777, 1145 }, { 2360, 1520 } };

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
    const std::vector<juce::Component*> gainStage { Access::controlFor (editor, ParamIDs::input),
                                                    Access::controlFor (editor, ParamIDs::output),
                                                    Access::controlFor (editor, ParamIDs::mix) };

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
