#include "EditorFixture.h"

#include <atomic>
#include <thread>

// A host opens and closes the window while audio runs and parameters change from the audio
// thread: the timer and the attachments' pending updates must never reach a closed editor.
TEST (EditorLifecycle, OpeningAndClosingWhileAudioRunsIsClean)
{
    ProcessorFixture f;
    f.prepare();

    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 };

    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, f.block);
        juce::MidiBuffer midi;

        for (int n = 0; running; ++n)
        {
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < f.block; ++i)
                    buffer.setSample (ch, i, 0.3f * (float) std::sin (0.05 * (n * f.block + i)));

            // Automation arriving on the audio thread, as from a host or the vocal analysis.
            f.processor->setParameterValue (ParamIDs::gateThreshold, (float) (n % 60) - 70.0f);
            f.processor->setSwitch (ParamIDs::delayOn, n % 2 == 0);
            f.processor->processBlock (buffer, midi);
            ++blocks;
            std::this_thread::sleep_for (std::chrono::milliseconds (2));
        }
    });

    for (int round = 0; round < 6; ++round)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (f.processor->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        EXPECT_EQ (f.processor->getActiveEditor(), editor.get());

        editor->setSize (round % 2 == 0 ? 885 : 1180, round % 2 == 0 ? 570 : 760);
        pumpMessages (round * 25 + 40);   // some rounds close just as the timer is due
        f.processor->editorBeingDeleted (editor.get());
        editor.reset();

        EXPECT_EQ (f.processor->getActiveEditor(), nullptr);
        pumpMessages (30);                // whatever was still queued for the closed editor
    }

    running = false;
    audio.join();
    EXPECT_GT (blocks.load(), 0);
}
