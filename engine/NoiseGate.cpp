#include "VeltoStudiosAudioProcessor.h"

#include "ChannelBlock.h"

void VeltoStudiosAudioProcessor::updateNoiseGate()
{
    const auto threshold = getSmoothedParameter (ParamIDs::gateThreshold);
    const auto attack = getSmoothedParameter (ParamIDs::gateAttack);
    const auto release = getSmoothedParameter (ParamIDs::gateRelease);

    // The ratio stays at the gate's own default of 10.
    for (auto& gate : noiseGate)
    {
        gate.setThreshold (threshold);
        gate.setAttack (attack);
        gate.setRelease (release);
    }
}

void VeltoStudiosAudioProcessor::processNoiseGate (juce::AudioBuffer<float>& buffer)
{
    // Each channel opens and closes on its own level only.
    const auto channels = juce::jmin (2, buffer.getNumChannels());

    for (int ch = 0; ch < channels; ++ch)
        processChannelInPlace (noiseGate[(size_t) ch], buffer, ch);
}
