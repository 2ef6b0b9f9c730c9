#pragma once

#include "editor/VeltoStudiosAudioProcessorEditor.h"
#include "engine/VeltoStudiosAudioProcessor.h"

#include <memory>

// Reaches the editor's tick, page and display values, which only the timer and painting use.
struct EditorPaintTestAccess
{
    using Editor = VeltoStudiosAudioProcessorEditor;

    static std::unique_ptr<Editor> createFor (VeltoStudiosAudioProcessor& processor)
    {
        return std::unique_ptr<Editor> (dynamic_cast<Editor*> (processor.createEditor()));
    }

    static void tick (Editor& editor)                   { editor.timerCallback(); }
    static void showPage (Editor& editor, int page)     { editor.setPage (page); }
    static double displaySampleRate (const Editor& e)   { return e.displaySampleRate(); }
    static const float* outputBands (const Editor& e)   { return e.outputSpectrumBands; }
    static const float* postEqBands (const Editor& e)   { return e.postEqSpectrumBands; }

    struct DisplayValues
    {
        float inputPeak, outputPeak, compReduction, deEsserReduction, limiterReduction, correlation;
        float inputGauge, outputGauge, compGauge, phase, dynEqReduction0, dynEqFrequency0;
    };

    static DisplayValues displayValues (const Editor& e)
    {
        return { e.smoothedInputPeak, e.smoothedOutputPeak, e.smoothedCompGainReduction, e.smoothedDeEsserGainReduction,
                 e.smoothedLimiterGainReduction, e.smoothedPhaseCorrelation, e.inputGaugeLevel, e.outputGaugeLevel,
                 e.compGaugeLevel, e.animationPhase, e.smoothedDynEqGainReduction[0], e.dynEqDisplayFrequencies[0] };
    }

    // The design areas of a page's moving parts.
    static std::vector<juce::Rectangle<float>> animatedAreas (int page)
    {
        std::vector<juce::Rectangle<float>> areas;
        const auto moving = Editor::movingAreas (page);
        for (int i = 0; i < moving.count; ++i)
            areas.push_back (moving.items[(size_t) i].area);
        return areas;
    }

    // What a tick hands to repaint for a moving part of the page shown (empty if the page has none).
    using Part = Editor::MovingPart;

    static juce::Rectangle<int> repaintAreaOf (const Editor& editor, Part part)
    {
        const auto moving = Editor::movingAreas (editor.currentPage);
        for (int i = 0; i < moving.count; ++i)
            if (moving.items[(size_t) i].part == part)
                return editor.windowPixelsOf (moving.items[(size_t) i].area);
        return {};
    }

    // The painted window without its child controls.
    static juce::Image paintAt (Editor& editor, int width, int height, int page)
    {
        editor.setSize (width, height);
        showPage (editor, page);
        juce::Image image (juce::Image::RGB, width, height, true);
        juce::Graphics g (image);
        editor.paint (g);
        return image;
    }
};
