#include "VeltoStudiosAudioProcessor.h"

// Not built yet: the chain calls these, and they do nothing until the module lands.
void VeltoStudiosAudioProcessor::updateReverb() {}
void VeltoStudiosAudioProcessor::updateReverbFilters() {}
void VeltoStudiosAudioProcessor::resetReverb() {}
void VeltoStudiosAudioProcessor::processReverbSend (juce::AudioBuffer<float>&) {}
