#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include <array>
#include <atomic>
#include <unordered_map>

#include "AppliedSettings.h"
#include "LatencyDelay.h"
#include "RingFill.h"
#include "ParameterIDs.h"
#include "ParameterIndex.h"
#include "PeakCompressor.h"
#include "SharedBiquad.h"
#include "SmoothedParameterTable.h"

// The engine: parameters, presets, state, and the fixed vocal chain. Its implementation is
// spread over engine/ by job; each module's update and stage live in the file named after it.
class VeltoStudiosAudioProcessor : public juce::AudioProcessor
{
public:
    using Filter = Biquad;
    using StereoFilters = std::array<Filter, 2>;
    using StereoCompressors = std::array<PeakCompressor, 2>;

    static constexpr int kNumParameters = 105;
    static constexpr int kScopeSize = 4096;
    static constexpr int kScopeSnapshotSize = 2048;
    static constexpr int kNumFactoryPresets = 100;
    static constexpr float kSmoothingCoefficient = 0.25f;
    static constexpr float kSwitchThreshold = 0.5f;

    VeltoStudiosAudioProcessor();
    ~VeltoStudiosAudioProcessor() override;

    //==============================================================================
    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    //==============================================================================
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();
    juce::AudioProcessorValueTreeState& getValueTreeState() { return apvts; }

    // Parameter access by identifier (safe to call on the audio thread: no allocation for
    // the identifiers of the layout).
    float getRawParameter (const juce::String& parameterID) const;
    bool isSwitchOn (const juce::String& parameterID) const;
    float getSmoothedParameter (const juce::String& parameterID);
    void setParameterValue (const juce::String& parameterID, float newValue);
    void setSwitch (const juce::String& parameterID, bool on);

    // User presets
    juce::File getUserPresetsFolder() const;
    juce::StringArray getUserPresetNames() const;
    bool saveUserPreset (const juce::String& presetName);
    bool userPresetExists (const juce::String& presetName) const;   // would saving under the name replace a file?
    bool loadUserPreset (const juce::String& presetName);
    bool deleteUserPreset (const juce::String& presetName);

    // Factory and voice presets
    void applyFactoryPreset (int presetIndex);
    static const juce::StringArray& getFactoryPresetNames();
    static const juce::String& getFactoryPresetDescription (int presetIndex);
    void applyDelayVoicePreset (int voiceIndex);
    void applyReverbVoicePreset (int voiceIndex);
    static const juce::StringArray& getDelayVoicePresetNames();
    static const juce::StringArray& getReverbVoicePresetNames();

    // Scope rings: the audio thread pushes, the editor's timer copies the newest snapshot.
    void pushPostEqScope (const juce::AudioBuffer<float>& buffer);
    void pushOutputScope (const juce::AudioBuffer<float>& buffer);
    void copyPostEqScope (float* dest) const;
    void copyOutputScope (float* dest) const;

    // Passes x below the threshold; above it, bends towards the ceiling along tanh. Inline,
    // as the stages call it for every sample.
    static float softClip (float x, float threshold, float ceiling)
    {
        const auto magnitude = std::abs (x);

        if (magnitude <= threshold)
            return x;

        const auto sign = x < 0.0f ? -1.0f : 1.0f;
        return sign * (threshold + (ceiling - threshold) * std::tanh (magnitude - threshold));
    }

    //==============================================================================
    juce::AudioProcessorValueTreeState apvts;

private:
    struct DynamicEqBand
    {
        StereoFilters filters;
        StereoCompressors compressors;
        AppliedSettings<2> settings;   // threshold, ratio
    };

    // Parameter handles, resolved once so that the audio thread never searches apvts.
    int indexOfParameter (const juce::String& parameterID) const;
    std::array<juce::RangedAudioParameter*, kNumParameters> parameterObjects {};
    std::array<std::atomic<float>*, kNumParameters> rawParameterValues {};

    // Each parameter's range and default, for reads that must stay finite and in range.
    struct ParameterLimits
    {
        float lowest = 0.0f, highest = 0.0f, fallback = 0.0f;
    };

    std::array<ParameterLimits, kNumParameters> parameterLimits {};
    float rawParameterAt (int index) const noexcept;
    ParameterIndex parameterIndexByID;

    SmoothedParameterTable smoothedParameters;

    std::array<juce::dsp::NoiseGate<float>, 2> noiseGate;
    AppliedSettings<3> noiseGateSettings;   // threshold, attack, release
    std::array<StereoFilters, 5> beautyFilters;
    std::array<StereoFilters, 6> eqBandFilters;
    std::array<StereoFilters, 2> lowCutFilters;
    std::array<StereoFilters, 2> highCutFilters;
    std::array<DynamicEqBand, 4> dynamicEqBands;
    juce::AudioBuffer<float> dynamicEqBuffer;
    StereoFilters deEsserDetector;

    // Equalisers, dynamic equaliser and de-esser (Equalisers.cpp, DynamicEqDeEsser.cpp):
    // one design per band or cut, shared by the filters of both channels.
    std::array<SharedBiquad, 5> beautyDesigns;
    std::array<SharedBiquad, 6> eqBandDesigns;
    SharedBiquad lowCutDesign;
    SharedBiquad highCutDesign;
    std::array<SharedBiquad, 4> dynamicEqDesigns;
    SharedBiquad deEsserDesign;
    static void deEssChannel (float* samples, Filter& detector, int numSamples, float thresholdDb,
                              float rangeGain, float& reductionSum, int& reducedCount) noexcept;

    StereoCompressors compressor;
    StereoCompressors compressor2;
    StereoCompressors compressor3;
    StereoCompressors parallelCompressor;
    // Threshold, ratio, attack and release last handed to each pair above.
    AppliedSettings<4> compressorSettings, compressor2Settings, compressor3Settings, parallelCompressorSettings;
    juce::AudioBuffer<float> parallelBuffer;
    StereoFilters saturatorToneFilters;
    float saturatorDrive = 1.0f;
    float saturatorMix = 0.0f;
    juce::dsp::Oversampling<float> oversampler { 2, 1, juce::dsp::Oversampling<float>::filterHalfBandPolyphaseIIR, true, false };
    juce::AudioBuffer<float> saturatorBuffer;
    // The one design of the saturator's pre-filter: the air shelf, or the tone high-pass
    // while air is at 1 % or below.
    SharedBiquad saturatorToneDesign;
    juce::AudioBuffer<float> stereoBuffer;
    juce::AudioBuffer<float> delayBuffer;
    int delayWritePosition = 0;
    RingFill delayFill;
    StereoFilters delayToneFilters;
    StereoFilters delayLowCutFilters;
    StereoFilters delayHighCutFilters;
    bool delayWasOn = false;
    juce::dsp::Reverb reverb;
    StereoFilters reverbLowCutFilters;
    StereoFilters reverbHighCutFilters;
    juce::AudioBuffer<float> preDelayBuffer;
    bool reverbWasOn = false;
    int preDelayWritePosition = 0;
    RingFill preDelayFill;
    float reverbWetFactor = 1.0f;
    juce::AudioBuffer<float> flangerBuffer;
    int flangerWritePosition = 0;
    float flangerPhase = 0.0f;
    RingFill flangerFill;
    bool flangerWasOn = false;
    juce::dsp::Limiter<float> limiter;
    AppliedSettings<2> limiterSettings;   // ceiling, release
    juce::AudioBuffer<float> limiterSideChain;

    // Delay and reverb sends (DelaySend.cpp, ReverbSend.cpp): one design per filter pair,
    // rewritten in place so the per-block settings updates never allocate.
    SharedBiquad delayLowCutDesign;
    SharedBiquad delayHighCutDesign;
    SharedBiquad delayToneDesign;
    SharedBiquad reverbLowCutDesign;
    SharedBiquad reverbHighCutDesign;

public:
    std::atomic<float> compGainReduction { 0.0f };
    std::atomic<float> comp2GainReduction { 0.0f };
    std::atomic<float> comp3GainReduction { 0.0f };
    std::atomic<float> deEsserGainReduction { 0.0f };
    std::array<std::atomic<float>, 4> dynEqGainReduction {};
    std::atomic<float> limiterGainReduction { 0.0f };
    std::atomic<float> inputPeak { 0.0f };
    std::atomic<float> outputPeak { 0.0f };
    std::atomic<float> phaseCorrelation { 1.0f };

    std::array<std::atomic<float>, kScopeSize> outputScope {};
    std::atomic<int> outputScopeWritePos { 0 };
    std::array<std::atomic<float>, kScopeSize> postEqScope {};
    std::atomic<int> postEqScopeWritePos { 0 };

private:
    juce::AudioBuffer<float> dryBuffer;
    juce::AudioBuffer<float> reverbWetBuffer;
    juce::AudioBuffer<float> delayWetBuffer;
    juce::AudioBuffer<float> delayEchoBuffer;
    juce::AudioBuffer<float> sendBuffer;
    double preparedSampleRate = 44100.0;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> smoothedInputGain;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> smoothedOutputGain;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> smoothedMix;
    float suggestedLowCut = 80.0f;
    float suggestedEq2Gain = -2.5f;
    float suggestedEq4Gain = 1.8f;
    float suggestedDeEsserFreq = 5800.0f;
    float suggestedAir = 1.5f;
    bool analysisPending = false;

    // The whole-sample latency reported to the host. The dry copy used by the mix, the
    // saturator's place in the chain while it does not run, and the bypassed path are
    // delayed by it, so every path lines up with the oversampled one.
    int reportedLatency = 0;
    LatencyDelay dryLatencyDelay;
    LatencyDelay saturatorLatencyDelay;
    LatencyDelay bypassLatencyDelay;
    int preparedBlockSize = 0;

    //==============================================================================
    // Block chain helpers (BlockProcessing.cpp)
    void applyGainRamp (juce::AudioBuffer<float>& buffer, juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>& ramp, float targetGain);
    void runSettingsUpdates();
    void runStages (juce::AudioBuffer<float>& buffer);
    void runSends (juce::AudioBuffer<float>& buffer);
    void mixDryAndWet (juce::AudioBuffer<float>& buffer);
    bool applyOutputSafety (juce::AudioBuffer<float>& buffer);

    // Puts every filter, envelope, line, the oversampler and the smoothing back at rest,
    // without allocating (Preparation.cpp).
    void resetChainState();

    // Module settings updates and stages, one file per module.
    void updateNoiseGate();
    void processNoiseGate (juce::AudioBuffer<float>& buffer);

    void updateBeauty();
    void updateEq();
    void processBeauty (juce::AudioBuffer<float>& buffer);
    void processEq (juce::AudioBuffer<float>& buffer);

    void updateDynamicEq();
    void updateDeEsser();
    void processDynamicEq (juce::AudioBuffer<float>& buffer);
    void processDeEsser (juce::AudioBuffer<float>& buffer);

    void updateSerialCompressor (StereoCompressors& pair, AppliedSettings<4>& applied,
                                 const juce::String& thresholdID, const juce::String& ratioID,
                                 const juce::String& attackID, const juce::String& releaseID);
    void updateCompressor();
    void updateCompressor2();
    void updateCompressor3();
    void updateParallelCompressor();
    void processCompressor (juce::AudioBuffer<float>& buffer);
    void processCompressor2 (juce::AudioBuffer<float>& buffer);
    void processCompressor3 (juce::AudioBuffer<float>& buffer);
    void processParallelCompressor (juce::AudioBuffer<float>& buffer);
    void processSerialCompressor (juce::AudioBuffer<float>& buffer, StereoCompressors& pair,
                                  const juce::String& makeupID, std::atomic<float>& gainReduction);

    void updateSaturator();
    void processSaturator (juce::AudioBuffer<float>& buffer);
    void saturateSection (juce::AudioBuffer<float>& buffer, int startSample, int numSamples);

    void processStereoWidth (juce::AudioBuffer<float>& buffer);
    void resetFlanger();
    void processFlanger (juce::AudioBuffer<float>& buffer);

    float getSyncedDelaySamples();
    void updateDelayFilters();
    void resetDelay();
    void processDelaySend (juce::AudioBuffer<float>& buffer);
    int delayReadIndex (int writePosition, float delaySamples, float& fraction) const noexcept;
    void runDelayLineBySample (int numLineChannels, int numSamples, float delaySamples, float feedback, float wetGain);
    void runDelayLineByBlock (int numLineChannels, int numSamples, float delaySamples, float feedback, float wetGain);

    void updateReverb();
    void updateReverbFilters();
    void resetReverb();
    void processReverbSend (juce::AudioBuffer<float>& buffer);

    void updateLimiter();
    void processLimiter (juce::AudioBuffer<float>& buffer);

    void analyzeVocal (const juce::AudioBuffer<float>& buffer);
    void applyAnalysisSuggestions();

    friend struct ProcessorTestAccess;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VeltoStudiosAudioProcessor)
};
