#include <benchmark/benchmark.h>

#include "SungVowel.h"
#include "editor/EditorPaintTestAccess.h"
#include "editor/RepaintRecorder.h"

// What the editor costs the message thread. At its largest size, page by page: a repaint of
// the whole window, and one timer tick with the repaint of the parts that move. At the design
// size, a tick as a window does it (the timer, then a paint of what the tick asked to be
// repainted), with the displays at rest and with a voice playing.
namespace
{
    using Access = EditorPaintTestAccess;
    using Editor = VeltoStudiosAudioProcessorEditor;
    constexpr double kRate = 48000.0;
    constexpr int kBlock = 512;

    struct EditorAtSize
    {
        EditorAtSize (int w, int h) : width (w), height (h)
        {
            processor.setRateAndBufferSizeDetails (kRate, kBlock);
            processor.prepareToPlay (kRate, kBlock);

            for (int block = 0; block < 16; ++block)
            {
                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < kBlock; ++i)
                        buffer.setSample (ch, i, 0.4f * (float) std::sin (0.13 * (block * kBlock + i)));
                processor.processBlock (buffer, midi);
            }

            editor = Access::createFor (processor);
            editor->setSize (width, height);
        }

        // One tick's worth of audio (33 ms) through the processor: silence or the voice.
        void play (bool voice)
        {
            for (int done = 0; done < (int) (0.033 * kRate); done += kBlock)
            {
                if (voice)
                    vowel.fill (buffer);
                else
                    buffer.clear();

                processor.processBlock (buffer, midi);
            }
        }

        juce::ScopedJuceInitialiser_GUI juceInitialiser;
        int width, height;
        VeltoStudiosAudioProcessor processor;
        std::unique_ptr<Editor> editor;
        juce::Image image { juce::Image::RGB, width, height, true };
        juce::AudioBuffer<float> buffer { 2, kBlock };
        juce::MidiBuffer midi;
        SungVowel vowel { kRate };
    };

    EditorAtSize& largest()
    {
        static EditorAtSize instance (2 * Editor::kDesignWidth, 2 * Editor::kDesignHeight);
        return instance;
    }

    void wholeWindowRepaint (benchmark::State& state)
    {
        auto& f = largest();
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
        auto& f = largest();
        const auto page = (int) state.range (0);
        Access::showPage (*f.editor, page);
        { juce::Graphics g (f.image); f.editor->paintEntireComponent (g, true); }

        const auto scale = (float) f.width / (float) Editor::kDesignWidth;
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

    //==============================================================================
    struct WindowAtDesignSize : EditorAtSize
    {
        WindowAtDesignSize() : EditorAtSize (Editor::kDesignWidth, Editor::kDesignHeight),
                               recorder (RepaintRecorder::installOn (*editor)) {}

        // The timer's tick, then the paint the window would do for what it asked to be repainted.
        void tickAndPaint()
        {
            recorder.clear();
            Access::tick (*editor);
            recorder.paintRequested (*editor, image);
        }

        RepaintRecorder& recorder;
    };

    WindowAtDesignSize& designSize()
    {
        static WindowAtDesignSize instance;
        return instance;
    }

    // Shows a page and lets the audio and the displays run for five seconds, long enough for
    // every decay to come to rest after silence.
    WindowAtDesignSize& settledOnPage (int page, bool voice)
    {
        auto& f = designSize();
        Access::showPage (*f.editor, page);

        for (int tick = 0; tick < 150; ++tick)
        {
            f.play (voice);
            f.tickAndPaint();
        }

        return f;
    }

    void tickAtRest (benchmark::State& state)
    {
        auto& f = settledOnPage ((int) state.range (0), false);

        for (auto _ : state)
            f.tickAndPaint();
    }

    void tickWithVoice (benchmark::State& state)
    {
        auto& f = settledOnPage ((int) state.range (0), true);

        for (auto _ : state)
        {
            state.PauseTiming();
            f.play (true);
            state.ResumeTiming();

            f.tickAndPaint();
        }
    }
}

BENCHMARK (wholeWindowRepaint)->DenseRange (0, 7)->Unit (benchmark::kMillisecond);
BENCHMARK (tickAndMovingRepaint)->DenseRange (0, 7)->Unit (benchmark::kMillisecond);
BENCHMARK (tickAtRest)->DenseRange (0, 7)->Unit (benchmark::kMicrosecond);
BENCHMARK (tickWithVoice)->DenseRange (0, 7)->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
