/*
 * Writes a PNG of each of the plugin editor's pages into a folder, printing each written path. A
 * background thread feeds a sung vowel into the processor at about real-time pace so meters and
 * spectra show live data. Meanwhile main builds the editor at the design size or a given size and
 * runs the message loop. PageSnapshots presses each page tab in turn, waits for the editor to
 * repaint, captures it and moves on, then stops the loop after the last page. The exit code is 0
 * only if no write failed.
 */
#include "engine/VeltoStudiosAudioProcessor.h"
#include "editor/VeltoStudiosAudioProcessorEditor.h"
#include "SungVowel.h"

#include <juce_audio_utils/juce_audio_utils.h>

#include <cmath>
#include <iostream>

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;

    // Feeds the processor a sung vowel in real time, as a host would, so that the meters
    // and spectra have something to show.
    class TestVoice : public juce::Thread
    {
    public:
        explicit TestVoice (VeltoStudiosAudioProcessor& p) : juce::Thread ("test voice"), processor (p) {}
        ~TestVoice() override { stopThread (2000); }

        void run() override
        {
            juce::AudioBuffer<float> buffer (2, blockSize);
            juce::MidiBuffer midi;
            SungVowel vowel (sampleRate);
            // 1000 * 512 / 48000 is about 10.67, truncated to 10 ms, so blocks arrive slightly
            // faster than real time.
            const auto blockMs = (int) (1000.0 * blockSize / sampleRate);

            while (! threadShouldExit())
            {
                vowel.fill (buffer);
                processor.processBlock (buffer, midi);
                wait (blockMs);
            }
        }

    private:
        VeltoStudiosAudioProcessor& processor;
    };

    // Shows each page in turn through its tab, lets the editor's timer run, then writes it.
    class PageSnapshots : private juce::Timer
    {
    public:
        PageSnapshots (juce::AudioProcessorEditor& e, juce::File folder) : editor (e), outputFolder (std::move (folder))
        {
            // Only direct TextButton children in the page radio group count as tabs, and page
            // numbers follow child order.
            for (auto* child : editor.getChildren())
                if (auto* tab = dynamic_cast<juce::TextButton*> (child))
                    if (tab->getRadioGroupId() == VeltoStudiosAudioProcessorEditor::kPageRadioGroupId)
                        tabs.push_back (tab);

            // With no tabs found, this goes straight to stopping the dispatch loop.
            showNextPage();
        }

        bool succeeded = true;

    private:
        void showNextPage()
        {
            if (page >= (int) tabs.size())
            {
                juce::MessageManager::getInstance()->stopDispatchLoop();
                return;
            }

            // Sending a notification lets the tab's listeners switch pages as they would for a
            // user click.
            tabs[(size_t) page]->setToggleState (true, juce::sendNotification);
            // 600 ms lets the editor's timers tick several times with live audio before capture.
            startTimer (600);
        }

        void timerCallback() override
        {
            // The timer is restarted by showNextPage, so each page is captured once.
            stopTimer();

            const auto image = editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
            // A tab reading "Input" on page 0 gives page-0-input.png.
            const auto file = outputFolder.getChildFile (juce::String::formatted ("page-%d-", page)
                                                         + tabs[(size_t) page]->getButtonText().toLowerCase() + ".png");
            // FileOutputStream appends to an existing file, so the old snapshot is removed first.
            file.deleteFile();
            juce::FileOutputStream stream (file);
            juce::PNGImageFormat png;

            if (stream.openedOk() && png.writeImageToStream (image, stream))
                std::cout << file.getFullPathName() << "\n";
            else
                succeeded = false;

            ++page;
            showNextPage();
        }

        juce::AudioProcessorEditor& editor;
        juce::File outputFolder;
        std::vector<juce::TextButton*> tabs;
        int page = 0;
    };
}

// Usage: VeltoPageSnapshots [folder [width height]]
int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juceInitialiser;

    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argc > 1 ? argv[1] : "snapshots");
    // The size is overridden only when both width and height are given.
    const auto width = argc > 3 ? std::atoi (argv[2]) : VeltoStudiosAudioProcessorEditor::kDesignWidth;
    const auto height = argc > 3 ? std::atoi (argv[3]) : VeltoStudiosAudioProcessorEditor::kDesignHeight;

    if (! folder.createDirectory())
    {
        std::cerr << "cannot create " << folder.getFullPathName() << "\n";
        return 1;
    }

    VeltoStudiosAudioProcessor processor;
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);

    bool succeeded = false;
    {
        TestVoice voice (processor);
        voice.startThread();

        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
        editor->setSize (width, height);

        PageSnapshots snapshots (*editor, folder);
        juce::MessageManager::getInstance()->runDispatchLoop();
        succeeded = snapshots.succeeded;
        // The processor keeps a pointer to its editor, so it is told before the unique_ptr
        // destroys it.
        processor.editorBeingDeleted (editor.get());

        // Audio processing stops before releaseResources runs below.
        voice.stopThread (2000);
    }

    processor.releaseResources();
    return succeeded ? 0 : 1;
}
