#include "VeltoStudiosAudioProcessorEditor.h"
#include "../engine/ParameterIDs.h"
#include "../engine/VeltoStudiosAudioProcessor.h"
#include "MeterSmoothing.h"
#include "SpectrumAnalyser.h"

static_assert (VeltoStudiosAudioProcessor::kScopeSnapshotSize == SpectrumAnalysis::kFftSize,
               "one scope snapshot fills one transform");

// The 33 ms tick: the engine's meter values become steady display values, the spectra the
// page shows are analysed, and the moving parts whose picture has changed are repainted.
void VeltoStudiosAudioProcessorEditor::timerCallback()
{
    using namespace MeterSmoothing;
    juce::ScopedNoDenormals noDenormals;   // the decays settle towards zero
    auto& engine = audioProcessor;

    smoothedInputPeak = smoothPeak (smoothedInputPeak, engine.inputPeak.load());
    smoothedOutputPeak = smoothPeak (smoothedOutputPeak, engine.outputPeak.load());
    smoothedCompGainReduction = smoothReduction (smoothedCompGainReduction, engine.compGainReduction.load());
    smoothedDeEsserGainReduction = smoothReduction (smoothedDeEsserGainReduction, engine.deEsserGainReduction.load());
    smoothedLimiterGainReduction = smoothReduction (smoothedLimiterGainReduction, engine.limiterGainReduction.load());

    for (size_t band = 0; band < 4; ++band)
    {
        dynEqDisplayFrequencies[band] = engine.getRawParameter (*ParamIDs::dynEqFreq[band]);

        smoothedDynEqGainReduction[band] = smoothReduction (smoothedDynEqGainReduction[band], engine.dynEqGainReduction[band].load());
    }

    smoothedPhaseCorrelation = smoothCorrelation (smoothedPhaseCorrelation, engine.phaseCorrelation.load());

    inputGaugeLevel = easeGauge (inputGaugeLevel, levelGaugeTarget (smoothedInputPeak));
    outputGaugeLevel = easeGauge (outputGaugeLevel, levelGaugeTarget (smoothedOutputPeak));
    compGaugeLevel = easeGauge (compGaugeLevel, compGaugeTarget (smoothedCompGainReduction));

    animationPhase = advancePhase (animationPhase, smoothedOutputPeak);

    analyseSpectra();
    repaintAnimatedAreas();
}

// Only the spectra the current page shows are worth two transforms a tick. A spectrum that
// is not shown starts again from silence, so it never reappears with a stale picture.
void VeltoStudiosAudioProcessorEditor::analyseSpectra()
{
    std::array<float, SpectrumAnalysis::kFftSize> snapshot;
    const auto rate = displaySampleRate();

    if (pageShowsOutputSpectrum (currentPage))
    {
        audioProcessor.copyOutputScope (snapshot.data());
        SpectrumAnalysis::analyse (snapshot.data(), outputSpectrumFft, spectrumWindow, rate, outputSpectrumBands);
    }
    else
    {
        std::fill (std::begin (outputSpectrumBands), std::end (outputSpectrumBands), 0.0f);
    }

    if (pageShowsPostEqSpectrum (currentPage))
    {
        audioProcessor.copyPostEqScope (snapshot.data());
        SpectrumAnalysis::analyse (snapshot.data(), postEqSpectrumFft, spectrumWindow, rate, postEqSpectrumBands);
    }
    else
    {
        std::fill (std::begin (postEqSpectrumBands), std::end (postEqSpectrumBands), 0.0f);
    }
}
