#include "VeltoStudiosAudioProcessor.h"

// Not built yet: the chain calls these, and they do nothing until the module lands.
void VeltoStudiosAudioProcessor::updateBeauty() {}
void VeltoStudiosAudioProcessor::updateEq() {}
void VeltoStudiosAudioProcessor::processBeauty (juce::AudioBuffer<float>&) {}
void VeltoStudiosAudioProcessor::processEq (juce::AudioBuffer<float>&) {}
