#include "platform/codepage.h"

#include <array>

namespace cp1252 {
namespace {

// 0x80..0x9F; 0 marks a byte the code page leaves undefined.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

QChar decodeChar(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        char16_t u = High[byte - 0x80];
        // Undefined bytes map to the C1 control of the same value, as Windows does.
        return QChar(u ? u : char16_t(byte));
    }
    return QChar(char16_t(byte));
}

char encodeChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    for (int i = 0; i < 32; ++i)
        if (High[i] == u)
            return char(0x80 + i);
    if (u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D)
        return char(u);
    return Replacement;
}

QByteArray encode(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane is one character, one replacement.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        out.append(encodeChar(c));
    }
    return out;
}

QString decode(const char* bytes, int length)
{
    QString out;
    out.reserve(length);
    for (int i = 0; i < length; ++i)
        out.append(decodeChar(static_cast<unsigned char>(bytes[i])));
    return out;
}

QString decode(const QByteArray& bytes)
{
    return decode(bytes.constData(), int(bytes.size()));
}

} // namespace cp1252
