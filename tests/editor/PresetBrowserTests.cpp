/*
 * Drives the editor's preset list, its SAVE and DEL buttons and their modal dialogs against a real
 * processor, then checks what the engine stores and what the list and description show. Each test
 * gets a fixture that empties the user preset folder before and after it, so saved presets never
 * carry over between tests. Factory items take ids 1 to 100 and user presets take ids from 1000 in
 * name order, and the helpers and tests rely on that numbering. Dialogs are reached through the
 * test access class and answered by button text, and messages are pumped after steps that finish
 * later.
 */
#include "DisplaysTestAccess.h"

using Access = EditorDisplaysTestAccess;

namespace
{
    // A processor with its editor over an empty user preset folder (HOME is a scratch folder).
    struct PresetBrowser : ::testing::Test
    {
        PresetBrowser()
        {
            // Runs before the fixture is built, since the editor and its dialogs open real windows
            // here.
            allowDesktopWindowsWithoutWindowManager();
            // A temporary processor is built only to find the user preset folder, so each test
            // starts with an empty user list.
            VeltoStudiosAudioProcessor().getUserPresetsFolder().deleteRecursively();
            fx = std::make_unique<EditorFixture>();
        }

        ~PresetBrowser() override
        {
            // The editor and processor are destroyed first, and the pump lets deferred window and
            // dialog teardown run before the folder is wiped for the next test.
            fx.reset();
            pumpMessages (30);
            VeltoStudiosAudioProcessor().getUserPresetsFolder().deleteRecursively();
        }

        VeltoStudiosAudioProcessor& engine()   { return *fx->processor; }
        VeltoStudiosAudioProcessorEditor& editor()   { return *fx->editor; }
        juce::ComboBox& list()   { return Access::presetList (editor()); }

        // Saves the current settings under a name with one parameter set first.
        void savePreset (const juce::String& name, float compThreshold)
        {
            // Each saved preset gets a distinct threshold that later loads can be checked against.
            // An ASSERT failure inside this void helper ends only the helper, not the calling
            // test.
            fx->set (ParamIDs::compThreshold, compThreshold);
            ASSERT_TRUE (engine().saveUserPreset (name));
        }

        std::vector<std::pair<int, juce::String>> userItems()
        {
            std::vector<std::pair<int, juce::String>> items;

            // Only ids of 1000 or more are kept, which are the user presets, as id and text pairs
            // in list order.
            for (int i = 0; i < list().getNumItems(); ++i)
                if (list().getItemId (i) >= 1000)
                    items.emplace_back (list().getItemId (i), list().getItemText (i));

            return items;
        }

        // The selection is made synchronously, so the change handler has applied the preset by the
        // time this returns and parameters can be checked at once.
        void choose (int id)   { list().setSelectedId (id, juce::sendNotificationSync); }

        // SAVE, type a name, press a button of the dialog.
        void saveThroughDialog (const juce::String& name, const juce::String& button = "Guardar")
        {
            // Calls the SAVE handler directly, which opens the name dialog modally. The dialog is
            // then fetched through the test access.
            Access::saveButton (editor()).onClick();
            auto* dialog = Access::openDialog (editor());
            ASSERT_NE (dialog, nullptr);
            EXPECT_EQ (dialog->getName(), "GUARDAR PRESET");
            // The text goes in exactly as given, spaces included, so the editor's own trimming and
            // cleaning are what the tests exercise.
            dialog->getTextEditor ("name")->setText (name);
            // The default button is the confirm button, Guardar. Pass Cancelar to dismiss the
            // dialog instead.
            clickDialogButton (*dialog, button);
        }

        float compThreshold()   { return engine().getRawParameter (ParamIDs::compThreshold); }

        std::unique_ptr<EditorFixture> fx;
    };
}

TEST_F (PresetBrowser, FactoryItemsFirstThenUserPresetsFromId1000InNameOrder)
{
    // With an empty folder there are 100 factory items, ids 1 to 100, the first showing the first
    // factory name, and no user items.
    ASSERT_EQ (list().getNumItems(), 100);
    EXPECT_EQ (list().getItemId (0), 1);
    EXPECT_EQ (list().getItemId (99), 100);
    EXPECT_EQ (list().getItemText (0), VeltoStudiosAudioProcessor::getFactoryPresetNames()[0]);
    EXPECT_TRUE (userItems().empty());

    savePreset ("b", -10.0f);
    savePreset ("A", -11.0f);
    savePreset ("c", -12.0f);
    // Rebuilds the list from the engine's presets before it is read.
    Access::refreshPresetList (editor());

    using Items = std::vector<std::pair<int, juce::String>>;
    // The order ignores case. Saved as b, A, c, the presets take ids 1000, 1001 and 1002 as A, b,
    // c.
    EXPECT_EQ (userItems(), (Items { { 1000, "A" }, { 1001, "b" }, { 1002, "c" } }));
    EXPECT_EQ (list().getNumItems(), 103);
}

TEST_F (PresetBrowser, ChoosingAFactoryItemAppliesItAndShowsItsDescription)
{
    // A second processor with factory index 4 applied is the reference. List id 5 is that preset,
    // because ids run one above the factory index.
    VeltoStudiosAudioProcessor reference;
    reference.applyFactoryPreset (4);

    choose (5);

    for (auto* parameter : engine().getParameters())
    {
        // Every parameter is compared by its id. The cast assumes each parameter of the processor
        // carries one.
        const auto id = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter)->paramID;
        EXPECT_EQ (engine().getRawParameter (id), reference.getRawParameter (id)) << id;
    }

    EXPECT_EQ (Access::description (editor()), VeltoStudiosAudioProcessor::getFactoryPresetDescription (4));
}

// The list keeps showing the preset that was loaded when a save shifts the user items.
TEST_F (PresetBrowser, SavingThroughTheDialogKeepsTheLoadedPresetSelected)
{
    savePreset ("m", -20.0f);
    savePreset ("z", -30.0f);
    Access::refreshPresetList (editor());

    // m and z take ids 1000 and 1001, so id 1001 loads z with its threshold of -30.
    choose (1001);
    ASSERT_EQ (list().getText(), "z");
    EXPECT_EQ (compThreshold(), -30.0f);
    EXPECT_EQ (Access::description (editor()), "PRESET PROPIO: z");

    // The name is trimmed to a, which sorts before m and z and moves z from id 1001 to 1002. The
    // selection must follow z, not keep the old id.
    saveThroughDialog ("  a  ");

    EXPECT_EQ (Access::openDialog (editor()), nullptr);
    EXPECT_EQ (engine().getUserPresetNames(), juce::StringArray ({ "a", "m", "z" }));
    EXPECT_EQ (list().getSelectedId(), 1002);
    EXPECT_EQ (list().getText(), "z");
    EXPECT_EQ (Access::description (editor()), "PRESET PROPIO: z");
}

// The user types the name at once: the field has the keyboard focus when the dialog opens,
// and Return saves under what was typed.
TEST_F (PresetBrowser, TypingANameAndReturnSavesUnderIt)
{
    Access::saveButton (editor()).onClick();
    auto* dialog = Access::openDialog (editor());
    ASSERT_NE (dialog, nullptr);
    // Lets the dialog's window appear and settle its focus before the focus is checked.
    pumpMessages (30);

    auto* field = dialog->getTextEditor ("name");
    ASSERT_NE (field, nullptr);
    EXPECT_TRUE (field->hasKeyboardFocus (false));

    auto* window = dialog->getPeer();
    ASSERT_NE (window, nullptr);

    // Each character is sent to the dialog's window rather than to the field. The typed name only
    // arrives if the field really holds the focus.
    for (auto character : juce::String ("Mi Voz"))
        window->handleKeyPress (juce::KeyPress ((int) character, {}, character));

    // Return confirms the dialog, and the pump lets the save and the dialog's closing complete.
    window->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));
    pumpMessages (30);

    EXPECT_EQ (Access::openDialog (editor()), nullptr);
    EXPECT_EQ (engine().getUserPresetNames(), juce::StringArray ({ "Mi Voz" }));
}

// Both dialogs wear the editor's look and colours.
TEST_F (PresetBrowser, DialogsTakeTheEditorsLook)
{
    savePreset ("Voz", -20.0f);
    Access::refreshPresetList (editor());

    Access::saveButton (editor()).onClick();
    auto* dialog = Access::openDialog (editor());
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (&dialog->getLookAndFeel(), &editor().getLookAndFeel());
    // The dialog background and the name field must show these exact ARGB values.
    EXPECT_EQ (dialog->findColour (juce::AlertWindow::backgroundColourId).getARGB(), 0xff0c0a1au);
    EXPECT_EQ (dialog->getTextEditor ("name")->findColour (juce::TextEditor::backgroundColourId).getARGB(), 0xff06040eu);

    dialog->getTextEditor ("name")->setText ("Voz");
    // Voz is already taken, so confirming opens the replace question, which is then cancelled.
    clickDialogButton (*dialog, "Guardar");
    auto* question = Access::openDialog (editor());
    ASSERT_NE (question, nullptr);
    EXPECT_EQ (&question->getLookAndFeel(), &editor().getLookAndFeel());
    clickDialogButton (*question, "Cancelar");
}

// The question opens with its inverted mark: U+00BF, not two stray bytes.
TEST_F (PresetBrowser, ReplaceQuestionOpensWithItsMark)
{
    // The tail Reemplazarlo? is 13 characters long, so index length minus 14 is the character just
    // before it, and it must be the single character 0xBF.
    const auto question = Access::replaceQuestion ("Voz");
    EXPECT_TRUE (question.endsWith ("Reemplazarlo?"));
    EXPECT_EQ (question[question.length() - 14], (juce::juce_wchar) 0xbf);
}

TEST_F (PresetBrowser, CancellingTheDialogSavesNothing)
{
    // One dialog is cancelled and one is confirmed with only spaces. Neither saves a preset, and
    // neither leaves a dialog open.
    saveThroughDialog ("nuevo", "Cancelar");
    saveThroughDialog ("   ");

    EXPECT_TRUE (engine().getUserPresetNames().isEmpty());
    EXPECT_EQ (Access::openDialog (editor()), nullptr);
}

// A name that is taken is replaced only after the user agrees.
TEST_F (PresetBrowser, SavingUnderATakenNameAsksBeforeReplacing)
{
    savePreset ("Voz", -20.0f);
    Access::refreshPresetList (editor());
    fx->set (ParamIDs::compThreshold, -35.0f);

    // Reads what the stored Voz holds: it zeroes the threshold, loads Voz and reads the value. It
    // then restores -35 so that the next save through the dialog stores -35.
    const auto storedThreshold = [this]
    {
        fx->set (ParamIDs::compThreshold, 0.0f);
        engine().loadUserPreset ("Voz");
        const auto value = compThreshold();
        fx->set (ParamIDs::compThreshold, -35.0f);
        return value;
    };

    saveThroughDialog ("Voz");
    auto* question = Access::openDialog (editor());
    ASSERT_NE (question, nullptr);
    EXPECT_EQ (question->getName(), "REEMPLAZAR PRESET");
    clickDialogButton (*question, "Cancelar");
    // Cancelling the question leaves the stored -20 untouched.
    EXPECT_EQ (storedThreshold(), -20.0f);

    // The name is cleaned as the engine saves it: this one would replace "Voz" too.
    saveThroughDialog ("Voz?");
    question = Access::openDialog (editor());
    ASSERT_NE (question, nullptr);
    // Agreeing overwrites Voz with -35, and no second preset appears.
    clickDialogButton (*question, "Reemplazar");
    EXPECT_EQ (storedThreshold(), -35.0f);
    EXPECT_EQ (engine().getUserPresetNames(), juce::StringArray ({ "Voz" }));
}

// DEL deletes the preset the list shows and then shows none.
TEST_F (PresetBrowser, DeleteRemovesOnlyTheShownPresetAndSelectsNothing)
{
    savePreset ("a", -10.0f);
    savePreset ("b", -11.0f);
    savePreset ("c", -12.0f);
    Access::refreshPresetList (editor());

    // Id 1001 is b, the middle one of a, b and c.
    choose (1001);
    ASSERT_EQ (Access::description (editor()), "PRESET PROPIO: b");
    Access::deleteButton (editor()).onClick();

    EXPECT_EQ (engine().getUserPresetNames(), juce::StringArray ({ "a", "c" }));
    EXPECT_EQ (list().getSelectedId(), 0);
    // With nothing selected, the description falls back to the editor's chain description.
    EXPECT_EQ (Access::description (editor()), VeltoStudiosAudioProcessorEditor::kChainDescription);   // names no preset

    // Again: nothing is selected, so nothing more goes.
    Access::deleteButton (editor()).onClick();
    // A second press with no selection deletes nothing.
    EXPECT_EQ (engine().getUserPresetNames(), juce::StringArray ({ "a", "c" }));

    // A factory item is never deleted.
    choose (3);
    // With factory id 3 selected, DEL leaves both the user presets and the selection as they are.
    Access::deleteButton (editor()).onClick();
    EXPECT_EQ (engine().getUserPresetNames(), juce::StringArray ({ "a", "c" }));
    EXPECT_EQ (list().getSelectedId(), 3);
}

// A preset that cannot be loaded or saved says so and is not shown as loaded.
TEST_F (PresetBrowser, FailuresAreShownAndNotReportedAsSuccess)
{
    savePreset ("roto", -10.0f);
    // Overwrites the saved file with text that is not a preset, so loading roto must fail.
    engine().getUserPresetsFolder().getChildFile ("roto.veltopreset").replaceWithText ("not a preset");
    Access::refreshPresetList (editor());
    fx->set (ParamIDs::compThreshold, -25.0f);

    // Id 1000 is roto. The failed load keeps the threshold at -25, reports the failure and clears
    // the selection.
    choose (1000);
    EXPECT_EQ (compThreshold(), -25.0f);
    EXPECT_EQ (Access::description (editor()), "NO SE PUDO CARGAR: roto");
    EXPECT_EQ (list().getSelectedId(), 0);

    saveThroughDialog ("???");
    EXPECT_EQ (Access::description (editor()), "NO SE PUDO GUARDAR: ???");
    EXPECT_EQ (engine().getUserPresetNames(), juce::StringArray ({ "roto" }));
}

// The host may close the window while the dialog is open.
TEST_F (PresetBrowser, ClosingTheEditorWithTheDialogOpenIsSafe)
{
    Access::saveButton (editor()).onClick();
    auto* dialog = Access::openDialog (editor());
    ASSERT_NE (dialog, nullptr);
    dialog->getTextEditor ("name")->setText ("tarde");
    // SafePointer turns null once the dialog is deleted, which lets the test see that closing the
    // editor took the dialog with it.
    juce::Component::SafePointer<juce::AlertWindow> watch (dialog);

    // Tells the processor its editor is going, as a host would, before destroying it. The pump
    // lets deferred deletions run.
    fx->processor->editorBeingDeleted (fx->editor.get());
    fx->editor.reset();
    pumpMessages (30);

    EXPECT_EQ (watch.getComponent(), nullptr);
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
    // The typed name tarde was never confirmed, so nothing was saved.
    EXPECT_TRUE (engine().getUserPresetNames().isEmpty());
}

TEST_F (PresetBrowser, VoiceButtonsApplyTheirVoicesAndLeaveTheListAlone)
{
    // Factory item 2 is chosen and its description is kept, so the test can show that the voice
    // buttons change neither.
    choose (2);
    const auto description = Access::description (editor());
    fx->setOn (ParamIDs::delayOn, false);
    fx->setOn (ParamIDs::reverbOn, false);

    // The voice buttons switch delay and reverb back on after they were just turned off, while the
    // list stays on id 2.
    EditorTestAccess::delayVoiceButton (editor(), 1).onClick();
    EditorTestAccess::reverbVoiceButton (editor(), 2).onClick();

    EXPECT_TRUE (engine().isSwitchOn (ParamIDs::delayOn));
    EXPECT_TRUE (engine().isSwitchOn (ParamIDs::reverbOn));
    EXPECT_EQ (list().getSelectedId(), 2);
    EXPECT_EQ (Access::description (editor()), description);
}
