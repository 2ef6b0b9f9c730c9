#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The parameter tree that host chunks and preset files carry.
namespace StateTree
{
    // Restores the parameters from a tree read from outside, or returns false and changes
    // nothing when its root is not the state's type (compared without regard to case).
    // Only the known parameters are taken: a value that is not a finite number is skipped,
    // one out of range is clamped, a child without a value restores the default, and a
    // parameter the tree does not name keeps its current value. The new state holds exactly
    // one child per parameter, so unknown elements and attributes are not kept.
    bool restore (juce::AudioProcessorValueTreeState& apvts, const juce::XmlElement& xml);
}
