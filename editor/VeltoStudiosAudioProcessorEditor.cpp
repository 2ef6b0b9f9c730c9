/*
 * Builds the plug-in window and the setup of its controls. The constructor sets the look-and-feel
 * and the scaling limits, then configures every knob and switch from the control tables. It also
 * wires up the delay and reverb voice buttons, the page tabs and the preset header. Attachments
 * come only after every control exists, and the look-and-feel refresh comes after the controls are
 * children. The page layout runs last, and the timer starts at the end. The destructor undoes the
 * timer and the look-and-feel before the members go.
 */
#include "VeltoStudiosAudioProcessorEditor.h"
#include "EditorFonts.h"
#include "../engine/VeltoStudiosAudioProcessor.h"

VeltoStudiosAudioProcessorEditor::Knob::Knob()
{
    setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);

    // Minimum at half past four, 270 degrees clockwise to half past one. JUCE 7 wants the
    // angles non-negative, so the sweep from -1.25 pi to 0.25 pi is written one turn later.
    setRotaryParameters (0.75f * juce::MathConstants<float>::pi, 2.25f * juce::MathConstants<float>::pi, true);

    setTextBoxStyle (juce::Slider::TextBoxBelow, false, kKnobTextBoxWidth, kKnobTextBoxHeight);

    // The slider attachment replaces 0 with the parameter's default.
    setDoubleClickReturnValue (true, 0.0);
}

// Returns the current value, unchanged, for text that parses to a non-finite number. Otherwise it
// uses the slider's own conversion, and checks again in case that result is not finite.
double VeltoStudiosAudioProcessorEditor::Knob::getValueFromText (const juce::String& text)
{
    if (! std::isfinite (text.trim().getDoubleValue()))
        return getValue();

    const auto value = juce::Slider::getValueFromText (text);
    return std::isfinite (value) ? value : getValue();
}

VeltoStudiosAudioProcessorEditor::VeltoStudiosAudioProcessorEditor (VeltoStudiosAudioProcessor& p)
    : juce::AudioProcessorEditor (&p), audioProcessor (p)
{
    setLookAndFeel (&editorLookAndFeel);

    setResizable (true, true);
    // From half to twice the design size: 590 x 380 up to 2360 x 1520.
    setResizeLimits (kDesignWidth / 2, kDesignHeight / 2, kDesignWidth * 2, kDesignHeight * 2);

    // The aspect ratio is fixed, so the x and y scales from designScaleOf stay equal while
    // resizing.
    if (auto* constrainer = getConstrainer())
        constrainer->setFixedAspectRatio ((double) kDesignWidth / (double) kDesignHeight);

    // Starts at the design size, where one design unit is one pixel.
    setSize (kDesignWidth, kDesignHeight);

    for (auto& row : knobRows())
        setupKnob (*row.knob, row.caption, row.suffix, juce::Colour (row.fillColour));

    for (auto& row : switchRows())
        setupToggleButton (*row.button, row.caption);

    // Item IDs start at 1 because a ComboBox reserves 0 for no selection; "1/1" gets ID 1 and
    // "1/16" gets ID 9.
    delaySyncBox.addItemList ({ "1/1", "1/2D", "1/2", "1/4D", "1/4", "1/8D", "1/8", "1/16D", "1/16" }, 1);
    addAndMakeVisible (delaySyncBox);

    for (int n = 0; n < kNumVoiceButtons; ++n)
    {
        // Assumes each name list has at least kNumVoiceButtons entries.
        delayVoiceButtons[(size_t) n].setButtonText (VeltoStudiosAudioProcessor::getDelayVoicePresetNames()[n]);
        // n is captured by value, so each button reports its own index.
        delayVoiceButtons[(size_t) n].onClick = [this, n] { delayVoiceButtonClicked (n); };
        addAndMakeVisible (delayVoiceButtons[(size_t) n]);
    }

    for (int n = 0; n < kNumVoiceButtons; ++n)
    {
        reverbVoiceButtons[(size_t) n].setButtonText (VeltoStudiosAudioProcessor::getReverbVoicePresetNames()[n]);
        reverbVoiceButtons[(size_t) n].onClick = [this, n] { reverbVoiceButtonClicked (n); };
        addAndMakeVisible (reverbVoiceButtons[(size_t) n]);
    }

    // The caption order matches the page numbers passed to setPage.
    static const char* const pageCaptions[kNumPages] { "CHAIN", "COMPRESSION", "ENHANCE", "COLOR",
                                                       "DELAY", "REVERB", "SPACE", "OUTPUT" };

    for (int n = 0; n < kNumPages; ++n)
    {
        auto& tab = pageButtons[(size_t) n];
        tab.setButtonText (pageCaptions[n]);
        tab.setClickingTogglesState (true);
        // Sets the radio group without notification, so no onClick fires while the tabs are being
        // built.
        tab.setRadioGroupId (kPageRadioGroupId, juce::dontSendNotification);

        // The radio group also reports the click to the tab it turns off; only the tab
        // that turns on switches the page, so a page change lays out once.
        tab.onClick = [this, n]
        {
            if (pageButtons[(size_t) n].getToggleState())
                setPage (n);
        };

        addAndMakeVisible (tab);
    }

    // Turns on the first tab quietly to match currentPage's starting 0; the page is laid out later
    // by updatePageLayout.
    pageButtons[0].setToggleState (true, juce::dontSendNotification);

    presetTitleLabel.setText ("PRESET ENGINE", juce::dontSendNotification);
    presetTitleLabel.setFont (editorFont (9.0f, true));
    presetTitleLabel.setColour (juce::Label::textColourId, juce::Colour (0xffffc83c));
    // Labels let clicks pass through to what lies under them.
    presetTitleLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (presetTitleLabel);

    refreshPresetList();
    addAndMakeVisible (presetComboBox);
    // onChange is set only after the list is filled, so filling it never triggers
    // onPresetSelected.
    presetComboBox.onChange = [this] { onPresetSelected(); };

    presetDescriptionLabel.setText (kChainDescription, juce::dontSendNotification);
    presetDescriptionLabel.setFont (editorFont (9.0f));
    presetDescriptionLabel.setColour (juce::Label::textColourId, EditorPalette::dimText);
    presetDescriptionLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (presetDescriptionLabel);

    savePresetButton.onClick = [this] { showSavePresetDialog(); };
    deletePresetButton.onClick = [this] { deleteSelectedUserPreset(); };
    addAndMakeVisible (savePresetButton);
    addAndMakeVisible (deletePresetButton);

    // Runs after every control is configured. Each attachment then sets its control to the
    // parameter's current value.
    createAttachments();

    // The knobs were laid out before they were the editor's children, so under the
    // framework's look: their value boxes are made and placed again under the editor's own.
    sendLookAndFeelChange();

    // Everything above was made visible; show only page 0 again.
    updatePageLayout();

    // Fires every 33 ms, about 30 times a second.
    startTimer (33);
}

VeltoStudiosAudioProcessorEditor::~VeltoStudiosAudioProcessorEditor()
{
    // The timer stops first, so no callback touches members during teardown.
    stopTimer();
    // Detaches the member look-and-feel before it is destroyed along with the other members.
    setLookAndFeel (nullptr);
}

void VeltoStudiosAudioProcessorEditor::setupKnob (Knob& knob, const juce::String& caption,
                                                  const juce::String& suffix, juce::Colour fillColour)
{
    // drawRotarySlider draws the knob's name as its caption.
    knob.setName (caption);
    knob.setTextValueSuffix (suffix);
    knob.setNumDecimalPlacesToDisplay (1);
    knob.setTextBoxIsEditable (true);
    // A colour with zero alpha makes drawRotarySlider fall back to cyan.
    knob.setColour (juce::Slider::rotarySliderFillColourId, fillColour);
    knob.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xfff0f4ff));
    knob.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0xff06040e));
    knob.setColour (juce::Slider::textBoxOutlineColourId, EditorPalette::border);
    addAndMakeVisible (knob);
}

void VeltoStudiosAudioProcessorEditor::setupToggleButton (juce::ToggleButton& button, const juce::String& caption)
{
    button.setButtonText (caption);
    // The button toggles on each click, so its ButtonAttachment sees on and off states.
    button.setClickingTogglesState (true);
    addAndMakeVisible (button);
}

// One attachment per parameter, in the order of the parameter layout: the knobs and the
// note box first, then the module switches and the vocal analysis switch.
void VeltoStudiosAudioProcessorEditor::createAttachments()
{
    using APVTS = juce::AudioProcessorValueTreeState;
    auto& state = audioProcessor.apvts;
    const auto knobs = knobRows();
    const auto switches = switchRows();

    // Holds only parameters that carry an ID, in the processor's order.
    std::vector<juce::String> layoutOrder;

    for (auto* parameter : audioProcessor.getParameters())
        if (auto* withID = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            layoutOrder.push_back (withID->paramID);

    size_t nextSlider = 0;

    for (auto& id : layoutOrder)
    {
        // delaySync is bound to the combo box and never to a knob.
        if (id == ParamIDs::delaySync)
        {
            delaySyncAttachment = std::make_unique<APVTS::ComboBoxAttachment> (state, id, delaySyncBox);
            continue;
        }

        // Each matching knob row takes the next slot, so slots follow the layout order, not the
        // table order.
        for (auto& row : knobs)
            if (*row.parameterID == id)
                sliderAttachments[nextSlider++] = std::make_unique<APVTS::SliderAttachment> (state, id, *row.knob);
    }

    size_t nextButton = 0;

    // analyzeVocal is skipped here so that it gets exactly one attachment, added below.
    for (auto& id : layoutOrder)
        if (id != ParamIDs::analyzeVocal)
            for (auto& row : switches)
                if (*row.parameterID == id)
                    buttonAttachments[nextButton++] = std::make_unique<APVTS::ButtonAttachment> (state, id, *row.button);

    // Always takes the final slot, wherever analyzeVocal sits in the layout.
    buttonAttachments[nextButton++] = std::make_unique<APVTS::ButtonAttachment> (state, ParamIDs::analyzeVocal, analyzeVocalButton);

    // In debug builds, checks that the matches filled every slot exactly once: 88 sliders and 16
    // buttons.
    jassert (nextSlider == sliderAttachments.size() && nextButton == buttonAttachments.size());
}
