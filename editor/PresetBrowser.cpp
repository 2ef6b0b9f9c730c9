#include "VeltoStudiosAudioProcessorEditor.h"
#include "../engine/VeltoStudiosAudioProcessor.h"

// The preset browser is not built yet: the list stays empty and the preset buttons do
// nothing. The voice buttons already apply the engine's voice presets.
void VeltoStudiosAudioProcessorEditor::refreshPresetList() {}
void VeltoStudiosAudioProcessorEditor::onPresetSelected() {}
void VeltoStudiosAudioProcessorEditor::showSavePresetDialog() {}
void VeltoStudiosAudioProcessorEditor::deleteSelectedUserPreset() {}
void VeltoStudiosAudioProcessorEditor::delayVoiceButtonClicked (int voiceIndex)  { audioProcessor.applyDelayVoicePreset (voiceIndex); }
void VeltoStudiosAudioProcessorEditor::reverbVoiceButtonClicked (int voiceIndex) { audioProcessor.applyReverbVoicePreset (voiceIndex); }
