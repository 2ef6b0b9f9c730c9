#include "VeltoStudiosAudioProcessorEditor.h"

// The 33 ms tick: meter smoothing, spectra, animation.
void VeltoStudiosAudioProcessorEditor::timerCallback() {}
