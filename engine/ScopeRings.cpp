/*
 * Carries two scope displays. The audio side appends the per-frame channel mean of each block to a
 * power-of-two ring of atomic floats and then publishes the write position. A reader later copies
 * the newest snapshot that ends at that position. Each scope keeps its own ring and position. A
 * push stores its samples before it releases the position, and a copy acquires the position before
 * it reads the samples.
 */
#include "VeltoStudiosAudioProcessor.h"

namespace
{
    using Ring = std::array<std::atomic<float>, VeltoStudiosAudioProcessor::kScopeSize>;
    // The mask wraps positions only because the size is a power of two. For a size of 4096 the
    // mask is 4095, so position 4096 becomes 0.
    constexpr int kRingMask = VeltoStudiosAudioProcessor::kScopeSize - 1;
    static_assert ((VeltoStudiosAudioProcessor::kScopeSize & kRingMask) == 0, "the ring wraps with a mask");

    // Appends the per-frame channel mean. Samples are relaxed; the position is published
    // with release order after them, so a reader that acquires it sees whole samples.
    void pushToRing (Ring& ring, std::atomic<int>& writePosition, const juce::AudioBuffer<float>& buffer)
    {
        const auto numChannels = buffer.getNumChannels();
        const auto numSamples = buffer.getNumSamples();
        // This turns the sum into a mean. With zero channels the divisor is held at 1, so zeros
        // are written.
        const auto scale = 1.0f / (float) juce::jmax (numChannels, 1);
        const auto* const* channels = buffer.getArrayOfReadPointers();
        auto position = writePosition.load (std::memory_order_relaxed);

        // The usual stereo block without the loop over channels (the same sums, in the same order).
        if (numChannels == 2)
        {
            for (int i = 0; i < numSamples; ++i)
            {
                ring[(size_t) position].store ((0.0f + channels[0][i] + channels[1][i]) * scale, std::memory_order_relaxed);
                position = (position + 1) & kRingMask;
            }
        }
        else
        {
            for (int i = 0; i < numSamples; ++i)
            {
                float sum = 0.0f;

                for (int ch = 0; ch < numChannels; ++ch)
                    sum += channels[ch][i];

                ring[(size_t) position].store (sum * scale, std::memory_order_relaxed);
                position = (position + 1) & kRingMask;
            }
        }

        writePosition.store (position, std::memory_order_release);
    }

    void copyFromRing (const Ring& ring, const std::atomic<int>& writePosition, float* dest)
    {
        const auto position = writePosition.load (std::memory_order_acquire);

        // This copies oldest first, ending at position - 1. A negative index wraps through the
        // mask: with position 10, snapshot 512 and mask 4095, index 0 reads slot -502 & 4095 =
        // 3594.
        for (int i = 0; i < VeltoStudiosAudioProcessor::kScopeSnapshotSize; ++i)
            dest[i] = ring[(size_t) ((position - VeltoStudiosAudioProcessor::kScopeSnapshotSize + i) & kRingMask)].load (std::memory_order_relaxed);
    }
}

void VeltoStudiosAudioProcessor::pushPostEqScope (const juce::AudioBuffer<float>& buffer)   { pushToRing (postEqScope, postEqScopeWritePos, buffer); }
void VeltoStudiosAudioProcessor::pushOutputScope (const juce::AudioBuffer<float>& buffer)   { pushToRing (outputScope, outputScopeWritePos, buffer); }
void VeltoStudiosAudioProcessor::copyPostEqScope (float* dest) const                        { copyFromRing (postEqScope, postEqScopeWritePos, dest); }
void VeltoStudiosAudioProcessor::copyOutputScope (float* dest) const                        { copyFromRing (outputScope, outputScopeWritePos, dest); }
