#include "VeltoStudiosAudioProcessorEditor.h"
#include "../engine/VeltoStudiosAudioProcessor.h"

// The preset browser: factory presets as items 1 to 100, the user's presets from item 1000
// under "MIS PRESETS". The list always shows what was loaded; a user preset is found by the
// name the list shows, never by its place in a list that may have changed since.

namespace
{
    constexpr int kFirstUserPresetId = 1000;

    bool isUserPresetId (int id) noexcept      { return id >= kFirstUserPresetId; }
    bool isFactoryPresetId (int id) noexcept   { return id >= 1 && id < kFirstUserPresetId; }
}

// The preset dialogs wear the editor's look: they are windows of their own and would
// otherwise fall back to the framework's.
std::unique_ptr<juce::AlertWindow> VeltoStudiosAudioProcessorEditor::createPresetDialog (const juce::String& title, const juce::String& message)
{
    auto window = std::make_unique<juce::AlertWindow> (title, message, juce::MessageBoxIconType::NoIcon);
    window->setLookAndFeel (&editorLookAndFeel);
    return window;
}

void VeltoStudiosAudioProcessorEditor::refreshPresetList()
{
    const auto selectedId = presetComboBox.getSelectedId();
    const auto selectedUserName = selectedUserPresetName();

    presetComboBox.clear (juce::dontSendNotification);

    const auto& factoryNames = VeltoStudiosAudioProcessor::getFactoryPresetNames();

    for (int i = 0; i < juce::jmin (factoryNames.size(), VeltoStudiosAudioProcessor::kNumFactoryPresets); ++i)
        presetComboBox.addItem (factoryNames[i], i + 1);

    const auto userNames = audioProcessor.getUserPresetNames();

    if (! userNames.isEmpty())
    {
        presetComboBox.addSeparator();
        presetComboBox.addSectionHeading ("MIS PRESETS");

        for (int i = 0; i < userNames.size(); ++i)
            presetComboBox.addItem (userNames[i], kFirstUserPresetId + i);
    }

    // User items move when presets are added or removed, so the loaded one is found again
    // by its name; without it nothing is selected. Nothing is loaded by a rebuild.
    auto idToSelect = isFactoryPresetId (selectedId) ? selectedId : 0;

    if (selectedUserName.isNotEmpty())
        if (const auto index = userNames.indexOf (selectedUserName); index >= 0)
            idToSelect = kFirstUserPresetId + index;

    presetComboBox.setSelectedId (presetComboBox.indexOfItemId (idToSelect) >= 0 ? idToSelect : 0, juce::dontSendNotification);
}

juce::String VeltoStudiosAudioProcessorEditor::selectedUserPresetName() const
{
    const auto id = presetComboBox.getSelectedId();
    return isUserPresetId (id) ? presetComboBox.getItemText (presetComboBox.indexOfItemId (id)) : juce::String();
}

void VeltoStudiosAudioProcessorEditor::onPresetSelected()
{
    const auto id = presetComboBox.getSelectedId();

    if (isFactoryPresetId (id))
    {
        audioProcessor.applyFactoryPreset (id - 1);
        presetDescriptionLabel.setText (VeltoStudiosAudioProcessor::getFactoryPresetDescription (id - 1), juce::dontSendNotification);
        return;
    }

    const auto name = selectedUserPresetName();

    // A preset whose file went away since the list was built is left alone.
    if (name.isEmpty() || ! audioProcessor.getUserPresetNames().contains (name))
        return;

    if (audioProcessor.loadUserPreset (name))
    {
        presetDescriptionLabel.setText ("PRESET PROPIO: " + name, juce::dontSendNotification);
        return;
    }

    // The settings did not change, so the list must not claim the preset is loaded.
    presetComboBox.setSelectedId (0, juce::dontSendNotification);
    showPresetProblem ("NO SE PUDO CARGAR", name);
}

void VeltoStudiosAudioProcessorEditor::showSavePresetDialog()
{
    auto window = createPresetDialog ("GUARDAR PRESET", "Nombre para tu preset:");
    window->addTextEditor ("name", {}, {}, false);
    window->addButton ("Guardar", 1, juce::KeyPress (juce::KeyPress::returnKey));
    window->addButton ("Cancelar", 0, juce::KeyPress (juce::KeyPress::escapeKey));

    // The user types the name at once: the field, above the buttons in the same focus
    // order, is the one the dialog gives the keyboard focus to when it opens (or when the
    // window manager activates it later).
    window->getTextEditor ("name")->setExplicitFocusOrder (1);

    presetDialog.show (std::move (window), [editor = juce::Component::SafePointer (this)] (int result, juce::AlertWindow& dialog)
    {
        if (editor != nullptr)
            editor->savePresetFromDialog (result, dialog.getTextEditorContents ("name"));
    });
}

void VeltoStudiosAudioProcessorEditor::savePresetFromDialog (int result, const juce::String& typedName)
{
    const auto name = typedName.trim();

    if (result != 1 || name.isEmpty())
        return;

    if (audioProcessor.userPresetExists (name))
        confirmReplacingUserPreset (name);
    else
        saveUserPresetNamed (name);
}

// Saving under a name that is taken would overwrite that preset: ask first.
void VeltoStudiosAudioProcessorEditor::confirmReplacingUserPreset (const juce::String& presetName)
{
    auto window = createPresetDialog ("REEMPLAZAR PRESET", replacePresetQuestion (presetName));
    window->addButton ("Reemplazar", 1, juce::KeyPress (juce::KeyPress::returnKey));
    window->addButton ("Cancelar", 0, juce::KeyPress (juce::KeyPress::escapeKey));

    presetDialog.show (std::move (window), [editor = juce::Component::SafePointer (this), presetName] (int result, juce::AlertWindow&)
    {
        if (editor != nullptr && result == 1)
            editor->saveUserPresetNamed (presetName);
    });
}

juce::String VeltoStudiosAudioProcessorEditor::replacePresetQuestion (const juce::String& presetName)
{
    // The source stays ASCII: the opening question mark is written as its UTF-8 bytes.
    return "Ya existe un preset llamado \"" + presetName + "\". " + juce::String (juce::CharPointer_UTF8 ("\xc2\xbf" "Reemplazarlo?"));
}

void VeltoStudiosAudioProcessorEditor::saveUserPresetNamed (const juce::String& presetName)
{
    if (audioProcessor.saveUserPreset (presetName))
        refreshPresetList();
    else
        showPresetProblem ("NO SE PUDO GUARDAR", presetName);
}

void VeltoStudiosAudioProcessorEditor::deleteSelectedUserPreset()
{
    const auto name = selectedUserPresetName();

    if (name.isEmpty() || ! audioProcessor.getUserPresetNames().contains (name))
        return;

    const auto deleted = audioProcessor.deleteUserPreset (name);
    refreshPresetList();

    if (deleted)
    {
        // The file is gone, so the header no longer names it.
        presetComboBox.setSelectedId (0, juce::dontSendNotification);
        presetDescriptionLabel.setText (kChainDescription, juce::dontSendNotification);
    }
    else
    {
        showPresetProblem ("NO SE PUDO BORRAR", name);
    }
}

void VeltoStudiosAudioProcessorEditor::showPresetProblem (const juce::String& what, const juce::String& presetName)
{
    presetDescriptionLabel.setText (what + ": " + presetName, juce::dontSendNotification);
}

void VeltoStudiosAudioProcessorEditor::delayVoiceButtonClicked (int voiceIndex)  { audioProcessor.applyDelayVoicePreset (voiceIndex); }
void VeltoStudiosAudioProcessorEditor::reverbVoiceButtonClicked (int voiceIndex) { audioProcessor.applyReverbVoicePreset (voiceIndex); }
