#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include <array>
#include <vector>

class VeltoStudiosAudioProcessor;

// The plug-in window.
class VeltoStudiosAudioProcessorEditor : public juce::AudioProcessorEditor,
                                         private juce::Timer
{
public:
    static constexpr int kDesignWidth = 1180;
    static constexpr int kDesignHeight = 760;

    explicit VeltoStudiosAudioProcessorEditor (VeltoStudiosAudioProcessor&);
    ~VeltoStudiosAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void timerCallback() override;

    //==============================================================================
    // Painting and display values (EditorPainting.cpp, ModulePanels.cpp, PagePanels.cpp,
    // SpectrumPanel.cpp, EditorTimer.cpp). Everything is drawn in design units under one
    // scale transform; the timer's display values are the only moving parts.
    static const std::array<juce::Colour, 8> pageAccents;

    static bool pageShowsSpectrumStrip (int page) noexcept;   // the strip above the panels
    static bool pageShowsOutputSpectrum (int page) noexcept;  // the strip or spectrum bars
    static bool pageShowsPostEqSpectrum (int page) noexcept;  // the dashed "before" trace
    static float panelTopFor (int page) noexcept;

    // Design-space areas that change from tick to tick on a page; the timer repaints only these.
    static std::vector<juce::Rectangle<float>> animatedAreas (int page);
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

    juce::Image staticLayer;
    int staticLayerPage = -1;

    friend struct EditorPaintTestAccess;

    VeltoStudiosAudioProcessor& audioProcessor;
    int currentPage = 0;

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

    friend struct EditorTestAccess;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VeltoStudiosAudioProcessorEditor)
};
