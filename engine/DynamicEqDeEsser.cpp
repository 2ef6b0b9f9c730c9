#include "VeltoStudiosAudioProcessor.h"

// Not built yet: the chain calls these, and they do nothing until the module lands.
void VeltoStudiosAudioProcessor::updateDynamicEq() {}
void VeltoStudiosAudioProcessor::updateDeEsser() {}
void VeltoStudiosAudioProcessor::processDynamicEq (juce::AudioBuffer<float>&) {}
void VeltoStudiosAudioProcessor::processDeEsser (juce::AudioBuffer<float>&) {}
