#include "VeltoStudiosAudioProcessor.h"

// Not built yet: the chain calls these, and they do nothing until the module lands.
void VeltoStudiosAudioProcessor::getStateInformation (juce::MemoryBlock&) {}
void VeltoStudiosAudioProcessor::setStateInformation (const void*, int) {}
juce::File VeltoStudiosAudioProcessor::getUserPresetsFolder() const { return {}; }
juce::StringArray VeltoStudiosAudioProcessor::getUserPresetNames() const { return {}; }
bool VeltoStudiosAudioProcessor::saveUserPreset (const juce::String&) { return false; }
bool VeltoStudiosAudioProcessor::loadUserPreset (const juce::String&) { return false; }
bool VeltoStudiosAudioProcessor::deleteUserPreset (const juce::String&) { return false; }
