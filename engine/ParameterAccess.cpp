#include "VeltoStudiosAudioProcessor.h"
#include "FiniteRange.h"

int VeltoStudiosAudioProcessor::indexOfParameter (const juce::String& parameterID) const
{
    // Built in the constructor; find() neither allocates nor locks.
    return parameterIndexByID.find (parameterID);
}

float VeltoStudiosAudioProcessor::rawParameterAt (int index) const noexcept
{
    // A host or a raw write can leave NaN, infinity or a value outside the range in the
    // parameter; none of them may reach the DSP, where they index rings and seed filters.
    const auto& limits = parameterLimits[(size_t) index];
    return FiniteRange::limit (rawParameterValues[(size_t) index]->load(), limits.lowest, limits.highest, limits.fallback);
}

float VeltoStudiosAudioProcessor::getRawParameter (const juce::String& parameterID) const
{
    const auto index = indexOfParameter (parameterID);
    return index >= 0 ? rawParameterAt (index) : 0.0f;
}

bool VeltoStudiosAudioProcessor::isSwitchOn (const juce::String& parameterID) const
{
    const auto index = indexOfParameter (parameterID);
    return index >= 0 && rawParameterAt (index) > kSwitchThreshold;
}

float VeltoStudiosAudioProcessor::getSmoothedParameter (const juce::String& parameterID)
{
    const auto index = indexOfParameter (parameterID);

    if (index < 0)
        return smoothedParameters.nextUnknown (parameterID, 0.0f);

    return smoothedParameters.next (index, rawParameterAt (index));
}

void VeltoStudiosAudioProcessor::setParameterValue (const juce::String& parameterID, float newValue)
{
    const auto index = indexOfParameter (parameterID);

    // NaN has no place in the range; infinities are clamped to its ends below.
    if (index < 0 || std::isnan (newValue))
        return;

    auto* parameter = parameterObjects[(size_t) index];
    const auto& range = parameter->getNormalisableRange();
    const auto clamped = juce::jlimit (range.start, range.end, newValue);
    parameter->setValueNotifyingHost (range.convertTo0to1 (clamped));
}

void VeltoStudiosAudioProcessor::setSwitch (const juce::String& parameterID, bool on)
{
    const auto index = indexOfParameter (parameterID);

    if (index >= 0)
        parameterObjects[(size_t) index]->setValueNotifyingHost (on ? 1.0f : 0.0f);
}
