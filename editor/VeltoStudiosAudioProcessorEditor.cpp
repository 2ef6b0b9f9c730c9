#include "VeltoStudiosAudioProcessorEditor.h"
#include "../engine/VeltoStudiosAudioProcessor.h"

VeltoStudiosAudioProcessorEditor::VeltoStudiosAudioProcessorEditor (VeltoStudiosAudioProcessor& p)
    : juce::AudioProcessorEditor (&p), audioProcessor (p)
{
    setSize (kDesignWidth, kDesignHeight);
}

VeltoStudiosAudioProcessorEditor::~VeltoStudiosAudioProcessorEditor()
{
    stopTimer();
}

void VeltoStudiosAudioProcessorEditor::resized() {}
