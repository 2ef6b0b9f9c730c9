#include <benchmark/benchmark.h>

#include "editor/EditorPaintTestAccess.h"

// What the editor costs the message thread at its largest size, page by page: a repaint of
// the whole window, and one timer tick with the repaint of the parts that move.
namespace
{
    using Access = EditorPaintTestAccess;
    constexpr int kWidth = 2360, kHeight = 1520;

    struct EditorAtLargestSize
    {
        EditorAtLargestSize()
        {
            processor.setRateAndBufferSizeDetails (48000.0, 512);
            processor.prepareToPlay (48000.0, 512);

            juce::AudioBuffer<float> voice (2, 512);
            juce::MidiBuffer midi;
            for (int block = 0; block < 16; ++block)
            {
                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < 512; ++i)
                        voice.setSample (ch, i, 0.4f * (float) std::sin (0.13 * (block * 512 + i)));
                processor.processBlock (voice, midi);
            }

            editor = Access::createFor (processor);
            editor->setSize (kWidth, kHeight);
        }

        juce::ScopedJuceInitialiser_GUI juceInitialiser;
        VeltoStudiosAudioProcessor processor;
        std::unique_ptr<VeltoStudiosAudioProcessorEditor> editor;
        juce::Image image { juce::Image::RGB, kWidth, kHeight, true };
    };

    EditorAtLargestSize& fixture()
    {
        static EditorAtLargestSize instance;
        return instance;
    }

    void wholeWindowRepaint (benchmark::State& state)
    {
        auto& f = fixture();
        Access::showPage (*f.editor, (int) state.range (0));
        { juce::Graphics g (f.image); f.editor->paintEntireComponent (g, true); } // the page's first paint

        for (auto _ : state)
        {
            juce::Graphics g (f.image);
            f.editor->paintEntireComponent (g, true);
        }
    }

    void tickAndMovingRepaint (benchmark::State& state)
    {
        auto& f = fixture();
        const auto page = (int) state.range (0);
        Access::showPage (*f.editor, page);
        { juce::Graphics g (f.image); f.editor->paintEntireComponent (g, true); }

        const auto scale = (float) kWidth / (float) VeltoStudiosAudioProcessorEditor::kDesignWidth;
        juce::RectangleList<int> moving;
        for (const auto& area : Access::animatedAreas (page))
            moving.add ((area * scale).getSmallestIntegerContainer().expanded (1));

        for (auto _ : state)
        {
            Access::tick (*f.editor);
            juce::Graphics g (f.image);
            g.reduceClipRegion (moving);
            f.editor->paintEntireComponent (g, true);
        }
    }
}

BENCHMARK (wholeWindowRepaint)->DenseRange (0, 7)->Unit (benchmark::kMillisecond);
BENCHMARK (tickAndMovingRepaint)->DenseRange (0, 7)->Unit (benchmark::kMillisecond);

BENCHMARK_MAIN();
