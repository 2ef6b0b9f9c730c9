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

void VeltoStudiosAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff101018));
}

void VeltoStudiosAudioProcessorEditor::resized() {}
void VeltoStudiosAudioProcessorEditor::timerCallback() {}
