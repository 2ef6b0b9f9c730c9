/*
 * Writes the baseline switches and values, then replays one preset as a list of steps read from
 * FactoryPresetTable. Each step sets one value, turns one switch on, or uses a setter group. A
 * setter group may set one switch and then write several values from the step's arguments. Preset
 * names and descriptions come from static arrays built on the first call and shared by every later
 * one.
 */
#include "VeltoStudiosAudioProcessor.h"
#include "FactoryPresetTable.h"

namespace
{
    // The preset, description and group tables must each hold exactly the declared count.
    // setterGroups is indexed by setter number, so it needs one entry for each number below
    // Setter::value.
    static_assert (std::size (FactoryPresetTable::presets) == VeltoStudiosAudioProcessor::kNumFactoryPresets);
    static_assert (std::size (FactoryPresetTable::descriptions) == VeltoStudiosAudioProcessor::kNumFactoryPresets);
    static_assert (std::size (FactoryPresetTable::setterGroups) == (size_t) FactoryPresetTable::Setter::value);
}

// Every write notifies the host and the editor at once, value by value, without a change
// gesture: a preset is nothing but a sequence of parameter changes.
void VeltoStudiosAudioProcessor::applyFactoryPreset (int presetIndex)
{
    using namespace FactoryPresetTable;

    for (const auto& write : baselineSwitches)
        setSwitch (write.id, write.on);

    for (const auto& write : baselineValues)
        setParameterValue (write.id, write.value);

    // An index outside the table still leaves the baseline written, so any bad index gives the
    // plain default sound.
    if (presetIndex < 0 || presetIndex >= kNumFactoryPresets)
        return;

    for (const auto& step : presets[presetIndex].steps)
    {
        // Setter::none ends a preset's step list early; no step after it runs.
        if (step.setter == Setter::none)
            return;

        if (step.setter == Setter::value)
        {
            setParameterValue (*step.id, step.args[0]);
            continue;
        }

        if (step.setter == Setter::switchOn)
        {
            setSwitch (*step.id, true);
            continue;
        }

        const auto& group = setterGroups[(size_t) step.setter];

        if (group.switchFirst != nullptr)
            setSwitch (*group.switchFirst, group.switchOn);

        // writes[i] takes args[i], and the first null entry ends the group. A group with two
        // writes uses only args[0] and args[1].
        for (size_t i = 0; i < group.writes.size() && group.writes[i] != nullptr; ++i)
            setParameterValue (*group.writes[i], step.args[i]);
    }
}

const juce::StringArray& VeltoStudiosAudioProcessor::getFactoryPresetNames()
{
    static const juce::StringArray names = []
    {
        juce::StringArray list;

        for (const auto& preset : FactoryPresetTable::presets)
            list.add (preset.name);

        return list;
    }();

    return names;
}

const juce::String& VeltoStudiosAudioProcessor::getFactoryPresetDescription (int presetIndex)
{
    static const juce::StringArray descriptions (FactoryPresetTable::descriptions, kNumFactoryPresets);
    static const juce::String none;

    // Returns a reference to a static default String, which lives for the whole program, so the
    // reference never dangles.
    if (presetIndex < 0 || presetIndex >= descriptions.size())
        return none;

    return descriptions.getReference (presetIndex);
}
