#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// Host chunks and preset files come from outside: a project from another machine, a file
// edited by hand, a damaged disk. These helpers turn such bytes into XML only when that is
// safe to do, so a hostile input can neither crash the parser nor bloat the state.
namespace UntrustedXml
{
    // The real state is a few kilobytes; anything far larger is not ours.
    constexpr size_t kMaxTextBytes = 256 * 1024;

    // The state is a root with one level of children.
    constexpr int kMaxDepth = 2;

    // Decodes at most kMaxTextBytes of UTF-8 (or UTF-16 with a byte-order mark) and parses
    // it, or returns nullptr when the text is too large, not valid text, nested deeper than
    // maxDepth, holds a document type or an unknown entity, or does not parse.
    std::unique_ptr<juce::XmlElement> parse (const void* bytes, size_t numBytes, int maxDepth = kMaxDepth);

    // True when the text's elements nest no deeper than maxDepth and it uses nothing beyond
    // plain elements, attributes, text, comments, CDATA, the predefined or numeric entities,
    // and processing instructions before the root. Runs before the parser, which recurses
    // once per level and can loop for ever on some inputs.
    bool isPlainAndShallow (const juce::String& text, int maxDepth);

    // Reads a decimal number ("-18", "0.5", "2.5e3") with nothing else around it but blanks;
    // false for anything else, including "nan", "inf" and numbers too large for a double.
    bool parseFiniteNumber (const juce::String& text, double& result);
}
