#include "VeltoStudiosAudioProcessor.h"

// Not built yet: the chain calls these, and they do nothing until the module lands.
void VeltoStudiosAudioProcessor::updateSaturator() {}
void VeltoStudiosAudioProcessor::processSaturator (juce::AudioBuffer<float>&) {}
