#include "VeltoStudiosAudioProcessor.h"
#include "QuickTanh.h"

namespace
{
    using Design = juce::dsp::IIR::ArrayCoefficients<float>;

    constexpr float kPreFilterQ = 0.707f;
    constexpr float kAirFrequency = 8000.0f;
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

    // One second-order pre-filter. With air up, the shelf brightens the top of the whole
    // voice before the shaper; with air at 1 % or below, tone keeps the low end out of it.
    if (air > 0.01f)
    {
        const auto airFrequency = SharedBiquad::limitBelowNyquist (kAirFrequency, rate);
        const auto airGain = 1.0f + 2.0f * air;
        saturatorToneDesign.design ({ &saturatorToneFilters[0], &saturatorToneFilters[1] },
                                    { airFrequency, kPreFilterQ, airGain, rate },
                                    [&] { return Design::makeHighShelf (rate, airFrequency, kPreFilterQ, airGain); });
    }
    else
    {
        // A gain of 0 in the key keeps a high-pass apart from any shelf design.
        const auto toneFrequency = SharedBiquad::limitBelowNyquist (200.0f + 8000.0f * tone, rate);
        saturatorToneDesign.design ({ &saturatorToneFilters[0], &saturatorToneFilters[1] },
                                    { toneFrequency, kPreFilterQ, 0.0, rate },
                                    [&] { return Design::makeHighPass (rate, toneFrequency, kPreFilterQ); });
    }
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
        saturatorBuffer.copyFrom (ch, 0, buffer, ch, startSample, numSamples);

    // The pre-filter; tiny filter states are let go after each section.
    Biquad::processChannels (saturatorBuffer, numChannels, 0, numSamples, [this] (size_t ch)
    {
        return Biquad::Chain<1> { &saturatorToneFilters[ch] };
    });

    for (auto& filter : saturatorToneFilters)
        filter.snapToZero();

    juce::dsp::AudioBlock<float> wet (saturatorBuffer.getArrayOfWritePointers(), (size_t) numChannels, (size_t) numSamples);
    auto oversampled = oversampler.processSamplesUp (wet);

    // tanh of the driven signal, normalised so that full scale stays full scale whatever
    // the drive (a drive too small to normalise leaves the signal as it is).
    const auto drive = saturatorDrive;
    const auto normaliser = quickTanh (drive);

    if (normaliser >= 0.0001f)
    {
        for (size_t ch = 0; ch < oversampled.getNumChannels(); ++ch)
        {
            auto* samples = oversampled.getChannelPointer (ch);

            for (size_t i = 0; i < oversampled.getNumSamples(); ++i)
                samples[i] = quickTanh (samples[i] * drive) / normaliser;
        }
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
