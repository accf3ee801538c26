#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, EncodesToWindows1252Bytes)
{
    struct Case { const char16_t* text; QByteArray bytes; };
    const Case cases[] = {
        {u"Abc 09", "Abc 09"},
        {u"\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC\u00DF", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF"},
        {u"\u20AC", "\x80"},
        {u"\u00AB\u00AC\u00AF", "\xAB\xAC\xAF"},   // the grid's separators
        {u"\u201E\u201C\u2013\u2026", "\x84\x93\x96\x85"},
        {u"\u0178\u017E\u0152", "\x9F\x9E\x8C"},
        {u"a\u2713b", "a?b"},                        // not in the code page
        {u"\U0001F600", "?"},                        // one character, one replacement
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(cp1252::encode(text), c.bytes) << text.toStdString();
        if (!c.bytes.contains('?'))
            EXPECT_EQ(cp1252::decode(c.bytes), text);
    }
}

TEST(CodePage, DecodesEveryByte)
{
    for (int b = 0; b < 256; ++b) {
        const QChar c = cp1252::decodeChar(static_cast<unsigned char>(b));
        EXPECT_EQ(static_cast<unsigned char>(cp1252::encodeChar(c)), b) << b;
    }
}

} // namespace
