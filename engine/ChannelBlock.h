#pragma once

#include <juce_dsp/juce_dsp.h>

// The gates, compressors and filters each serve one channel, so they are always handed that
// channel alone, as channel 0 of a one-channel block, processed in place.
template <typename Processor>
void processChannelInPlace (Processor& processor, juce::AudioBuffer<float>& buffer,
                            int channel, int startSample, int numSamples) noexcept
{
    float* samples[] = { buffer.getWritePointer (channel, startSample) };
    juce::dsp::AudioBlock<float> block (samples, 1, (size_t) numSamples);
    processor.process (juce::dsp::ProcessContextReplacing<float> (block));
}

template <typename Processor>
void processChannelInPlace (Processor& processor, juce::AudioBuffer<float>& buffer, int channel) noexcept
{
    processChannelInPlace (processor, buffer, channel, 0, buffer.getNumSamples());
}
