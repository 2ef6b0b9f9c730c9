#include "VeltoStudiosAudioProcessor.h"

// Not built yet: the chain calls these, and they do nothing until the module lands.
void VeltoStudiosAudioProcessor::applyDelayVoicePreset (int) {}
void VeltoStudiosAudioProcessor::applyReverbVoicePreset (int) {}
const juce::StringArray& VeltoStudiosAudioProcessor::getDelayVoicePresetNames() { static const juce::StringArray names { "-", "-", "-", "-" }; return names; }
const juce::StringArray& VeltoStudiosAudioProcessor::getReverbVoicePresetNames() { static const juce::StringArray names { "-", "-", "-", "-" }; return names; }
