#pragma once

#include "ProcessorFixture.h"
#include "editor/VeltoStudiosAudioProcessorEditor.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
namespace juce { bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages); }
#endif

// Runs the message loop for a while, so that timers and asynchronous updates happen as in
// a host. (The loop's own runner can run only once per program, so tests step it by hand.)
inline void pumpMessages (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

    while (juce::Time::getMillisecondCounter() < end)
    {
       #if JUCE_LINUX
        if (! juce::dispatchNextMessageOnSystemQueue (true))
       #endif
            juce::Thread::sleep (1);
    }
}

// Reaches the editor's private controls and page state for tests.
struct EditorTestAccess
{
    using Editor = VeltoStudiosAudioProcessorEditor;

    static int currentPage (Editor& e)                       { return e.currentPage; }
    static void setPage (Editor& e, int page)                { e.setPage (page); }
    static juce::TextButton& pageButton (Editor& e, int n)   { return e.pageButtons[(size_t) n]; }
    static juce::TextButton& delayVoiceButton (Editor& e, int n)  { return e.delayVoiceButtons[(size_t) n]; }
    static juce::TextButton& reverbVoiceButton (Editor& e, int n) { return e.reverbVoiceButtons[(size_t) n]; }

    // The control bound to a parameter, found through the editor's own tables.
    static juce::Component* controlFor (Editor& e, const juce::String& parameterID)
    {
        if (parameterID == ParamIDs::delaySync)
            return &e.delaySyncBox;

        for (auto& row : e.knobRows())
            if (*row.parameterID == parameterID)
                return row.knob;

        for (auto& row : e.switchRows())
            if (*row.parameterID == parameterID)
                return row.button;

        return nullptr;
    }

    static std::vector<juce::Component*> headerControls (Editor& e)
    {
        std::vector<juce::Component*> controls { &e.presetTitleLabel, &e.presetComboBox, &e.presetDescriptionLabel,
                                                 &e.savePresetButton, &e.deletePresetButton, &e.analyzeVocalButton };
        for (auto& tab : e.pageButtons)
            controls.push_back (&tab);
        return controls;
    }

    static juce::Rectangle<int> scaledBounds (Editor& e, int x, int y, int w, int h) { return e.scaledBounds (x, y, w, h); }
};

// A prepared processor with its editor, as a host would create it.
struct EditorFixture : ProcessorFixture
{
    EditorFixture()
    {
        prepare();
        editor.reset (dynamic_cast<VeltoStudiosAudioProcessorEditor*> (processor->createEditorIfNeeded()));
    }

    // Closes the window as a host's wrapper does: the processor is told first.
    ~EditorFixture()
    {
        if (editor != nullptr)
            processor->editorBeingDeleted (editor.get());

        editor.reset();
    }

    std::unique_ptr<VeltoStudiosAudioProcessorEditor> editor;
};
