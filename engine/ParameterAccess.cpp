#include "VeltoStudiosAudioProcessor.h"

int VeltoStudiosAudioProcessor::indexOfParameter (const juce::String& parameterID) const
{
    // Built in the constructor; find() neither allocates nor locks.
    return parameterIndexByID.find (parameterID);
}

float VeltoStudiosAudioProcessor::getRawParameter (const juce::String& parameterID) const
{
    const auto index = indexOfParameter (parameterID);
    return index >= 0 ? rawParameterValues[(size_t) index]->load() : 0.0f;
}

bool VeltoStudiosAudioProcessor::isSwitchOn (const juce::String& parameterID) const
{
    const auto index = indexOfParameter (parameterID);
    return index >= 0 && rawParameterValues[(size_t) index]->load() > kSwitchThreshold;
}

float VeltoStudiosAudioProcessor::getSmoothedParameter (const juce::String& parameterID)
{
    const auto index = indexOfParameter (parameterID);

    if (index < 0)
        return smoothedParameters.nextUnknown (parameterID, 0.0f);

    return smoothedParameters.next (index, rawParameterValues[(size_t) index]->load());
}

void VeltoStudiosAudioProcessor::setParameterValue (const juce::String& parameterID, float newValue)
{
    const auto index = indexOfParameter (parameterID);

    if (index < 0)
        return;

    auto* parameter = parameterObjects[(size_t) index];
    const auto range = parameter->getNormalisableRange();
    const auto clamped = juce::jlimit (range.start, range.end, newValue);
    parameter->setValueNotifyingHost (range.convertTo0to1 (clamped));
}

void VeltoStudiosAudioProcessor::setSwitch (const juce::String& parameterID, bool on)
{
    const auto index = indexOfParameter (parameterID);

    if (index >= 0)
        parameterObjects[(size_t) index]->setValueNotifyingHost (on ? 1.0f : 0.0f);
}
