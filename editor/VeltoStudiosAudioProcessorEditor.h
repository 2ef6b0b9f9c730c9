#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class VeltoStudiosAudioProcessor;

// The plug-in window.
class VeltoStudiosAudioProcessorEditor : public juce::AudioProcessorEditor,
                                         private juce::Timer
{
public:
    static constexpr int kDesignWidth = 1180;
    static constexpr int kDesignHeight = 760;

    explicit VeltoStudiosAudioProcessorEditor (VeltoStudiosAudioProcessor&);
    ~VeltoStudiosAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void timerCallback() override;

    VeltoStudiosAudioProcessor& audioProcessor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VeltoStudiosAudioProcessorEditor)
};
