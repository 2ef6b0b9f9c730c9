/*
 * Tests the processor's user-preset store: saving, listing, loading and deleting .veltopreset
 * files in the folder getUserPresetsFolder returns. The UserPresets fixture first checks that home
 * is the scratch location. It then wipes the preset folder and lets the processor recreate it, so
 * each test starts empty. presetFile and writePresetFile reach the files directly, so tests can
 * compare the processor's behaviour with what is on disk. Cases cover turning typed names into
 * file names, sorting, unusable files, whole-state round trips and leftovers of an interrupted
 * save.
 */
#include <gtest/gtest.h>

#include "ProcessorFixture.h"
#include "StateTestHelpers.h"

#include <cstdlib>

using namespace StateTest;

namespace
{
    // Every test starts from an empty preset folder inside the test program's own home.
    struct UserPresets : ::testing::Test
    {
        void SetUp() override
        {
            home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
            const auto* testHome = std::getenv ("VELTO_TEST_HOME");
            // A failing ASSERT ends SetUp before the deletion below, so a real home folder is
            // never wiped.
            ASSERT_EQ (home, testHome != nullptr ? juce::File (testHome)
                                                 : juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("velto-test-home"))
                << "the test program points HOME at a scratch folder";
            folder = processor().getUserPresetsFolder();
            folder.deleteRecursively();
            // The second call recreates the folder the first call's result was used to delete,
            // which the next line checks.
            folder = processor().getUserPresetsFolder();
            ASSERT_TRUE (folder.isDirectory());
        }

        VeltoStudiosAudioProcessor& processor()   { return *fixture.processor; }

        juce::File presetFile (const juce::String& fileStem) const
        {
            // Joins strings rather than asking for a child file, so the stem is used exactly as it
            // stands, spaces and odd characters included.
            return juce::File (folder.getFullPathName() + "/" + fileStem + ".veltopreset");
        }

        // Writes a preset file by hand whose only setting is MIX = mix.
        void writePresetFile (const juce::String& fileStem, float mix) const
        {
            ASSERT_TRUE (presetFile (fileStem).replaceWithText ("<VeltoStudiosState><PARAM id=\"MIX\" value=\""
                                                                + juce::String (mix) + "\"/></VeltoStudiosState>"));
        }

        juce::Array<juce::File> presetFilesUnderHome() const
        {
            // Searches all of home recursively, so a file written outside the preset folder
            // through a name like "../../x" is still found.
            return home.findChildFiles (juce::File::findFilesAndDirectories, true, "*.veltopreset");
        }

        ProcessorFixture fixture;
        juce::File home, folder;
    };
}

TEST_F (UserPresets, FolderSitsInTheUserDataFolder)
{
    const auto expected = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                              .getChildFile ("VeltoStudios").getChildFile ("UserPresets");
    EXPECT_EQ (folder, expected);
    folder.deleteRecursively();
    EXPECT_TRUE (processor().getUserPresetNames().isEmpty());
    // getUserPresetNames recreates a deleted folder and returns an empty list.
    EXPECT_TRUE (folder.isDirectory());  // listing alone creates it
}

TEST_F (UserPresets, NamesBecomeVisibleFilesInsideTheFolder)
{
    // saved name, then the name the list shows ("" when the save is refused)
    struct Case { juce::String name; juce::String listed; };
    // The cases show the rules. Names are trimmed; ':', '/', '?', tabs and newlines are dropped.
    // Leading dots, spaces and tildes are removed while inner dots stay. Long names are cut: 300
    // 'a's become 128, and 200 two-byte 'é's become 115. A name left empty refuses the save.
    const Case cases[] =
    {
        { "Mi Voz",                       "Mi Voz" },
        { "  Mi Voz  ",                   "Mi Voz" },
        { "Voz: A/B?",                    "Voz AB" },
        { "Lead ?",                       "Lead" },       // no blank left at the end
        { "../../x",                      "x" },
        { "/etc/passwd",                  "etcpasswd" },
        { "~x",                           "x" },
        { "~/x2",                         "x2" },
        { ".hidden",                      "hidden" },
        { ". . dots",                     "dots" },
        { "Tab\tand\nline",               "Tabandline" },
        { "a.b",                          "a.b" },
        { juce::CharPointer_UTF8 ("\xc3\x91" "and\xc3\xba"), juce::CharPointer_UTF8 ("\xc3\x91" "and\xc3\xba") },
        { juce::String::repeatedString ("a", 300), juce::String::repeatedString ("a", 128) },
        { juce::String::repeatedString (juce::CharPointer_UTF8 ("\xc3\xa9"), 200), juce::String::repeatedString (juce::CharPointer_UTF8 ("\xc3\xa9"), 115) },
        { ".",                            "" },
        { "..",                           "" },
        { "~",                            "" },
        { "",                             "" },
        { "   ",                          "" },
        { "???",                          "" },
        { "/",                            "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("\"" + c.name + "\"");
        folder.deleteRecursively();
        fixture.set (ParamIDs::mix, 42.0f);

        // saveUserPreset returns true exactly when the name survives as a non-empty listed name.
        EXPECT_EQ (processor().saveUserPreset (c.name), c.listed.isNotEmpty());
        const auto names = processor().getUserPresetNames();

        if (c.listed.isEmpty())
        {
            EXPECT_TRUE (names.isEmpty()) << names.joinIntoString ("|");
            // A refused save writes no file at all, not even an empty one.
            EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
            continue;
        }

        ASSERT_EQ (names.joinIntoString ("|"), c.listed);
        EXPECT_TRUE (presetFile (c.listed).existsAsFile());
        // 255 bytes is the usual file-name limit of common file systems.
        EXPECT_LE ((int) presetFile (c.listed).getFileName().getNumBytesAsUTF8(), 255);

        fixture.set (ParamIDs::mix, 7.0f);
        EXPECT_TRUE (processor().loadUserPreset (c.listed));
        EXPECT_FLOAT_EQ (processor().getRawParameter (ParamIDs::mix), 42.0f);
        // Loading by the typed name finds the same file, so load converts names the same way save
        // does.
        EXPECT_TRUE (processor().loadUserPreset (c.name));  // the typed name finds the same file
        EXPECT_TRUE (processor().deleteUserPreset (c.listed));
        EXPECT_TRUE (processor().getUserPresetNames().isEmpty());
    }

    for (const auto& file : presetFilesUnderHome())
        ADD_FAILURE() << "left behind: " << file.getFullPathName();

    // "/etc/passwd" must never turn into an absolute path outside the folder.
    EXPECT_FALSE (juce::File ("/etc/passwd.veltopreset").exists());
}

TEST_F (UserPresets, EveryListedNameLoadsAndDeletesItsOwnFile)
{
    // Files that another version, another program or a person may have put there.
    struct Case { const char* fileStem; float mix; };
    // Stems that save would never produce, such as leading or trailing spaces, '?' and '~', must
    // still be listed and loaded by their exact stem. Each case has its own mix, so loading a
    // neighbour such as "Lead " for "Lead" would show the wrong value.
    const Case cases[] =
    {
        { "Lead",   10.0f },
        { "Lead ",  20.0f },
        { " Lead",  30.0f },
        { "Lead ?", 40.0f },
        { "~y",     50.0f },
        { "y",      60.0f },
        { "a.b",    70.0f },
        { "a#b",    80.0f },
    };

    for (const auto& c : cases)
        writePresetFile (c.fileStem, c.mix);

    auto names = processor().getUserPresetNames();
    // One entry per file: near-identical stems are not merged.
    ASSERT_EQ (names.size(), (int) std::size (cases)) << names.joinIntoString ("|");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ("\"") + c.fileStem + "\"");
        ASSERT_TRUE (names.contains (c.fileStem));
        fixture.set (ParamIDs::mix, 99.0f);
        EXPECT_TRUE (processor().loadUserPreset (c.fileStem));
        EXPECT_FLOAT_EQ (processor().getRawParameter (ParamIDs::mix), c.mix);
    }

    for (int i = 0; i < (int) std::size (cases); ++i)
    {
        SCOPED_TRACE (juce::String ("\"") + cases[i].fileStem + "\"");
        EXPECT_TRUE (processor().deleteUserPreset (cases[i].fileStem));

        for (int j = 0; j < (int) std::size (cases); ++j)
            EXPECT_EQ (presetFile (cases[j].fileStem).existsAsFile(), j > i) << cases[j].fileStem;
    }
}

TEST_F (UserPresets, ListIsSortedWithoutRegardToCaseAndSkipsOtherFiles)
{
    for (auto name : { "beta", "Alpha", "_x", "2nd", "a.b" })
        ASSERT_TRUE (processor().saveUserPreset (name));

    // A text file, a folder named like a preset and a preset inside a subfolder must all stay out
    // of the list.
    folder.getChildFile ("notes.txt").replaceWithText ("not a preset");
    folder.getChildFile ("Folder.veltopreset").createDirectory();
    folder.getChildFile ("Sub").getChildFile ("Deep.veltopreset").create();

    EXPECT_EQ (processor().getUserPresetNames().joinIntoString ("|"), "2nd|a.b|Alpha|beta|_x");
}

TEST_F (UserPresets, FileHoldsTheStateAsIndentedXml)
{
    ASSERT_TRUE (processor().saveUserPreset ("Format"));
    const auto text = presetFile ("Format").loadFileAsString();

    // Saved text uses CRLF line breaks and two-space indentation.
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<VeltoStudiosState>\r\n  <PARAM id=")) << text.substring (0, 100);
    EXPECT_TRUE (text.endsWith ("</VeltoStudiosState>\r\n"));
    // The declaration, an empty line, the root's two tags and one line per parameter.
    EXPECT_EQ ((text.length() - text.replace ("\r\n", "").length()) / 2, 105 + 4);
}

TEST_F (UserPresets, SavingTwiceKeepsOneFileWithTheSecondState)
{
    fixture.set (ParamIDs::mix, 11.0f);
    ASSERT_TRUE (processor().saveUserPreset ("Twice"));
    fixture.set (ParamIDs::mix, 22.0f);
    ASSERT_TRUE (processor().saveUserPreset ("Twice"));

    EXPECT_EQ (processor().getUserPresetNames().joinIntoString ("|"), "Twice");
    // The second save overwrites the first file instead of adding another.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 1);

    fixture.set (ParamIDs::mix, 33.0f);
    ASSERT_TRUE (processor().loadUserPreset ("Twice"));
    EXPECT_FLOAT_EQ (processor().getRawParameter (ParamIDs::mix), 22.0f);
}

TEST_F (UserPresets, UnusableFilesLoadNothing)
{
    juce::MemoryBlock chunk;
    processor().getStateInformation (chunk);
    ASSERT_TRUE (presetFile ("Binary").replaceWithData (chunk.getData(), chunk.getSize()));
    ASSERT_TRUE (presetFile ("Foreign").replaceWithText ("<OtherState><PARAM id=\"MIX\" value=\"5\"/></OtherState>"));
    ASSERT_TRUE (presetFile ("Broken").replaceWithText ("<VeltoStudiosState><PARAM id=\"MIX\" value=\"5\"/>"));
    // Files fail in different ways: a binary host chunk, a foreign root, an unclosed root, 30000
    // nested elements, about 300 KB of text, an empty file, a directory, and "Missing", which is
    // never created.
    ASSERT_TRUE (presetFile ("Deep").replaceWithText ("<VeltoStudiosState>" + juce::String::repeatedString ("<a>", 30000) + "</VeltoStudiosState>"));
    ASSERT_TRUE (presetFile ("Huge").replaceWithText ("<VeltoStudiosState><PARAM id=\"MIX\" value=\"5\"/>"
                                                      + juce::String::repeatedString (" ", 300 * 1024) + "</VeltoStudiosState>"));
    ASSERT_TRUE (presetFile ("Empty").create());
    ASSERT_TRUE (presetFile ("Directory").createDirectory());

    // Moving away from defaults lets a load that silently reset parameters show up in the
    // snapshot.
    moveAwayFromDefaults (*fixture.processor);
    const auto before = snapshot (*fixture.processor);

    for (auto name : { "Binary", "Foreign", "Broken", "Deep", "Huge", "Empty", "Directory", "Missing" })
    {
        SCOPED_TRACE (name);
        EXPECT_FALSE (processor().loadUserPreset (name));
        // A failed load must leave every parameter as it was.
        EXPECT_EQ (snapshot (*fixture.processor), before);
    }

    EXPECT_FALSE (processor().deleteUserPreset ("Missing"));
    EXPECT_FALSE (processor().deleteUserPreset ("Directory"));
    // deleteUserPreset refuses a directory and leaves it in place.
    EXPECT_TRUE (presetFile ("Directory").isDirectory());
}

TEST_F (UserPresets, LoadingRestoresEveryValue)
{
    moveAwayFromDefaults (*fixture.processor, 0.1f);
    const auto saved = snapshot (*fixture.processor);
    ASSERT_TRUE (processor().saveUserPreset ("Everything"));

    moveAwayFromDefaults (*fixture.processor, 0.6f);
    // The two seeds must give different states, so the load has something to restore.
    ASSERT_NE (snapshot (*fixture.processor), saved);
    ASSERT_TRUE (processor().loadUserPreset ("Everything"));
    EXPECT_EQ (snapshot (*fixture.processor), saved);
}

TEST_F (UserPresets, UnfinishedSaveIsNeitherListedNorLoaded)
{
    // A save cut short between writing and moving leaves its whole or partial text under
    // the temporary name beside the preset.
    fixture.set (ParamIDs::mix, 11.0f);
    ASSERT_TRUE (processor().saveUserPreset ("Take"));
    const auto text = presetFile ("Take").loadFileAsString();

    for (const auto& leftover : { text, text.substring (0, text.length() / 2) })
    {
        // The leftover has no .veltopreset extension, so it is neither listed nor loadable by its
        // stem or by its full name.
        ASSERT_TRUE (folder.getChildFile ("Take_temp1a2b3c4d.saving").replaceWithText (leftover));
        fixture.set (ParamIDs::mix, 22.0f);

        EXPECT_EQ (processor().getUserPresetNames().joinIntoString ("|"), "Take");

        for (auto name : { "Take_temp1a2b3c4d", "Take_temp1a2b3c4d.saving" })
        {
            SCOPED_TRACE (name);
            EXPECT_FALSE (processor().loadUserPreset (name));
            EXPECT_FLOAT_EQ (processor().getRawParameter (ParamIDs::mix), 22.0f);
        }
    }

    // A finished save leaves the preset file alone beside the leftover.
    ASSERT_TRUE (processor().saveUserPreset ("Take"));
    // The new save replaces only "Take"; the leftover stays beside it.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 2);
}
