#include "VeltoStudiosAudioProcessorEditor.h"

// Everything the window paints, through one scale transform from the design space.
void VeltoStudiosAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff101018));
}
