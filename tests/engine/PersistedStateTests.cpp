/*
 * Tests the processor's saved state. It checks that a full round trip returns every value, and
 * checks the byte layout: a four-byte tag, a little-endian length, one line of XML and a trailing
 * zero byte. Malformed, oversized, too deep or otherwise hostile chunks must change nothing, while
 * a set of lenient forms must still load. Bad values inside a valid chunk are either skipped or
 * clamped, and elements that are missing or unknown are handled as tested here. Restoring notifies
 * listeners only for changed values and keeps the value tree in step. Last, UntrustedXml's depth
 * check is tested directly. Chunks are built and applied through the StateTest helpers.
 */
#include <gtest/gtest.h>

#include "ProcessorFixture.h"
#include "StateTestHelpers.h"
#include "engine/UntrustedXml.h"

using namespace StateTest;

namespace
{
    // The one child used as the body of most valid states; it sets MIX to 5.
    const juce::String mixAtFive { "<PARAM id=\"MIX\" value=\"5\"/>" };

    // Returns that many opening <a> tags followed by as many closing ones. For example, nested (2)
    // gives "<a><a></a></a>".
    juce::String nested (int levels)
    {
        juce::String open, close;

        for (int i = 0; i < levels; ++i)
        {
            open << "<a>";
            close << "</a>";
        }

        return open + close;
    }
}

// The defaults snapshot proves every parameter was moved first, so a value that was never restored
// cannot pass by matching its default.
TEST (PersistedState, RoundTripGivesEveryValueBack)
{
    ProcessorFixture original;
    moveAwayFromDefaults (*original.processor);

    ProcessorFixture restored;
    const auto defaults = snapshot (*restored.processor);
    restore (*restored.processor, chunkOf (*original.processor));

    const auto expected = snapshot (*original.processor);
    const auto actual = snapshot (*restored.processor);
    ASSERT_EQ (actual.size(), 105u);

    for (size_t i = 0; i < actual.size(); ++i)
    {
        EXPECT_NE (expected[i], defaults[i]) << "parameter " << i << " was not moved";
        EXPECT_EQ (actual[i], expected[i]) << "parameter " << i;
    }
}

TEST (PersistedState, ChunkIsTheBinaryFormOfOneLineOfXml)
{
    ProcessorFixture fixture;
    const auto chunk = chunkOf (*fixture.processor);
    const auto* bytes = static_cast<const juce::uint8*> (chunk.getData());
    const auto size = chunk.getSize();
    // Eight header bytes plus the trailing zero, so anything of 9 bytes or fewer could hold no
    // text.
    ASSERT_GT (size, 9u);

    EXPECT_EQ (juce::String::fromUTF8 ((const char*) bytes, 4), "VC2!");
    // The length counts only the XML text: a 1009-byte chunk stores 1000, with the text in bytes 8
    // to 1007 and the zero byte last.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (juce::uint32) (size - 9));
    EXPECT_EQ (bytes[size - 1], 0);

    const auto text = juce::String::fromUTF8 ((const char*) bytes + 8, (int) size - 9);
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <VeltoStudiosState>")) << text.substring (0, 80);
    EXPECT_FALSE (text.containsAnyOf ("\r\n"));
    EXPECT_TRUE (text.endsWith ("</VeltoStudiosState>"));

    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    // One PARAM per parameter, carrying only id and then value.
    EXPECT_EQ (xml->getNumChildElements(), 105);

    for (auto* child : xml->getChildIterator())
    {
        EXPECT_EQ (child->getTagName(), "PARAM");
        EXPECT_EQ (child->getNumAttributes(), 2);
        EXPECT_EQ (child->getAttributeName (0), "id");
        EXPECT_EQ (child->getAttributeName (1), "value");
    }
}

TEST (PersistedState, RejectedChunksLeaveEveryValueUnchanged)
{
    const auto valid = stateText (mixAtFive);
    const auto validBytes = chunkWithText (valid);

    // A valid state padded with a 300 KiB comment, so only its size can reject it.
    juce::String oversized = stateText (mixAtFive + "<!--" + juce::String::repeatedString ("x", 300 * 1024) + "-->");

    struct Case { const char* name; juce::MemoryBlock chunk; };
    // Each case is one way a chunk must be refused. The length field may be missing, zero,
    // negative or longer than the text present. The chunk may have the wrong tag, text that is not
    // XML or another root. It may nest below the children, hold a document type or an unknown
    // entity, or have an instruction before text.
    const Case cases[] =
    {
        { "eight bytes",            juce::MemoryBlock (validBytes.getData(), 8) },
        { "wrong magic",            chunkWithText (valid, 0x21334356) },
        { "zero length",            chunkWithText (valid, 0x21324356, 0) },
        { "negative length",        chunkWithText (valid, 0x21324356, -4) },
        { "not xml",                chunkWithText ("just some words") },
        { "another root",           chunkWithText (stateText (mixAtFive, "OtherState")) },
        { "truncated",              chunkWithText (valid.substring (0, valid.length() / 2), 0x21324356, (int) valid.length()) },
        { "three levels deep",      chunkWithText (stateText ("<PARAM id=\"MIX\" value=\"5\"><x/></PARAM>")) },
        { "30000 levels deep",      chunkWithText (stateText (mixAtFive + nested (30000))) },
        { "oversized",              chunkWithText (oversized) },
        { "document type",          chunkWithText ("<!DOCTYPE s [<!ENTITY p \"<PARAM id='MIX' value='5'/>\">]>"
                                                   "<VeltoStudiosState>&p;</VeltoStudiosState>") },
        { "unknown entity",         chunkWithText (stateText ("<PARAM id=\"MIX\" value=\"&five;\"/>")) },
        { "instruction before text", chunkWithText (stateText (mixAtFive + "<?pi x?>text")) },  // the parser never returns
    };

    // The state is moved away from its defaults so that a partial restore would show against the
    // snapshot.
    ProcessorFixture fixture;
    moveAwayFromDefaults (*fixture.processor);
    const auto before = snapshot (*fixture.processor);
    const auto chunkBefore = chunkOf (*fixture.processor);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Every case restores into the same fixture: a refused chunk must leave both the values
        // and the next saved chunk as they were.
        restore (*fixture.processor, c.chunk);
        EXPECT_EQ (snapshot (*fixture.processor), before);
        EXPECT_EQ (chunkOf (*fixture.processor), chunkBefore);
    }
}

// Each form loads into a fresh fixture with MIX at 60 and must end with MIX at 5. Forms that pass:
// the root name in another letter case, a length larger than the bytes, bytes after the zero,
// comments and CRLF, and markup inside an attribute value.
TEST (PersistedState, AcceptedChunkForms)
{
    const auto valid = stateText (mixAtFive);

    auto withWrapperData = chunkWithText (valid);
    // Bytes appended after the chunk's zero byte.
    withWrapperData.append ("JUCEPrivateData", 15);

    struct Case { const char* name; juce::MemoryBlock chunk; };
    const Case cases[] =
    {
        { "as written",                  chunkWithText (valid) },
        { "root in other letter case",   chunkWithText (stateText (mixAtFive, "veltostudiosSTATE")) },
        { "length beyond the bytes",     chunkWithText (valid, 0x21324356, 100000) },
        { "data after the zero byte",    withWrapperData },
        { "comments and line breaks",    chunkWithText ("<?xml version=\"1.0\"?>\r\n<!-- saved -->\r\n<VeltoStudiosState>\r\n  "
                                                        "<PARAM id=\"MIX\" value=\"5\"/> <!-- x --> \r\n</VeltoStudiosState>\r\n") },
        { "attribute with markup in it", chunkWithText (stateText ("<PARAM note=\"/><a><a><a>\" id=\"MIX\" value=\"5\"/>")) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ProcessorFixture fixture;
        fixture.set (ParamIDs::mix, 60.0f);
        restore (*fixture.processor, c.chunk);
        EXPECT_FLOAT_EQ (fixture.processor->getRawParameter (ParamIDs::mix), 5.0f);
    }
}

TEST (PersistedState, HostileValuesAreSkippedOrClamped)
{
    // Current values before the restore: threshold -30 dB, gate on, sync index 2.
    struct Case { const juce::String& id; const char* text; float expected; };
    // Text that is not wholly a finite number keeps the current value, including a partial number
    // such as "-12abc" and an overflow such as "1e999". A finite value out of range is clamped,
    // and surrounding spaces are allowed. The choice is snapped down to a whole index, so 5.4
    // gives 5.
    const Case cases[] =
    {
        { ParamIDs::compThreshold, "nan",     -30.0f },
        { ParamIDs::compThreshold, "inf",     -30.0f },
        { ParamIDs::compThreshold, "-inf",    -30.0f },
        { ParamIDs::compThreshold, "1e999",   -30.0f },
        { ParamIDs::compThreshold, "abc",     -30.0f },
        { ParamIDs::compThreshold, "",        -30.0f },
        { ParamIDs::compThreshold, "-12abc",  -30.0f },
        { ParamIDs::compThreshold, "1e30",      0.0f },  // clamped to the top of -60 .. 0
        { ParamIDs::compThreshold, "-1e30",   -60.0f },
        { ParamIDs::compThreshold, " -12.5 ", -12.5f },
        { ParamIDs::gateOn,        "nan",       1.0f },
        { ParamIDs::gateOn,        "inf",       1.0f },
        { ParamIDs::gateOn,        "abc",       1.0f },
        { ParamIDs::gateOn,        "1e30",      1.0f },
        { ParamIDs::gateOn,        "-1e30",     0.0f },
        { ParamIDs::delaySync,     "nan",       2.0f },
        { ParamIDs::delaySync,     "inf",       2.0f },
        { ParamIDs::delaySync,     "abc",       2.0f },
        { ParamIDs::delaySync,     "1e30",      8.0f },  // the last of the nine divisions
        { ParamIDs::delaySync,     "-1e30",     0.0f },
        { ParamIDs::delaySync,     "5.4",       5.0f },  // snapped to a whole index
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id + " = \"" + c.text + "\"");
        // A fresh fixture per case, so each expected value is measured from the same known
        // starting values.
        ProcessorFixture fixture;
        fixture.set (ParamIDs::compThreshold, -30.0f);
        fixture.setOn (ParamIDs::gateOn, true);
        fixture.set (ParamIDs::delaySync, 2.0f);

        restore (*fixture.processor, chunkWithText (stateText ("<PARAM id=\"" + c.id + "\" value=\"" + c.text + "\"/>")));
        EXPECT_FLOAT_EQ (fixture.processor->getRawParameter (c.id), c.expected);
        // The value tree's copy must also be finite, not just the parameter.
        EXPECT_TRUE (std::isfinite (fixture.processor->getValueTreeState().state
                                        .getChildWithProperty ("id", c.id).getProperty ("value").operator float()));
    }
}

TEST (PersistedState, MissingChildKeepsItsValueAndBareChildTakesTheDefault)
{
    ProcessorFixture fixture;
    moveAwayFromDefaults (*fixture.processor);
    auto before = snapshot (*fixture.processor);

    // A PARAM child with no value resets COMP_RATIO to its default of 3. Every parameter left out
    // of the chunk keeps its moved value.
    restore (*fixture.processor, chunkWithText (stateText ("<PARAM id=\"COMP_RATIO\"/>")));

    auto* ratio = fixture.processor->getValueTreeState().getParameter (ParamIDs::compRatio);
    EXPECT_FLOAT_EQ (fixture.processor->getRawParameter (ParamIDs::compRatio), 3.0f);  // its default
    // getDefaultValue is the normalised default, so the ratio's expected snapshot entry is set in
    // those units.
    before[(size_t) ratio->getParameterIndex()] = ratio->getDefaultValue();
    EXPECT_EQ (snapshot (*fixture.processor), before);
}

TEST (PersistedState, UnknownElementsAndAttributesAreNotKept)
{
    ProcessorFixture fixture;
    fixture.set (ParamIDs::output, -6.0f);
    // An unknown id, an unknown element and an extra attribute are skipped, and the lowercase
    // <param> is not matched even though the root's letter case is free. Only the MIX child
    // applies.
    restore (*fixture.processor, chunkWithText (stateText ("<PARAM id=\"BOGUS\" value=\"1\"/>"
                                                           "<Extra size=\"9\">text</Extra>"
                                                           "<PARAM id=\"MIX\" value=\"5\" colour=\"red\"/>"
                                                           "<param id=\"OUTPUT\" value=\"3\"/>"
                                                           "junk text",
                                                           "VeltoStudiosState")));
    EXPECT_FLOAT_EQ (fixture.processor->getRawParameter (ParamIDs::mix), 5.0f);
    EXPECT_FLOAT_EQ (fixture.processor->getRawParameter (ParamIDs::output), -6.0f);

    const auto chunk = chunkOf (*fixture.processor);
    const auto xml = juce::parseXML (juce::String::fromUTF8 ((const char*) chunk.getData() + 8, (int) chunk.getSize() - 9));
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getNumAttributes(), 0);
    // The saved state keeps none of the unknown input: 105 PARAM children with distinct known ids,
    // and no root attributes.
    EXPECT_EQ (xml->getNumChildElements(), 105);

    juce::StringArray ids;

    for (auto* child : xml->getChildIterator())
    {
        EXPECT_EQ (child->getTagName(), "PARAM");
        EXPECT_EQ (child->getNumAttributes(), 2);
        EXPECT_NE (fixture.processor->getValueTreeState().getParameter (child->getStringAttribute ("id")), nullptr);
        ids.addIfNotAlreadyThere (child->getStringAttribute ("id"));
    }

    EXPECT_EQ (ids.size(), 105);
}

TEST (PersistedState, RestoreTellsTheHostAndKeepsTheTreeInStep)
{
    // Records the index of every parameter change announced to listeners.
    struct ChangeCounter : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override   { changed.add (index); }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        juce::Array<int> changed;
    };

    ProcessorFixture fixture;
    auto& apvts = fixture.processor->getValueTreeState();
    ChangeCounter counter;
    fixture.processor->addListener (&counter);

    // MIX moves from 100 to 5, while INPUT is written with the 0 it already holds.
    restore (*fixture.processor, chunkWithText (stateText ("<PARAM id=\"MIX\" value=\"5\"/><PARAM id=\"INPUT\" value=\"0\"/>")));
    fixture.processor->removeListener (&counter);

    // Only the changed parameter is announced; the unchanged input stays quiet.
    EXPECT_EQ (counter.changed, juce::Array<int> { apvts.getParameter (ParamIDs::mix)->getParameterIndex() });

    // The tree holds the values the parameters hold without waiting for a flush.
    EXPECT_EQ (apvts.state.getNumChildren(), 105);

    for (const auto& child : apvts.state)
    {
        const auto id = child.getProperty ("id").toString();
        EXPECT_FLOAT_EQ ((float) child.getProperty ("value"), fixture.processor->getRawParameter (id)) << id;
    }
}

// With a limit of 2, only the root and its children may hold elements. Markup inside quoted
// attribute values, CDATA, comments and anything after the root end is not counted. Rejected texts
// include: an instruction inside the root, an unquoted or valueless attribute, a grandchild, an
// unknown entity or empty character reference, a document type, an unclosed comment or root, a
// space after '<', and empty text.
TEST (UntrustedXml, DepthIsCountedAsTheParserReadsIt)
{
    struct Case { const char* text; bool accepted; };
    const Case cases[] =
    {
        { "<r/>",                                           true },
        { "<?xml version=\"1.0\"?><r><p a=\"1\"/></r>",     true },
        { "<r><p>text &amp; &#65; &#x42;</p></r>",          true },
        { "<r><p a='>' b=\"/>\"/><![CDATA[<a><a>]]></r>",   true },
        { "<r><!-- <a><a> --><p/></r> trailing <a><a><a>",  true },
        { "<?xml?><!-- c --><?app x?> <r/>",               true },
        { "<r><?pi x?>text</r>",                            false },
        { "<r><p <?pi?> a=\"1\"/></r>",                    false },
        { "<r><p><a/></p></r>",                             false },
        { "<r><p a=\"/>\"><a/></p></r>",                    false },
        { "<r><p a=\"x\" b></p></r>",                       false },
        { "<r><p a=x/></r>",                                false },
        { "<r>&unknown;<p/></r>",                           false },
        { "<r><p a=\"&#x;\"/></r>",                         false },
        { "<!DOCTYPE r><r/>",                               false },
        { "<r><!-- never closed <p/></r>",                  false },
        { "<r><p/>",                                        false },
        { "< r/>",                                          false },
        { "",                                               false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (UntrustedXml::isPlainAndShallow (c.text, 2), c.accepted) << c.text;
}
