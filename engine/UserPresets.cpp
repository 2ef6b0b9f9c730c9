#include "VeltoStudiosAudioProcessor.h"
#include "StateTree.h"
#include "UntrustedXml.h"

namespace
{
    const juce::String kUserPresetExtension { ".veltopreset" };

    // A save writes this file first and then moves it over the preset. The list and the
    // loader look only for the preset extension, so a save cut short leaves nothing they
    // show or read.
    const juce::String kUnfinishedSaveExtension { ".saving" };

    // Most file systems take at most 255 bytes for one name, and the temporary file of a
    // save adds "_temp" and up to eight hex digits to it (its extension is shorter).
    constexpr int kMaxFileNameBytes = 255 - 13;

    const juce::String& controlCharacters()
    {
        static const juce::String characters = []
        {
            juce::String s;

            for (juce::juce_wchar c = 1; c < 32; ++c)
                s += juce::String::charToString (c);

            return s + juce::String::charToString (127);
        }();

        return characters;
    }

    // The name a preset is saved under: no characters a file system refuses, no blanks
    // around it, and no leading dot or tilde, so the file is visible and no path can read
    // it as the home folder. Cleaning a cleaned name changes nothing, so a saved preset is
    // listed under the very name that finds its file.
    juce::String cleanPresetName (const juce::String& presetName)
    {
        auto name = juce::File::createLegalFileName (presetName.trim()).removeCharacters (controlCharacters());

        for (juce::String previous; name != previous;)
        {
            previous = name;
            name = name.trim().trimCharactersAtStart (".~");
        }

        while (name.isNotEmpty() && (int) (name + kUserPresetExtension).getNumBytesAsUTF8() > kMaxFileNameBytes)
            name = name.dropLastCharacters (1).trimEnd();

        return name;
    }

    // A file directly inside the folder, or none. Built from the folder's full path rather
    // than with getChildFile, which reads a leading '~' as the home folder.
    juce::File presetFileIn (const juce::File& folder, const juce::String& fileName)
    {
        if (folder.getFullPathName().isEmpty() || fileName.containsAnyOf ("/\\:"))
            return {};

        const juce::File file (folder.getFullPathName() + juce::File::getSeparatorString() + fileName);

        if (file.getParentDirectory() != folder || file.getFileName() != fileName)
            return {};

        return file;
    }

    // Writes the whole text beside the target, then moves it into place: an existing preset
    // is replaced only by a complete file.
    bool writeAtomically (const juce::XmlElement& xml, const juce::File& target)
    {
        juce::Random random;
        juce::File temporary;

        do
        {
            temporary = presetFileIn (target.getParentDirectory(), target.getFileNameWithoutExtension() + "_temp"
                                                                   + juce::String::toHexString (random.nextInt())
                                                                   + kUnfinishedSaveExtension);
        }
        while (temporary.exists());

        if (temporary == juce::File())
            return false;

        // Removes the temporary file whatever happens below.
        juce::TemporaryFile unfinished (target, temporary);

        {
            juce::FileOutputStream out (temporary);

            if (! out.openedOk())
                return false;

            xml.writeTo (out, juce::XmlElement::TextFormat());
            out.flush();

            if (out.getStatus().failed())
                return false;
        }

        return unfinished.overwriteTargetFileWithTemporary();
    }

    // The file a name from the list was read from: the name exactly, when such a file
    // exists, or else the file the cleaned name is saved as.
    juce::File existingPresetFile (const juce::File& folder, const juce::String& presetName)
    {
        if (presetName.isNotEmpty())
        {
            const auto exact = presetFileIn (folder, presetName + kUserPresetExtension);

            if (exact.existsAsFile())
                return exact;
        }

        const auto name = cleanPresetName (presetName);
        return name.isEmpty() ? juce::File() : presetFileIn (folder, name + kUserPresetExtension);
    }
}

juce::File VeltoStudiosAudioProcessor::getUserPresetsFolder() const
{
    const auto base = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);

    // Without a per-user folder there is nowhere to keep presets: every operation fails.
    if (base.getFullPathName().isEmpty())
        return {};

    const auto folder = base.getChildFile ("VeltoStudios").getChildFile ("UserPresets");

    if (! folder.isDirectory())
        folder.createDirectory();

    return folder;
}

juce::StringArray VeltoStudiosAudioProcessor::getUserPresetNames() const
{
    const auto folder = getUserPresetsFolder();
    juce::StringArray names;

    if (folder.getFullPathName().isEmpty())
        return names;

    // Only names that lead back to their own file are offered, so choosing one can never
    // load or delete another preset.
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*" + kUserPresetExtension))
    {
        const auto name = file.getFileNameWithoutExtension();

        if (existingPresetFile (folder, name) == file)
            names.add (name);
    }

    names.sort (true);
    return names;
}

bool VeltoStudiosAudioProcessor::saveUserPreset (const juce::String& presetName)
{
    const auto name = cleanPresetName (presetName);

    if (name.isEmpty())
        return false;

    const auto file = presetFileIn (getUserPresetsFolder(), name + kUserPresetExtension);

    if (file == juce::File())
        return false;

    const auto xml = apvts.copyState().createXml();
    return xml != nullptr && writeAtomically (*xml, file);
}

bool VeltoStudiosAudioProcessor::userPresetExists (const juce::String& presetName) const
{
    const auto name = cleanPresetName (presetName);
    return name.isNotEmpty() && presetFileIn (getUserPresetsFolder(), name + kUserPresetExtension).existsAsFile();
}

bool VeltoStudiosAudioProcessor::loadUserPreset (const juce::String& presetName)
{
    const auto file = existingPresetFile (getUserPresetsFolder(), presetName);

    if (! file.existsAsFile())
        return false;

    juce::FileInputStream in (file);

    if (! in.openedOk())
        return false;

    // One byte past the limit is enough to tell that the file is too large.
    juce::MemoryBlock bytes;
    in.readIntoMemoryBlock (bytes, (juce::pointer_sized_int) UntrustedXml::kMaxTextBytes + 1);

    const auto xml = UntrustedXml::parse (bytes.getData(), bytes.getSize());
    return xml != nullptr && StateTree::restore (apvts, *xml);
}

bool VeltoStudiosAudioProcessor::deleteUserPreset (const juce::String& presetName)
{
    const auto file = existingPresetFile (getUserPresetsFolder(), presetName);
    return file.existsAsFile() && file.deleteFile();
}
