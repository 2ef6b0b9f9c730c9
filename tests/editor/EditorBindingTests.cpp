#include "EditorFixture.h"

#include <set>

namespace
{
    // Every control of the editor that can hold a parameter value.
    std::vector<juce::Component*> valueControls (juce::Component& editor)
    {
        std::vector<juce::Component*> controls;

        for (auto* child : editor.getChildren())
            if (dynamic_cast<juce::Slider*> (child) != nullptr || dynamic_cast<juce::ToggleButton*> (child) != nullptr
                || dynamic_cast<juce::ComboBox*> (child) != nullptr)
                controls.push_back (child);

        return controls;
    }

    double valueOf (juce::Component* control)
    {
        if (auto* slider = dynamic_cast<juce::Slider*> (control))    return slider->getValue();
        if (auto* button = dynamic_cast<juce::ToggleButton*> (control)) return button->getToggleState() ? 1.0 : 0.0;
        if (auto* box = dynamic_cast<juce::ComboBox*> (control))     return box->getSelectedId();
        return 0.0;
    }

    // What the control should show for the parameter's current value.
    double expectedControlValue (juce::Component* control, juce::RangedAudioParameter& parameter)
    {
        const auto plain = parameter.convertFrom0to1 (parameter.getValue());

        if (dynamic_cast<juce::ComboBox*> (control) != nullptr)
            return plain + 1.0;   // item id k + 1 shows choice k

        return plain;
    }
}

// A change of any parameter moves exactly one control, the one the editor's tables name for
// it, to the parameter's value; moving that control moves the parameter.
TEST (EditorBinding, EveryParameterMovesExactlyOneControlBothWays)
{
    EditorFixture f;
    auto& editor = *f.editor;
    const auto controls = valueControls (editor);
    std::set<juce::Component*> boundControls;
    int sliders = 0, switches = 0, boxes = 0;

    for (auto* p : f.processor->getParameters())
    {
        auto& parameter = *dynamic_cast<juce::RangedAudioParameter*> (p);
        const auto id = parameter.paramID;
        SCOPED_TRACE (id.toStdString());

        std::vector<double> before;
        for (auto* c : controls)
            before.push_back (valueOf (c));

        parameter.setValueNotifyingHost (parameter.getValue() < 0.5f ? 0.75f : 0.25f);

        std::vector<juce::Component*> moved;
        for (size_t i = 0; i < controls.size(); ++i)
            if (valueOf (controls[i]) != before[i])
                moved.push_back (controls[i]);

        ASSERT_EQ (moved.size(), 1u);
        auto* control = moved.front();
        EXPECT_EQ (control, EditorTestAccess::controlFor (editor, id));
        EXPECT_NEAR (valueOf (control), expectedControlValue (control, parameter), 1e-4 * parameter.getNormalisableRange().getRange().getLength());
        boundControls.insert (control);

        // And back: a user gesture on the control sets the parameter.
        if (auto* slider = dynamic_cast<juce::Slider*> (control))
        {
            ++sliders;
            slider->setValue (parameter.convertFrom0to1 (0.5f), juce::sendNotificationSync);
            EXPECT_NEAR (parameter.convertFrom0to1 (parameter.getValue()), slider->getValue(), 1e-4 * parameter.getNormalisableRange().getRange().getLength());
            EXPECT_NEAR (parameter.getValue(), 0.5f, 0.05f);

            // Double-click (or alt-click) returns to the parameter's default.
            EXPECT_TRUE (slider->isDoubleClickReturnEnabled());
            EXPECT_NEAR (slider->getDoubleClickReturnValue(), parameter.convertFrom0to1 (parameter.getDefaultValue()), 1e-6);
        }
        else if (auto* button = dynamic_cast<juce::ToggleButton*> (control))
        {
            ++switches;
            const auto wasOn = button->getToggleState();
            button->setToggleState (! wasOn, juce::sendNotificationSync);
            EXPECT_EQ (parameter.getValue(), wasOn ? 0.0f : 1.0f);
        }
        else if (auto* box = dynamic_cast<juce::ComboBox*> (control))
        {
            ++boxes;
            box->setSelectedId (6, juce::sendNotificationSync);   // "1/8D"
            EXPECT_EQ (juce::roundToInt (parameter.convertFrom0to1 (parameter.getValue())), 5);
        }
    }

    EXPECT_EQ (boundControls.size(), 105u);
    EXPECT_EQ (sliders, 88);
    EXPECT_EQ (switches, 16);
    EXPECT_EQ (boxes, 1);
}

TEST (EditorBinding, NoteBoxListsTheNoteValuesInChoiceOrder)
{
    EditorFixture f;
    auto& box = *dynamic_cast<juce::ComboBox*> (EditorTestAccess::controlFor (*f.editor, ParamIDs::delaySync));
    const juce::StringArray notes { "1/1", "1/2D", "1/2", "1/4D", "1/4", "1/8D", "1/8", "1/16D", "1/16" };

    ASSERT_EQ (box.getNumItems(), notes.size());

    for (int k = 0; k < notes.size(); ++k)
    {
        EXPECT_EQ (box.getItemText (k), notes[k]);
        EXPECT_EQ (box.getItemId (k), k + 1);
    }

    // The host sets "1/16": the box shows item id 9.
    f.processor->setParameterValue (ParamIDs::delaySync, 8.0f);
    EXPECT_EQ (box.getSelectedId(), 9);
}

// JUCE reads "nan" and "inf" as numbers; typed into a knob's box they are refused and the
// parameter keeps its value, while a number still goes through.
TEST (EditorBinding, KnobBoxesRefuseNonFiniteText)
{
    EditorFixture f;

    for (const char* id : { "EQ2_FREQ", "FLANGER_RATE", "LIMITER_CEILING" })
    {
        auto* knob = dynamic_cast<juce::Slider*> (EditorTestAccess::controlFor (*f.editor, id));
        ASSERT_NE (knob, nullptr);
        juce::Label* box = nullptr;

        for (auto* child : knob->getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child))
                box = label;

        ASSERT_NE (box, nullptr);
        auto* value = f.processor->getValueTreeState().getRawParameterValue (id);

        // A number goes through (away from the default, which non-finite text gives a host).
        const auto range = knob->getRange();
        const auto typed = range.getStart() + 0.7 * range.getLength();
        box->setText (juce::String (typed), juce::sendNotificationSync);
        EXPECT_NEAR (value->load(), typed, 0.01 * range.getLength()) << id;
        const auto before = value->load();

        for (const char* text : { "nan", "inf", "-inf", " NaN", "1e999" })
        {
            box->setText (text, juce::sendNotificationSync);
            EXPECT_EQ (value->load(), before) << id << " " << text;
            EXPECT_EQ (knob->getValue(), (double) before) << id << " " << text;
        }
    }
}

// A host may send any value: with every parameter non-finite the open window keeps
// ticking and painting every page, and once the values are sane again so do its controls.
TEST (EditorBinding, NonFiniteHostValuesLeaveTheWindowWhole)
{
    EditorFixture f;
    juce::Image image (juce::Image::RGB, f.editor->getWidth(), f.editor->getHeight(), true);

    for (auto value : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity() })
    {
        SCOPED_TRACE (value);

        for (auto* parameter : f.processor->getParameters())
            parameter->setValueNotifyingHost (value);

        f.render (f.block, [] (int, int i) { return 0.3f * (float) std::sin (0.1 * i); });
        pumpMessages (60);

        for (int page = 0; page < 8; ++page)
        {
            EditorTestAccess::setPage (*f.editor, page);
            pumpMessages (40);
            juce::Graphics g (image);
            f.editor->paintEntireComponent (g, true);
        }

        for (auto* parameter : f.processor->getParameters())
            parameter->setValueNotifyingHost (parameter->getDefaultValue());

        pumpMessages (60);
        auto* knob = dynamic_cast<juce::Slider*> (EditorTestAccess::controlFor (*f.editor, "EQ2_FREQ"));
        ASSERT_NE (knob, nullptr);
        EXPECT_TRUE (std::isfinite (knob->getValue()));
        EXPECT_NEAR (knob->getValue(), f.processor->getRawParameter (ParamIDs::eq2Freq), 1.0);
    }
}
