#include "UntrustedXml.h"

#include <cmath>
#include <cstring>

namespace
{
    bool isBlank (char c)      { return c == ' ' || (c >= '\t' && c <= '\r'); }
    bool isDigit (char c)      { return c >= '0' && c <= '9'; }
    bool isHexDigit (char c)   { return isDigit (c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

    // The characters JUCE's parser takes for a name; other letters are refused, which is
    // safe because refusing never lets anything through.
    bool isNameChar (char c)
    {
        return isDigit (c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
            || c == '_' || c == '-' || c == ':' || c == '.';
    }

    // Walks the text the way JUCE's parser does and refuses every construct where the two
    // could disagree about where an element starts or ends. What it accepts, the parser
    // reads as the same tree of elements, so the depth counted here is the depth parsed.
    struct Scanner
    {
        const char* p;

        bool startsWith (const char* prefix) const
        {
            return std::strncmp (p, prefix, std::strlen (prefix)) == 0;
        }

        bool skipPast (const char* terminator)
        {
            const char* found = std::strstr (p, terminator);

            if (found == nullptr)
                return false;

            p = found + std::strlen (terminator);
            return true;
        }

        // Blanks and comments, which the parser steps over between any two tokens, and
        // processing instructions, allowed only before the root: inside an element one
        // followed by text sends JUCE's parser round in circles for ever.
        bool skipBlanksAndMarkup (bool beforeRoot = false)
        {
            for (;;)
            {
                while (isBlank (*p))
                    ++p;

                if (startsWith ("<!--"))
                {
                    p += 4;

                    if (! skipPast ("-->"))
                        return false;
                }
                else if (startsWith ("<?"))
                {
                    if (! beforeRoot)
                        return false;

                    p += 2;

                    if (! skipPast ("?>"))
                        return false;
                }
                else
                {
                    return true;
                }
            }
        }

        // Only the predefined and numeric entities: without a document type nothing else can
        // be expanded, and the parser skips an unknown one up to the next semicolon anywhere.
        bool skipEntity()
        {
            ++p;

            for (const char* name : { "amp;", "quot;", "apos;", "lt;", "gt;" })
            {
                const auto length = std::strlen (name);

                if (juce::CharPointer_UTF8 (p).compareIgnoreCaseUpTo (juce::CharPointer_ASCII (name), (int) length) == 0)
                {
                    p += length;
                    return true;
                }
            }

            if (*p != '#')
                return false;

            ++p;
            const bool hex = (*p == 'x' || *p == 'X');
            const int maxDigits = hex ? 8 : 12;
            p += hex ? 1 : 0;

            int digits = 0;

            while (hex ? isHexDigit (*p) : isDigit (*p))
            {
                ++p;
                ++digits;
            }

            if (digits == 0 || digits > maxDigits || *p != ';')
                return false;

            ++p;
            return true;
        }

        bool skipQuotedValue()
        {
            const char quote = *p++;

            for (;;)
            {
                const char c = *p;

                if (c == 0)
                    return false;

                if (c == quote)
                {
                    ++p;
                    return true;
                }

                if (c == '&')
                {
                    if (! skipEntity())
                        return false;
                }
                else
                {
                    ++p;
                }
            }
        }

        enum class Tag { refused, selfClosed, opened };

        // p stands on the '<' of an opening tag whose name follows at once.
        Tag readOpeningTag()
        {
            ++p;

            while (isNameChar (*p))
                ++p;

            for (;;)
            {
                if (! skipBlanksAndMarkup())
                    return Tag::refused;

                if (startsWith ("/>"))
                {
                    p += 2;
                    return Tag::selfClosed;
                }

                if (*p == '>')
                {
                    ++p;
                    return Tag::opened;
                }

                if (! isNameChar (*p))
                    return Tag::refused;

                while (isNameChar (*p))
                    ++p;

                if (! skipBlanksAndMarkup() || *p != '=')
                    return Tag::refused;

                ++p;

                if (! skipBlanksAndMarkup() || (*p != '"' && *p != '\''))
                    return Tag::refused;

                if (! skipQuotedValue())
                    return Tag::refused;
            }
        }

        // Character data up to the next tag; comments inside it are stepped over.
        bool skipText()
        {
            for (;;)
            {
                const char c = *p;

                if (c == 0)
                    return false;

                if (c == '<')
                {
                    if (! startsWith ("<!--"))
                        return true;

                    p += 4;

                    if (! skipPast ("-->"))
                        return false;
                }
                else if (c == '&')
                {
                    if (! skipEntity())
                        return false;
                }
                else
                {
                    ++p;
                }
            }
        }

        bool atElementStart() const   { return p[0] == '<' && isNameChar (p[1]); }
    };
}

namespace UntrustedXml
{
    bool isPlainAndShallow (const juce::String& text, int maxDepth)
    {
        Scanner scanner { text.toRawUTF8() };

        // A declaration, comments, then the root element; anything after the root's end is
        // never read by the parser.
        if (! scanner.skipBlanksAndMarkup (true) || ! scanner.atElementStart())
            return false;

        int depth = 0;

        for (;;)
        {
            if (++depth > maxDepth)
                return false;

            const auto tag = scanner.readOpeningTag();

            if (tag == Scanner::Tag::refused)
                return false;

            if (tag == Scanner::Tag::selfClosed && --depth == 0)
                return true;

            // The content of the open element, up to the next element that opens.
            for (;;)
            {
                if (! scanner.skipBlanksAndMarkup() || *scanner.p == 0)
                    return false;

                if (scanner.atElementStart())
                    break;

                if (scanner.startsWith ("</"))
                {
                    const char* end = std::strchr (scanner.p, '>');

                    if (end == nullptr)
                        return false;

                    scanner.p = end + 1;

                    if (--depth == 0)
                        return true;
                }
                else if (scanner.startsWith ("<![CDATA["))
                {
                    scanner.p += 9;

                    if (! scanner.skipPast ("]]>"))
                        return false;
                }
                else if (*scanner.p == '<')
                {
                    // A document type, an entity declaration or a stray '<'.
                    return false;
                }
                else if (! scanner.skipText())
                {
                    return false;
                }
            }
        }
    }

    std::unique_ptr<juce::XmlElement> parse (const void* bytes, size_t numBytes, int maxDepth)
    {
        if (bytes == nullptr || numBytes == 0 || numBytes > kMaxTextBytes)
            return {};

        // UTF-8 with or without a byte-order mark, or UTF-16 with one, as the parser reads files.
        const auto text = juce::String::createStringFromData (bytes, (int) numBytes);

        if (! isPlainAndShallow (text, maxDepth))
            return {};

        return juce::parseXML (text);
    }

    bool parseFiniteNumber (const juce::String& text, double& result)
    {
        const auto trimmed = text.trim();
        const char* p = trimmed.toRawUTF8();

        if (*p == '+' || *p == '-')
            ++p;

        int mantissaDigits = 0;

        while (isDigit (*p)) { ++p; ++mantissaDigits; }

        if (*p == '.')
        {
            ++p;
            while (isDigit (*p)) { ++p; ++mantissaDigits; }
        }

        if (mantissaDigits == 0)
            return false;

        if (*p == 'e' || *p == 'E')
        {
            ++p;

            if (*p == '+' || *p == '-')
                ++p;

            if (! isDigit (*p))
                return false;

            while (isDigit (*p))
                ++p;
        }

        if (*p != 0)
            return false;

        const auto value = trimmed.getDoubleValue();

        if (! std::isfinite (value))
            return false;

        result = value;
        return true;
    }
}
