#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>
#include <unordered_map>

// Maps a parameter identifier to its place in the layout. The engine reads parameters by
// the shared ParamIDs constants, whose text is the very text held by the keys here, so a
// look-up first compares the text's address (a few instructions, no hashing of
// characters) and only falls back to the map for any other String with the same text.
class ParameterIndex
{
public:
    // Called while the processor is built, never on the audio thread.
    void add (const juce::String& parameterID, int index)
    {
        const auto inserted = byText.emplace (parameterID, index);

        if (! inserted.second)
            return;

        // The key kept in the map owns its text for as long as this index lives, so its
        // address can never be reused by a different identifier.
        const auto* text = inserted.first->first.getCharPointer().getAddress();

        for (auto slot = slotFor (text);; slot = (slot + 1) & kSlotMask)
        {
            if (addressSlots[slot].text == nullptr)
            {
                addressSlots[slot] = { text, index };
                break;
            }
        }
    }

    // The layout position, or -1 for an identifier that names no parameter. Neither
    // allocates nor locks.
    int find (const juce::String& parameterID) const
    {
        const auto* text = parameterID.getCharPointer().getAddress();

        for (auto slot = slotFor (text);; slot = (slot + 1) & kSlotMask)
        {
            const auto& entry = addressSlots[slot];

            if (entry.text == text)
                return entry.index;

            if (entry.text == nullptr)
                break;
        }

        const auto found = byText.find (parameterID);
        return found != byText.end() ? found->second : -1;
    }

private:
    // Four times the parameter count, so probe runs stay short.
    static constexpr size_t kNumSlots = 512;
    static constexpr size_t kSlotMask = kNumSlots - 1;

    static size_t slotFor (const char* text) noexcept
    {
        const auto address = (std::uint64_t) reinterpret_cast<std::uintptr_t> (text);
        return (size_t) ((address * 0x9E3779B97F4A7C15ull) >> 55) & kSlotMask;
    }

    struct AddressSlot
    {
        const char* text = nullptr;
        int index = -1;
    };

    std::array<AddressSlot, kNumSlots> addressSlots {};
    std::unordered_map<juce::String, int> byText;
};
