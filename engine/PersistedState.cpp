#include "VeltoStudiosAudioProcessor.h"
#include "StateTree.h"
#include "UntrustedXml.h"

namespace
{
    // JUCE's binary form of an XML state: "VC2!", the text's byte count, the text, a zero.
    constexpr juce::uint32 kChunkMagic = 0x21324356;
    constexpr int kChunkHeaderBytes = 8;
}

void VeltoStudiosAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    if (auto xml = apvts.copyState().createXml())
        copyXmlToBinary (*xml, destData);
}

void VeltoStudiosAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= kChunkHeaderBytes
        || juce::ByteOrder::littleEndianInt (data) != kChunkMagic)
        return;

    const auto declaredLength = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));

    if (declaredLength <= 0)
        return;

    // Bytes past the declared text (the zero, anything a wrapper appended) are not ours; a
    // length beyond the bytes supplied reads what is there.
    const auto textLength = juce::jmin (sizeInBytes - kChunkHeaderBytes, declaredLength);

    if (auto xml = UntrustedXml::parse (juce::addBytesToPointer (data, kChunkHeaderBytes), (size_t) textLength))
        StateTree::restore (apvts, *xml);
}
