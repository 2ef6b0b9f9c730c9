#pragma once

#include "EditorFixture.h"

// Lets dialogs appear on the desktop of a test display that has no window manager.
void allowDesktopWindowsWithoutWindowManager();

// Reaches the editor's displays, preset controls and open dialog for tests.
struct EditorDisplaysTestAccess
{
    using Editor = VeltoStudiosAudioProcessorEditor;

    static juce::ComboBox& presetList (Editor& e)            { return e.presetComboBox; }
    static juce::String description (Editor& e)             { return e.presetDescriptionLabel.getText(); }
    static juce::TextButton& saveButton (Editor& e)         { return e.savePresetButton; }
    static juce::TextButton& deleteButton (Editor& e)       { return e.deletePresetButton; }
    static juce::AlertWindow* openDialog (Editor& e)        { return e.presetDialog.get(); }
    static void refreshPresetList (Editor& e)               { e.refreshPresetList(); }
    static juce::String replaceQuestion (const juce::String& name)   { return Editor::replacePresetQuestion (name); }

    static void setDisplayValues (Editor& e, float inputPeak, float outputPeak, float reductionDb, float correlation)
    {
        e.smoothedInputPeak = e.inputGaugeLevel = inputPeak;
        e.smoothedOutputPeak = e.outputGaugeLevel = outputPeak;
        e.smoothedCompGainReduction = e.smoothedDeEsserGainReduction = e.smoothedLimiterGainReduction = reductionDb;
        e.compGaugeLevel = 1.0f - juce::jlimit (0.0f, 1.0f, reductionDb / 18.0f);
        e.smoothedPhaseCorrelation = correlation;

        for (auto& r : e.smoothedDynEqGainReduction)
            r = reductionDb;

        for (int b = 0; b < 64; ++b)
            e.outputSpectrumBands[b] = e.postEqSpectrumBands[b] = 0.5f + 0.4f * std::sin ((float) b * 0.3f);
    }

    static void silenceSpectra (Editor& e)
    {
        std::fill (std::begin (e.outputSpectrumBands), std::end (e.outputSpectrumBands), 0.0f);
        std::fill (std::begin (e.postEqSpectrumBands), std::end (e.postEqSpectrumBands), 0.0f);
    }
};

// Clicks a button of a dialog by its caption, as the user would.
inline void clickDialogButton (juce::AlertWindow& dialog, const juce::String& caption)
{
    for (auto* child : dialog.getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*> (child); button != nullptr && button->getButtonText() == caption)
            button->triggerClick();

    pumpMessages (30);   // the click, then the dialog's completion
}
