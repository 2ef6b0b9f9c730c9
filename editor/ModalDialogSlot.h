#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// Holds the one asynchronous dialog an owner may have open. The dialog lives no longer than
// its slot: when the owner goes (a host closing the plug-in window), the slot deletes the
// dialog, and the dialog's completion then finds it gone and does nothing.
class ModalDialogSlot
{
public:
    using OnClose = std::function<void (int result, juce::AlertWindow&)>;

    ModalDialogSlot() = default;
    ~ModalDialogSlot()   { dismiss(); }

    // Shows the window modally and returns at once. onClose runs with the result of the
    // button that closed it, while the window still exists; the framework deletes the
    // window afterwards. A dialog already open is dismissed first.
    void show (std::unique_ptr<juce::AlertWindow> window, OnClose onClose)
    {
        dismiss();
        dialog = window.get();

        juce::Component::SafePointer<juce::AlertWindow> safeWindow (window.get());
        window.release()->enterModalState (true, juce::ModalCallbackFunction::create ([safeWindow, onClose] (int result)
        {
            if (auto* w = safeWindow.getComponent())
                onClose (result, *w);
        }), true);
    }

    // Closes an open dialog without its completion doing anything.
    void dismiss()
    {
        if (auto* w = dialog.getComponent())
            delete w;
    }

    juce::AlertWindow* get() const noexcept   { return dialog.getComponent(); }

private:
    juce::Component::SafePointer<juce::AlertWindow> dialog;

    JUCE_DECLARE_NON_COPYABLE (ModalDialogSlot)
};
