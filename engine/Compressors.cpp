#include "VeltoStudiosAudioProcessor.h"

// Not built yet: the chain calls these, and they do nothing until the module lands.
void VeltoStudiosAudioProcessor::updateCompressor() {}
void VeltoStudiosAudioProcessor::updateCompressor2() {}
void VeltoStudiosAudioProcessor::updateCompressor3() {}
void VeltoStudiosAudioProcessor::updateParallelCompressor() {}
void VeltoStudiosAudioProcessor::processCompressor (juce::AudioBuffer<float>&) {}
void VeltoStudiosAudioProcessor::processCompressor2 (juce::AudioBuffer<float>&) {}
void VeltoStudiosAudioProcessor::processCompressor3 (juce::AudioBuffer<float>&) {}
void VeltoStudiosAudioProcessor::processParallelCompressor (juce::AudioBuffer<float>&) {}
