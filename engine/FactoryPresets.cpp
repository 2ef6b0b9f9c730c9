#include "VeltoStudiosAudioProcessor.h"

// Not built yet: the chain calls these, and they do nothing until the module lands.
void VeltoStudiosAudioProcessor::applyFactoryPreset (int) {}
const juce::StringArray& VeltoStudiosAudioProcessor::getFactoryPresetNames() { static const juce::StringArray names; return names; }
const juce::String& VeltoStudiosAudioProcessor::getFactoryPresetDescription (int) { static const juce::String none; return none; }
