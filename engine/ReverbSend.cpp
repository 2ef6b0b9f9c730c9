#include "VeltoStudiosAudioProcessor.h"
#include "FiniteRange.h"
#include "SendHelpers.h"

void VeltoStudiosAudioProcessor::updateReverb()
{
    const auto size = getSmoothedParameter (ParamIDs::reverbSize);
    const auto decay = getSmoothedParameter (ParamIDs::reverbDecay);
    const auto damping = getSmoothedParameter (ParamIDs::reverbDamping);

    // The decay scales the size by 0.5 (decay 0) to 1.5 (decay 4).
    const auto room = juce::jlimit (0.0f, 1.0f, juce::jlimit (0.0f, 1.0f, size) * (0.5f + 0.25f * juce::jlimit (0.0f, 4.0f, decay)));

    // 0.7 + 0.28 x room is the reverb's comb feedback; scaling by the square root of 1 - k^2
    // keeps the tail near the level it has at room 0.5 (k = 0.84).
    const auto k = 0.7f + 0.28f * room;
    reverbWetFactor = juce::jlimit (0.3f, 1.5f, std::sqrt (juce::jmax (1.0f - k * k, 0.000001f)) / std::sqrt (1.0f - 0.84f * 0.84f));

    juce::dsp::Reverb::Parameters parameters;
    parameters.roomSize = room;
    parameters.damping = damping;
    parameters.wetLevel = 1.0f;
    parameters.dryLevel = 0.0f;
    parameters.width = 1.0f;
    parameters.freezeMode = 0.0f;
    reverb.setParameters (parameters);
}

void VeltoStudiosAudioProcessor::updateReverbFilters()
{
    const auto lowCut = getSmoothedParameter (ParamIDs::reverbLowCut);
    const auto highCut = getSmoothedParameter (ParamIDs::reverbHighCut);
    const auto cut = SendHelpers::limitCutFrequencies (lowCut, highCut, (float) preparedSampleRate);

    SendHelpers::designHighPass (reverbLowCutDesign, reverbLowCutFilters, cut.lowCut, preparedSampleRate);
    SendHelpers::designLowPass (reverbHighCutDesign, reverbHighCutFilters, cut.highCut, preparedSampleRate);
}

// The pre-delay line is not cleared: what it held before reads as silence until the
// restart's own samples have replaced it. The reverb's own filters are cleared; they are
// short (about 110000 samples in all at 192 kHz) and fixed by the rate.
void VeltoStudiosAudioProcessor::resetReverb()
{
    reverb.reset();
    SendHelpers::resetAll (reverbLowCutFilters);
    SendHelpers::resetAll (reverbHighCutFilters);
    preDelayFill.restart();
    preDelayWritePosition = 0;
}

void VeltoStudiosAudioProcessor::processReverbSend (juce::AudioBuffer<float>& buffer)
{
    const auto numChannels = buffer.getNumChannels();
    const auto numSamples = buffer.getNumSamples();

    // A one-channel block feeds the same send to both reverb inputs, so the reverb never
    // hears its own output and its tail dies away once the input stops.
    SendHelpers::loadWorkBuffer (reverbWetBuffer, sendBuffer, numChannels, numSamples);
    const auto numWorkChannels = reverbWetBuffer.getNumChannels();

    const auto ringLength = preDelayBuffer.getNumSamples();

    if (ringLength > 4)
    {
        const auto preDelayMs = getSmoothedParameter (ParamIDs::reverbPredelay);
        const auto preDelay = (int) FiniteRange::limit ((float) preparedSampleRate * (preDelayMs * 0.001f), 0.0f, (float) (ringLength - 2));
        const auto silentLeadIn = preDelayFill.silentLeadIn (preDelay, numSamples);

        for (int ch = 0; ch < juce::jmin (numWorkChannels, preDelayBuffer.getNumChannels()); ++ch)
        {
            auto* ring = preDelayBuffer.getWritePointer (ch);
            auto* samples = reverbWetBuffer.getWritePointer (ch);

            for (int i = 0, write = preDelayWritePosition % ringLength; i < numSamples; ++i)
            {
                ring[write] = samples[i];

                auto read = write - preDelay;

                if (read < 0)
                    read += ringLength;

                samples[i] = ring[read];

                if (++write == ringLength)
                    write = 0;
            }

            juce::FloatVectorOperations::clear (samples, silentLeadIn);
        }

        preDelayWritePosition = (preDelayWritePosition + numSamples) % ringLength;
        preDelayFill.advance (numSamples, ringLength);
    }

    // Wet only (wet level 1, dry level 0), on the first two channels as a stereo pair.
    auto pair = juce::dsp::AudioBlock<float> (reverbWetBuffer).getSubsetChannelBlock (0, 2).getSubBlock (0, (size_t) numSamples);
    reverb.process (juce::dsp::ProcessContextReplacing<float> (pair));

    const auto cutsOf = [this] (size_t ch) { return Biquad::Chain<2> { &reverbLowCutFilters[ch], &reverbHighCutFilters[ch] }; };
    Biquad::processChannels (reverbWetBuffer, juce::jmin (2, numWorkChannels), 0, numSamples, cutsOf);

    // Channels past the pair (if any) carry on through the second channel's filters.
    for (int ch = 2; ch < numWorkChannels; ++ch)
        Biquad::processChain (cutsOf (1), reverbWetBuffer.getWritePointer (ch), numSamples);

    reverbWetBuffer.applyGain (0, numSamples, getSmoothedParameter (ParamIDs::reverbWet) / 100.0f * reverbWetFactor);

    for (int ch = 0; ch < numWorkChannels; ++ch)
    {
        auto* samples = reverbWetBuffer.getWritePointer (ch);

        for (int i = 0; i < numSamples; ++i)
            samples[i] = softClip (samples[i], 1.2f, 1.7f);
    }

    SendHelpers::addReturn (buffer, reverbWetBuffer, numChannels, numSamples);
}
