#include "VeltoStudiosAudioProcessor.h"

// Not built yet: the chain calls these, and they do nothing until the module lands.
float VeltoStudiosAudioProcessor::getSyncedDelaySamples() { return 1.0f; }
void VeltoStudiosAudioProcessor::updateDelayFilters() {}
void VeltoStudiosAudioProcessor::resetDelay() { delayBuffer.clear(); delayWritePosition = 0; }
void VeltoStudiosAudioProcessor::processDelaySend (juce::AudioBuffer<float>&) {}
