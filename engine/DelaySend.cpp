#include "VeltoStudiosAudioProcessor.h"
#include "FiniteRange.h"
#include "QuickTanh.h"
#include "SendHelpers.h"

namespace
{
    // Beats per note value, in the order of the "DELAY_SYNC" choices.
    constexpr std::array<float, 9> beatsPerNoteValue { 4.0f, 3.0f, 2.0f, 1.5f, 1.0f, 0.75f, 0.5f, 0.375f, 0.25f };

    // Hosts without a transport (and the standalone program) run the echoes at this tempo.
    constexpr double fallbackTempo = 120.0;
}

float VeltoStudiosAudioProcessor::getSyncedDelaySamples()
{
    auto tempo = fallbackTempo;

    if (auto* hostPlayHead = getPlayHead())
        if (const auto position = hostPlayHead->getPosition())
            if (const auto bpm = position->getBpm())
                if (*bpm > 0.0)
                    tempo = *bpm;

    const auto index = juce::jlimit (0, (int) beatsPerNoteValue.size() - 1, (int) getRawParameter (ParamIDs::delaySync));
    const auto samples = (float) preparedSampleRate * beatsPerNoteValue[(size_t) index] * (float) (60.0 / tempo);

    if (! (samples >= 1.0f))
        return 1.0f;

    // Two samples short of the line, so the interpolated read never meets the write.
    return juce::jmin (samples, (float) (delayBuffer.getNumSamples() - 2));
}

void VeltoStudiosAudioProcessor::updateDelayFilters()
{
    const auto lowCut = getSmoothedParameter (ParamIDs::delayLowCut);
    const auto highCut = getSmoothedParameter (ParamIDs::delayHighCut);
    const auto tone = getSmoothedParameter (ParamIDs::delayFilter);
    const auto sampleRate = (float) preparedSampleRate;

    const auto cut = SendHelpers::limitCutFrequencies (lowCut, highCut, sampleRate);
    const auto toneFrequency = tone < 200.0f ? 200.0f : juce::jmin (tone, 0.47f * sampleRate);

    SendHelpers::designHighPass (delayLowCutDesign, delayLowCutFilters, cut.lowCut, preparedSampleRate);
    SendHelpers::designLowPass (delayHighCutDesign, delayHighCutFilters, cut.highCut, preparedSampleRate);
    SendHelpers::designLowPass (delayToneDesign, delayToneFilters, toneFrequency, preparedSampleRate);
}

// The line is not cleared: what it held before reads as silence until the restart's own
// samples have replaced it, so the restart costs the same whatever the line's length.
void VeltoStudiosAudioProcessor::resetDelay()
{
    delayFill.restart();
    delayWritePosition = 0;

    SendHelpers::resetAll (delayLowCutFilters);
    SendHelpers::resetAll (delayHighCutFilters);
    SendHelpers::resetAll (delayToneFilters);
}

void VeltoStudiosAudioProcessor::processDelaySend (juce::AudioBuffer<float>& buffer)
{
    const auto numChannels = buffer.getNumChannels();
    const auto numSamples = buffer.getNumSamples();

    SendHelpers::loadWorkBuffer (delayWetBuffer, sendBuffer, numChannels, numSamples);

    const auto lineLength = delayBuffer.getNumSamples();

    // The read stays between one sample and the line's length behind the write, whatever
    // the tempo and the rate give.
    const auto delaySamples = FiniteRange::limit (getSyncedDelaySamples(), 1.0f, (float) (lineLength - 2));
    const auto feedback = juce::jlimit (0.0f, 0.92f, getSmoothedParameter (ParamIDs::delayFeedback) / 100.0f);
    const auto wetGain = getSmoothedParameter (ParamIDs::delayMix) / 100.0f;

    if (lineLength <= 3)
    {
        delayWetBuffer.clear();
    }
    else
    {
        const auto numLineChannels = juce::jmin (2, delayBuffer.getNumChannels(), delayWetBuffer.getNumChannels());

        // The send's cut filters work on the input only, so they run over the block first.
        Biquad::processChannels (delayWetBuffer, numLineChannels, 0, numSamples, [this] (size_t ch)
        {
            return Biquad::Chain<2> { &delayLowCutFilters[ch], &delayHighCutFilters[ch] };
        });

        // A delay longer than the block reads only what earlier blocks wrote, so each step
        // can run over the whole block; a shorter one hears this block's own writes and
        // runs sample by sample. Both give the same samples.
        if (delaySamples >= (float) (numSamples + 1) && delayEchoBuffer.getNumSamples() >= numSamples)
            runDelayLineByBlock (numLineChannels, numSamples, delaySamples, feedback, wetGain);
        else
            runDelayLineBySample (numLineChannels, numSamples, delaySamples, feedback, wetGain);
    }

    SendHelpers::addReturn (buffer, delayWetBuffer, numChannels, numSamples);
}

int VeltoStudiosAudioProcessor::delayReadIndex (int writePosition, float delaySamples, float& fraction) const noexcept
{
    const auto lineLength = delayBuffer.getNumSamples();

    // In double: the line is long enough that a float position would lose the fraction.
    // delaySamples is already limited to the line.
    auto readPosition = (double) writePosition - (double) delaySamples;

    if (readPosition < 0.0)
        readPosition += lineLength;

    const auto k = (int) readPosition;
    fraction = (float) (readPosition - k);
    return k;
}

void VeltoStudiosAudioProcessor::runDelayLineBySample (int numLineChannels, int numSamples, float delaySamples,
                                                       float feedback, float wetGain)
{
    const auto lineLength = delayBuffer.getNumSamples();

    for (int n = 0; n < numSamples; ++n)
    {
        float fraction;
        const auto k = delayReadIndex (delayWritePosition, delaySamples, fraction);

        for (int ch = 0; ch < numLineChannels; ++ch)
        {
            auto* line = delayBuffer.getWritePointer (ch);
            auto* wet = delayWetBuffer.getWritePointer (ch);
            const auto send = wet[n];
            const auto read = delayFill.interpolate (line, lineLength, delayWritePosition, k, fraction, n);
            const auto echo = delayToneFilters[(size_t) ch].processSample (read);

            wet[n] = softClip (wetGain * echo, 1.2f, 1.7f);

            // The loop is bent by tanh, so feedback near its limit cannot run away.
            line[delayWritePosition] = quickTanh (echo * feedback) + send;
        }

        if (++delayWritePosition >= lineLength)
            delayWritePosition = 0;
    }

    delayFill.advance (numSamples, lineLength);
}

void VeltoStudiosAudioProcessor::runDelayLineByBlock (int numLineChannels, int numSamples, float delaySamples,
                                                      float feedback, float wetGain)
{
    const auto lineLength = delayBuffer.getNumSamples();
    const auto start = delayWritePosition;

    // The echoes, read as runDelayLineBySample reads them.
    for (int n = 0, position = start; n < numSamples; ++n)
    {
        float fraction;
        const auto k = delayReadIndex (position, delaySamples, fraction);

        for (int ch = 0; ch < numLineChannels; ++ch)
            delayEchoBuffer.getWritePointer (ch)[n] = delayFill.interpolate (delayBuffer.getReadPointer (ch), lineLength,
                                                                             position, k, fraction, n);

        if (++position >= lineLength)
            position = 0;
    }

    Biquad::processChannels (delayEchoBuffer, numLineChannels, 0, numSamples,
                             [this] (size_t ch) { return Biquad::Chain<1> { &delayToneFilters[ch] }; });

    // The loop is bent by tanh, so feedback near its limit cannot run away. The writes run
    // in at most two stretches, before and after the end of the line.
    const auto firstStretch = juce::jmin (numSamples, lineLength - start);

    for (int ch = 0; ch < numLineChannels; ++ch)
    {
        auto* line = delayBuffer.getWritePointer (ch);
        auto* wet = delayWetBuffer.getWritePointer (ch);
        const auto* echo = delayEchoBuffer.getReadPointer (ch);

        for (int n = 0; n < firstStretch; ++n)
            line[start + n] = quickTanh (echo[n] * feedback) + wet[n];

        for (int n = firstStretch; n < numSamples; ++n)
            line[n - firstStretch] = quickTanh (echo[n] * feedback) + wet[n];

        for (int n = 0; n < numSamples; ++n)
            wet[n] = softClip (wetGain * echo[n], 1.2f, 1.7f);
    }

    delayWritePosition = firstStretch < numSamples ? numSamples - firstStretch : start + numSamples;

    if (delayWritePosition >= lineLength)
        delayWritePosition = 0;

    delayFill.advance (numSamples, lineLength);
}
