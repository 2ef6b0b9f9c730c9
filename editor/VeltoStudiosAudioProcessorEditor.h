#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include <array>
#include <memory>
#include <vector>

#include "EditorPalette.h"
#include "ModalDialogSlot.h"
#include "PaintedKey.h"

class VeltoStudiosAudioProcessor;

// The plug-in window: one control bound to every parameter, laid out on eight pages of a
// 1180 x 760 design that scales with the window. Its implementation is spread over editor/
// by job: frame and controls here, the control tables, layout and pages, look-and-feel,
// painting, the timer and the preset browser each in a file of their own.
class VeltoStudiosAudioProcessorEditor : public juce::AudioProcessorEditor,
                                         private juce::Timer
{
public:
    static constexpr int kDesignWidth = 1180;
    static constexpr int kDesignHeight = 760;
    static constexpr int kNumPages = 8;
    static constexpr int kPageRadioGroupId = 9001;
    static constexpr int kNumKnobs = 88;
    static constexpr int kNumSwitches = 16;
    static constexpr int kNumVoiceButtons = 4;

    // The value box under each dial, in design units.
    static constexpr int kKnobTextBoxWidth = 72;
    static constexpr int kKnobTextBoxHeight = 20;

    // The header's description while no preset is loaded.
    static constexpr const char* kChainDescription = "CLEAN > CONTROL > COLOR > SPACE > OUTPUT";

    explicit VeltoStudiosAudioProcessorEditor (VeltoStudiosAudioProcessor&);
    ~VeltoStudiosAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    //==============================================================================
    // Colours and shapes of the editor's controls. Every drawing works in design units
    // under the window's scale, so the controls grow and shrink with the window.
    class VeltoLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        VeltoLookAndFeel();

        void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                                   bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
        void drawToggleButton (juce::Graphics&, juce::ToggleButton&,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
        void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                           int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
        void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                               float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
        juce::Label* createSliderTextBox (juce::Slider&) override;
        juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;
        juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
        juce::Font getComboBoxFont (juce::ComboBox&) override;
        void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
        juce::Font getLabelFont (juce::Label&) override;

        // The dial's square box inside a knob's slider area, both in design units.
        static juce::Rectangle<float> dialBounds (juce::Rectangle<float> sliderArea);

        // The knob's caption under its dial, in the same design units.
        static juce::Rectangle<float> captionBounds (juce::Rectangle<float> sliderArea);

        // A combo box's text may be squeezed sideways this far before its font gets smaller.
        static constexpr float kComboTextMinimumHorizontalScale = 0.8f;

        // Window pixels per design unit for a control inside the editor (1 elsewhere).
        static juce::Point<float> designScaleOf (const juce::Component&);
    };

    // A rotary knob: turns by dragging either way, value box below, double-click resets.
    class Knob : public juce::Slider
    {
    public:
        Knob();

        // JUCE reads "nan" and "inf" as numbers; a knob refuses such text and keeps its value.
        double getValueFromText (const juce::String& text) override;
    };

private:
    void timerCallback() override;

    //==============================================================================
    // Control tables (EditorControls.cpp): every knob and switch with its parameter.
    struct KnobRow
    {
        Knob* knob;
        const juce::String* parameterID;
        const char* caption;
        const char* suffix;
        juce::uint32 fillColour;
    };

    struct SwitchRow
    {
        juce::ToggleButton* button;
        const juce::String* parameterID;
        const char* caption;
    };

    std::array<KnobRow, kNumKnobs> knobRows();
    std::array<SwitchRow, kNumSwitches> switchRows();

    void setupKnob (Knob&, const juce::String& caption, const juce::String& suffix, juce::Colour fillColour);
    void setupToggleButton (juce::ToggleButton&, const juce::String& caption);
    void createAttachments();

    //==============================================================================
    // Layout and pages (EditorLayout.cpp)
    juce::Rectangle<int> scaledBounds (int x, int y, int width, int height) const;
    void setScaledBounds (juce::Component&, int x, int y, int width, int height);
    struct KnobTrioGrid;
    void placeKnobTrio (const KnobTrioGrid&, int cell, Knob&, Knob&, Knob&);
    void updatePageLayout();
    static void setComponentsVisible (bool shouldBeVisible, const std::vector<juce::Component*>& components);
    std::vector<juce::Component*> pageControls (int page);
    void setPage (int page);

    //==============================================================================
    // Preset browser and voice buttons (PresetBrowser.cpp)
    void refreshPresetList();
    void onPresetSelected();
    void showSavePresetDialog();
    void deleteSelectedUserPreset();
    void delayVoiceButtonClicked (int voiceIndex);
    void reverbVoiceButtonClicked (int voiceIndex);

    //==============================================================================
    // Painting and display values (EditorPainting.cpp, ModulePanels.cpp, PagePanels.cpp,
    // SpectrumPanel.cpp, EditorTimer.cpp). Everything is drawn in design units under one
    // scale transform; the timer's display values are the only moving parts.
    static const std::array<juce::Colour, 8> pageAccents;

    static bool pageShowsSpectrumStrip (int page) noexcept;   // the strip above the panels
    static bool pageShowsOutputSpectrum (int page) noexcept;  // the strip or spectrum bars
    static bool pageShowsPostEqSpectrum (int page) noexcept;  // the dashed "before" trace

    // The parts of the window that move from tick to tick (MovingAreas.cpp). The timer
    // repaints a part only when what it shows has changed visibly since it was last
    // repainted; repainting the whole window would redraw every control 30 times a second.
    enum class MovingPart { logo, inputMeter, outputMeter, compMeter, deEsserMeter, limiterMeter, outputReadout,
                            spectrumStrip, inputGauge, compGauge, outputGauge, bandReductions, spectrumBars,
                            correlation, limiterBar };

    struct MovingArea
    {
        MovingPart part = MovingPart::logo;
        juce::Rectangle<float> area;   // design units
    };

    static constexpr int kMaxMovingAreas = 11;

    struct MovingAreas
    {
        std::array<MovingArea, kMaxMovingAreas> items;
        int count = 0;
    };

    static MovingAreas movingAreas (int page);
    static bool showsPageDisplay (MovingPart) noexcept;   // drawn by drawPageDisplays
    juce::Rectangle<int> windowPixelsOf (juce::Rectangle<float> designArea) const;   // with a pixel of margin
    void describe (const MovingArea&, juce::Point<float> pixelsPerUnit, PaintedKey&) const;
    void repaintAnimatedAreas();

    // What never moves (background, header, tab highlight, panels) is drawn once per page and
    // size into staticLayer and blitted; the displays are drawn over it on every repaint.
    void drawStaticLayer (juce::Graphics&);
    void drawHeader (juce::Graphics&);
    void drawLogo (juce::Graphics&);
    void drawPageTabHighlight (juce::Graphics&, int page);
    void drawPageContent (juce::Graphics&, int page);
    void drawChainPage (juce::Graphics&);
    void drawCompressionPage (juce::Graphics&);
    void drawEnhancePage (juce::Graphics&);
    void drawColorPage (juce::Graphics&);
    void drawDelayPage (juce::Graphics&);
    void drawReverbPage (juce::Graphics&);
    void drawSpacePage (juce::Graphics&);
    void drawOutputPage (juce::Graphics&);

public:
    // Stateless drawers of the panels' frames (ModulePanels.cpp), shared by every page.
    static void drawModulePanel (juce::Graphics&, juce::Rectangle<float> area, juce::Colour accent,
                                 const juce::String& title, const juce::String& subtitle);
    static void drawSubPanel (juce::Graphics&, juce::Rectangle<float> area, juce::Colour accent, const juce::String& title);
    static void drawBadge (juce::Graphics&, juce::Rectangle<float> area, const juce::String& text, juce::Colour colour);

private:
    void drawSpectrumPanel (juce::Graphics&, juce::Rectangle<float> area, float opacity, bool showBefore);

    // The processor's rate for the displays, 44100 Hz before it has one.
    double displaySampleRate() const;
    void analyseSpectra();

    //==============================================================================
    VeltoLookAndFeel editorLookAndFeel;
    VeltoStudiosAudioProcessor& audioProcessor;
    int currentPage = 0;
    std::array<juce::TextButton, kNumPages> pageButtons;

    Knob gateThresholdKnob, gateAttackKnob, gateReleaseKnob;

    Knob compThresholdKnob, compRatioKnob, compAttackKnob, compReleaseKnob, compMakeupKnob;
    Knob comp2ThresholdKnob, comp2RatioKnob, comp2AttackKnob, comp2ReleaseKnob, comp2MakeupKnob;
    Knob comp3ThresholdKnob, comp3RatioKnob, comp3AttackKnob, comp3ReleaseKnob, comp3MakeupKnob;

    Knob parallelAmountKnob, parallelRatioKnob, parallelThreshKnob;

    Knob beautyBodyKnob, beautyWarmthKnob, beautyPresenceKnob, beautyClarityKnob, beautyAirKnob;

    Knob eq1FreqKnob, eq1GainKnob, eq1QKnob;
    Knob eq2FreqKnob, eq2GainKnob, eq2QKnob;
    Knob eq3FreqKnob, eq3GainKnob, eq3QKnob;
    Knob eq4FreqKnob, eq4GainKnob, eq4QKnob;
    Knob eq5FreqKnob, eq5GainKnob, eq5QKnob;
    Knob eq6FreqKnob, eq6GainKnob, eq6QKnob;

    Knob lowCutKnob, highCutKnob;

    Knob dynEq1FreqKnob, dynEq1ThreshKnob, dynEq1RatioKnob;
    Knob dynEq2FreqKnob, dynEq2ThreshKnob, dynEq2RatioKnob;
    Knob dynEq3FreqKnob, dynEq3ThreshKnob, dynEq3RatioKnob;
    Knob dynEq4FreqKnob, dynEq4ThreshKnob, dynEq4RatioKnob;

    Knob deEsserFreqKnob, deEsserRangeKnob, deEsserThreshKnob;

    Knob saturatorAmountKnob, saturatorToneKnob, saturatorAirKnob, saturatorMixKnob;

    juce::ComboBox delaySyncBox;
    Knob delayFeedbackKnob, delayFilterKnob, delayMixKnob, delayLowCutKnob, delayHighCutKnob;
    std::array<juce::TextButton, kNumVoiceButtons> delayVoiceButtons;

    Knob reverbSizeKnob, reverbDampingKnob, reverbPredelayKnob, reverbDecayKnob;
    Knob reverbWetKnob, reverbDryKnob, reverbLowCutKnob, reverbHighCutKnob;
    std::array<juce::TextButton, kNumVoiceButtons> reverbVoiceButtons;

    Knob stereoAmountKnob;
    Knob flangerRateKnob, flangerDepthKnob, flangerFeedbackKnob, flangerMixKnob;

    Knob inputKnob, outputKnob, mixKnob;
    Knob limiterCeilingKnob, limiterReleaseKnob;

    juce::ToggleButton gateOnButton, compOnButton, comp2OnButton, comp3OnButton, parallelOnButton,
        dynEqOnButton, beautyOnButton, deEsserOnButton, eqOnButton, stereoOnButton, flangerOnButton,
        reverbOnButton, delayOnButton, saturatorOnButton, limiterOnButton, analyzeVocalButton;

    juce::ComboBox presetComboBox;
    juce::Label presetTitleLabel;
    juce::Label presetDescriptionLabel;
    juce::TextButton savePresetButton { "SAVE" };
    juce::TextButton deletePresetButton { "DEL" };

    // Declared after every control, so they let go of the parameters before the controls go.
    std::array<std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>, kNumKnobs> sliderAttachments;
    std::array<std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment>, kNumSwitches> buttonAttachments;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> delaySyncAttachment;

    // Spectra and display values: written by the timer, read only by the painting code.
    juce::dsp::FFT outputSpectrumFft { 11 };
    juce::dsp::WindowingFunction<float> spectrumWindow { 2048, juce::dsp::WindowingFunction<float>::hann, true };
    float outputSpectrumBands[64] {};
    juce::dsp::FFT postEqSpectrumFft { 11 };
    float postEqSpectrumBands[64] {};
    float smoothedInputPeak = 0.0f;
    float smoothedOutputPeak = 0.0f;
    float smoothedCompGainReduction = 0.0f;
    float smoothedDeEsserGainReduction = 0.0f;
    float smoothedLimiterGainReduction = 0.0f;
    float animationPhase = 0.0f;
    float smoothedDynEqGainReduction[4] {};
    float dynEqDisplayFrequencies[4] { 120.0f, 400.0f, 1500.0f, 5000.0f };
    float smoothedPhaseCorrelation = 1.0f;
    float inputGaugeLevel = 0.0f;
    float outputGaugeLevel = 0.0f;
    float compGaugeLevel = 0.0f;

    // What each moving part of the current page showed when it was last repainted.
    std::array<PaintedKey, kMaxMovingAreas> lastPaintedKeys;
    PaintedKey currentKey;
    int keyedPage = -1;

    //==============================================================================
    // Displays and preset dialogs (PageDisplays.cpp, ArcGauges.cpp, EqResponseDrawing.cpp,
    // SignalFlowStrip.cpp, PresetBrowser.cpp). The displays draw in design units from the
    // display values above.
public:
    // A needle gauge. The unit "GR" makes a reduction gauge whose value is its position
    // (1 = no reduction); any other unit a level gauge whose value is a linear peak.
    static void drawArcGauge (juce::Graphics&, juce::Rectangle<float> area, float value, const juce::String& title,
                              juce::Colour accent, const juce::String& unit);
    static void drawLevelMeter (juce::Graphics&, juce::Rectangle<float> area, float level, const juce::String& label, juce::Colour);
    static void drawReductionBar (juce::Graphics&, juce::Rectangle<float> area, float reductionDb, const juce::String& label, juce::Colour);

    // Displays that reach into the bottom strip's band are drawn above it instead.
    static juce::Rectangle<float> clearOfSignalFlowStrip (juce::Rectangle<float> area) noexcept;

private:
    void drawPageDisplays (juce::Graphics&, int page);   // PageDisplays.cpp
    void drawPhaseCorrelationMeter (juce::Graphics&, juce::Rectangle<float> area);
    void drawMultibandReduction (juce::Graphics&, juce::Rectangle<float> area);
    void drawEqResponseCurve (juce::Graphics&, juce::Rectangle<float> area);
    void drawSignalFlowMeters (juce::Graphics&);
    void drawSpectrumBars (juce::Graphics&, juce::Rectangle<float> area, juce::Colour, const juce::String& title);

    std::unique_ptr<juce::AlertWindow> createPresetDialog (const juce::String& title, const juce::String& message);
    void savePresetFromDialog (int result, const juce::String& typedName);
    void confirmReplacingUserPreset (const juce::String& presetName);
    static juce::String replacePresetQuestion (const juce::String& presetName);
    void saveUserPresetNamed (const juce::String& presetName);
    juce::String selectedUserPresetName() const;
    void showPresetProblem (const juce::String& what, const juce::String& presetName);

    // Declared after the controls, so an open dialog goes before anything it could reach.
    ModalDialogSlot presetDialog;

    friend struct EditorDisplaysTestAccess;

    friend struct EditorTestAccess;

    // Painting: the static layer's cache (EditorPainting.cpp).
    juce::Image staticLayer;
    int staticLayerPage = -1;

    friend struct EditorPaintTestAccess;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VeltoStudiosAudioProcessorEditor)
};
