#include "VeltoStudiosAudioProcessor.h"

namespace
{
    // True for NaN, infinity and subnormal values: none of them is sound worth keeping.
    inline bool isUnusableSample (float x) noexcept
    {
        return ! (std::abs (x) >= std::numeric_limits<float>::min() && std::abs (x) <= std::numeric_limits<float>::max());
    }

    inline bool isNonFinite (float x) noexcept
    {
        return ! (std::abs (x) <= std::numeric_limits<float>::max());
    }

    // Far above any real signal (+80 dBFS), yet far enough below the float limit that no
    // filter, envelope or line in the chain can overflow from it, even after the input gain.
    constexpr float kInputLimit = 1.0e4f;

    // An arriving sample as the chain may take it in. A non-finite sample would poison every
    // filter and envelope downstream, and a subnormal one would pass untouched through a path
    // that only copies it, so both become silence; a huge one (a host's uninitialised memory)
    // is held to the input limit.
    inline float usableSample (float x) noexcept
    {
        return isUnusableSample (x) ? 0.0f : juce::jlimit (-kInputLimit, kInputLimit, x);
    }

    void scrubInput (juce::AudioBuffer<float>& buffer)
    {
        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        {
            auto* samples = buffer.getWritePointer (ch);

            for (int i = 0; i < buffer.getNumSamples(); ++i)
                samples[i] = usableSample (samples[i]);
        }
    }

    // True in the first block a module runs after being off; remembers the switch for the next block.
    bool switchesOn (bool isOn, bool& wasOn) noexcept
    {
        const auto starts = isOn && ! wasOn;
        wasOn = isOn;
        return starts;
    }

    void ensureShape (juce::AudioBuffer<float>& buffer, int numChannels, int numSamples)
    {
        if (buffer.getNumChannels() < numChannels || buffer.getNumSamples() < numSamples)
            buffer.setSize (juce::jmax (numChannels, buffer.getNumChannels()),
                            juce::jmax (numSamples, buffer.getNumSamples()), false, true, true);
    }
}

void VeltoStudiosAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    const auto numChannels = buffer.getNumChannels();
    const auto numSamples = buffer.getNumSamples();

    if (numChannels == 0 || numSamples == 0)
        return;

    // With the input bus disabled the host may leave garbage in the output channels.
    for (int ch = getTotalNumInputChannels(); ch < numChannels; ++ch)
        buffer.clear (ch, 0, numSamples);

    scrubInput (buffer);
    bypassLatencyDelay.push (buffer, numSamples);

    // Dry copy, delayed by the reported latency so that the mix lines up with the chain.
    ensureShape (dryBuffer, numChannels, numSamples);

    for (int ch = 0; ch < numChannels; ++ch)
        dryBuffer.copyFrom (ch, 0, buffer, ch, 0, numSamples);

    dryLatencyDelay.process (dryBuffer, numSamples);

    if (isSwitchOn (ParamIDs::analyzeVocal))
    {
        analyzeVocal (buffer);
        applyAnalysisSuggestions();
    }

    applyGainRamp (buffer, smoothedInputGain, juce::Decibels::decibelsToGain (getRawParameter (ParamIDs::input)));
    inputPeak.store (buffer.getMagnitude (0, numSamples));

    runSettingsUpdates();
    runStages (buffer);

    mixDryAndWet (buffer);
    applyGainRamp (buffer, smoothedOutputGain, juce::Decibels::decibelsToGain (getRawParameter (ParamIDs::output)));

    // Whatever upset the chain, its state starts again from rest, so the next block sounds.
    if (applyOutputSafety (buffer))
        resetChainState();

    outputPeak.store (buffer.getMagnitude (0, numSamples));
    pushOutputScope (buffer);
}

void VeltoStudiosAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // Bypassed audio keeps the reported latency, so the host's compensation stays right.
    const auto numSamples = buffer.getNumSamples();

    for (int ch = getTotalNumInputChannels(); ch < buffer.getNumChannels(); ++ch)
        buffer.clear (ch, 0, numSamples);

    // The processed path's lines take the input too, so its first block after the bypass
    // continues from the latest samples. Only usable samples may enter them.
    dryLatencyDelay.push (buffer, numSamples, usableSample);
    saturatorLatencyDelay.push (buffer, numSamples, usableSample);

    bypassLatencyDelay.process (buffer, numSamples);
}

void VeltoStudiosAudioProcessor::applyGainRamp (juce::AudioBuffer<float>& buffer,
                                                juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>& ramp,
                                                float targetGain)
{
    ramp.setTargetValue (targetGain);

    const auto numChannels = buffer.getNumChannels();
    const auto numSamples = buffer.getNumSamples();

    if (! ramp.isSmoothing())
    {
        const auto gain = ramp.getCurrentValue();

        if (gain != 1.0f)
            buffer.applyGain (0, numSamples, gain);

        return;
    }

    for (int i = 0; i < numSamples; ++i)
    {
        const auto gain = ramp.getNextValue();

        for (int ch = 0; ch < numChannels; ++ch)
            buffer.getWritePointer (ch)[i] *= gain;
    }
}

void VeltoStudiosAudioProcessor::runSettingsUpdates()
{
    if (isSwitchOn (ParamIDs::gateOn))        updateNoiseGate();
    if (isSwitchOn (ParamIDs::eqOn))          updateEq();
    if (isSwitchOn (ParamIDs::compOn))        updateCompressor();
    if (isSwitchOn (ParamIDs::comp2On))       updateCompressor2();
    if (isSwitchOn (ParamIDs::comp3On))       updateCompressor3();
    if (isSwitchOn (ParamIDs::beautyOn))      updateBeauty();
    if (isSwitchOn (ParamIDs::dynEqOn))       updateDynamicEq();
    if (isSwitchOn (ParamIDs::deEsserOn))     updateDeEsser();
    if (isSwitchOn (ParamIDs::parallelOn))    updateParallelCompressor();
    if (isSwitchOn (ParamIDs::saturatorOn))   updateSaturator();
    if (isSwitchOn (ParamIDs::limiterOn))     updateLimiter();
    if (isSwitchOn (ParamIDs::delayOn))       updateDelayFilters();

    if (isSwitchOn (ParamIDs::reverbOn))
    {
        updateReverb();
        updateReverbFilters();
    }
}

void VeltoStudiosAudioProcessor::runStages (juce::AudioBuffer<float>& buffer)
{
    if (isSwitchOn (ParamIDs::gateOn))      processNoiseGate (buffer);
    if (isSwitchOn (ParamIDs::beautyOn))    processBeauty (buffer);
    if (isSwitchOn (ParamIDs::eqOn))        processEq (buffer);

    pushPostEqScope (buffer);

    if (isSwitchOn (ParamIDs::dynEqOn))     processDynamicEq (buffer);
    if (isSwitchOn (ParamIDs::deEsserOn))   processDeEsser (buffer);
    if (isSwitchOn (ParamIDs::compOn))      processCompressor (buffer);
    if (isSwitchOn (ParamIDs::comp2On))     processCompressor2 (buffer);
    if (isSwitchOn (ParamIDs::comp3On))     processCompressor3 (buffer);
    if (isSwitchOn (ParamIDs::parallelOn))  processParallelCompressor (buffer);

    // The saturator's wet path is late by the reported latency; when the stage does not
    // run, its place still delays by the same samples so switching it never moves the voice.
    if (isSwitchOn (ParamIDs::saturatorOn) && saturatorMix > 0.0001f)
        processSaturator (buffer);
    else
        saturatorLatencyDelay.process (buffer);

    if (isSwitchOn (ParamIDs::stereoOn))    processStereoWidth (buffer);

    const auto flangerOn = isSwitchOn (ParamIDs::flangerOn);

    if (switchesOn (flangerOn, flangerWasOn))
        resetFlanger();

    if (flangerOn)
        processFlanger (buffer);

    runSends (buffer);

    if (isSwitchOn (ParamIDs::limiterOn))   processLimiter (buffer);
}

void VeltoStudiosAudioProcessor::runSends (juce::AudioBuffer<float>& buffer)
{
    const auto delayOn = isSwitchOn (ParamIDs::delayOn);
    const auto reverbOn = isSwitchOn (ParamIDs::reverbOn);

    // Each send starts from silence when it is switched on: nothing from before is replayed.
    if (switchesOn (delayOn, delayWasOn))
        resetDelay();

    if (switchesOn (reverbOn, reverbWasOn))
        resetReverb();

    if (! delayOn && ! reverbOn)
        return;

    const auto numChannels = buffer.getNumChannels();
    const auto numSamples = buffer.getNumSamples();

    if (sendBuffer.getNumChannels() < numChannels || sendBuffer.getNumSamples() != numSamples)
        sendBuffer.setSize (juce::jmax (2, numChannels), numSamples, false, false, true);

    for (int ch = 0; ch < numChannels; ++ch)
        sendBuffer.copyFrom (ch, 0, buffer, ch, 0, numSamples);

    // Both sends hear the same pre-send signal; neither return feeds the other.
    if (delayOn)
        processDelaySend (buffer);

    if (reverbOn)
        processReverbSend (buffer);
}

void VeltoStudiosAudioProcessor::mixDryAndWet (juce::AudioBuffer<float>& buffer)
{
    smoothedMix.setTargetValue (juce::jlimit (0.0f, 1.0f, getRawParameter (ParamIDs::mix) / 100.0f));

    const auto numChannels = juce::jmin (buffer.getNumChannels(), dryBuffer.getNumChannels());
    const auto numSamples = juce::jmin (buffer.getNumSamples(), dryBuffer.getNumSamples());

    if (! smoothedMix.isSmoothing() && smoothedMix.getCurrentValue() >= 1.0f)
        return;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto wet = smoothedMix.getNextValue();

        for (int ch = 0; ch < numChannels; ++ch)
        {
            auto& sample = buffer.getWritePointer (ch)[i];
            sample = (1.0f - wet) * dryBuffer.getReadPointer (ch)[i] + wet * sample;
        }
    }
}

// Silences what is not sound and bends what is too loud; true when a sample was not finite,
// which means some state in the chain has been upset.
bool VeltoStudiosAudioProcessor::applyOutputSafety (juce::AudioBuffer<float>& buffer)
{
    auto metNonFinite = false;

    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
    {
        auto* samples = buffer.getWritePointer (ch);

        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            metNonFinite |= isNonFinite (samples[i]);
            const auto x = isUnusableSample (samples[i]) ? 0.0f : samples[i];
            samples[i] = softClip (x, 2.0f, 4.0f);
        }
    }

    return metNonFinite;
}
