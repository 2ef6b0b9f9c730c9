#include "VeltoStudiosAudioProcessor.h"

#include "ChannelBlock.h"

namespace
{
    using Design = juce::dsp::IIR::ArrayCoefficients<float>;

    constexpr float kPreFilterQ = 0.707f;
    constexpr float kAirFrequency = 8000.0f;
}

float VeltoStudiosAudioProcessor::saturate (float x, float drive)
{
    // Normalised so that full scale stays full scale whatever the drive.
    const auto normaliser = std::tanh (drive);

    if (normaliser < 0.0001f)
        return x;

    return std::tanh (x * drive) / normaliser;
}

void VeltoStudiosAudioProcessor::updateSaturator()
{
    const auto amount = getSmoothedParameter (ParamIDs::saturatorAmount) / 100.0f;
    const auto tone = getSmoothedParameter (ParamIDs::saturatorTone) / 100.0f;
    const auto air = getSmoothedParameter (ParamIDs::saturatorAir) / 100.0f;
    const auto mix = getSmoothedParameter (ParamIDs::saturatorMix) / 100.0f;

    saturatorDrive = 1.0f + 8.0f * amount;
    saturatorMix = mix;

    const auto rate = preparedSampleRate;

    // Tone sets how much of the low end is kept out of the shaper.
    const auto toneFrequency = SharedBiquad::limitBelowNyquist (200.0f + 8000.0f * tone, rate);
    saturatorToneDesign.design ({ &saturatorToneFilters[0], &saturatorToneFilters[1] },
                                { toneFrequency, kPreFilterQ, 0.0, rate },
                                [&] { return Design::makeHighPass (rate, toneFrequency, kPreFilterQ); });

    // Air lifts the top of what the shaper hears; below 1 % its filter passes the signal as it is.
    const auto airOn = air > 0.01f;
    const auto airFrequency = SharedBiquad::limitBelowNyquist (kAirFrequency, rate);
    const auto airGain = airOn ? 1.0f + 2.0f * air : 1.0f;
    saturatorAirDesign.design ({ &saturatorAirFilters[0], &saturatorAirFilters[1] },
                               { airOn ? airFrequency : 0.0f, kPreFilterQ, airGain, rate },
                               [&]
                               {
                                   return airOn ? Design::makeHighShelf (rate, airFrequency, kPreFilterQ, airGain)
                                                : std::array<float, 6> { 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f };
                               });
}

void VeltoStudiosAudioProcessor::processSaturator (juce::AudioBuffer<float>& buffer)
{
    const auto numSamples = buffer.getNumSamples();

    // The oversampler only has room for the prepared block size, so longer blocks are
    // worked through in sections of that size.
    const auto sectionLength = juce::jmin (numSamples, preparedBlockSize > 0 ? preparedBlockSize : numSamples);

    if (saturatorBuffer.getNumChannels() < 2 || saturatorBuffer.getNumSamples() != sectionLength)
        saturatorBuffer.setSize (2, sectionLength, false, true, true);

    for (int start = 0; start < numSamples; start += sectionLength)
        saturateSection (buffer, start, juce::jmin (sectionLength, numSamples - start));
}

void VeltoStudiosAudioProcessor::saturateSection (juce::AudioBuffer<float>& buffer, int startSample, int numSamples)
{
    const auto numChannels = juce::jmin (2, buffer.getNumChannels());

    for (int ch = 0; ch < numChannels; ++ch)
    {
        saturatorBuffer.copyFrom (ch, 0, buffer, ch, startSample, numSamples);
        processChannelInPlace (saturatorToneFilters[(size_t) ch], saturatorBuffer, ch, 0, numSamples);
        processChannelInPlace (saturatorAirFilters[(size_t) ch], saturatorBuffer, ch, 0, numSamples);
    }

    juce::dsp::AudioBlock<float> wet (saturatorBuffer.getArrayOfWritePointers(), (size_t) numChannels, (size_t) numSamples);
    auto oversampled = oversampler.processSamplesUp (wet);

    for (size_t ch = 0; ch < oversampled.getNumChannels(); ++ch)
    {
        auto* samples = oversampled.getChannelPointer (ch);

        for (size_t i = 0; i < oversampled.getNumSamples(); ++i)
            samples[i] = saturate (samples[i], saturatorDrive);
    }

    oversampler.processSamplesDown (wet);

    // The wet signal comes out of the oversampler late by the reported latency; the dry
    // signal goes through the very delay that stands in for this stage while it is idle,
    // so dry and wet line up and the dry stream never jumps when the stage starts or stops.
    juce::AudioBuffer<float> dry (buffer.getArrayOfWritePointers(), numChannels, startSample, numSamples);
    saturatorLatencyDelay.process (dry);

    const auto mix = saturatorMix;

    for (int ch = 0; ch < numChannels; ++ch)
    {
        auto* samples = dry.getWritePointer (ch);
        const auto* shaped = saturatorBuffer.getReadPointer (ch);

        for (int i = 0; i < numSamples; ++i)
            samples[i] = (1.0f - mix) * samples[i] + mix * shaped[i];
    }
}
