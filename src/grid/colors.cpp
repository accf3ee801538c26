#include "colors.h"

#include <cstdlib>

#include "platform/errors.h"
#include "platform/german.h"

namespace colors {
namespace {

struct Named {
    const char* name;
    TColor value;
};

constexpr Named Names[] = {
    {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen},
    {"clOlive", clOlive}, {"clNavy", clNavy}, {"clPurple", clPurple},
    {"clTeal", clTeal}, {"clGray", clGray}, {"clSilver", clSilver},
    {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
    {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua},
    {"clWhite", clWhite}, {"clScrollBar", systemColor(0)}, {"clBackground", systemColor(1)},
    {"clActiveCaption", systemColor(2)}, {"clInactiveCaption", systemColor(3)},
    {"clMenu", systemColor(4)}, {"clWindow", clWindow}, {"clWindowFrame", systemColor(6)},
    {"clMenuText", systemColor(7)}, {"clWindowText", clWindowText},
    {"clCaptionText", systemColor(9)}, {"clActiveBorder", systemColor(10)},
    {"clInactiveBorder", systemColor(11)}, {"clAppWorkSpace", systemColor(12)},
    {"clHighlight", clHighlight}, {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace}, {"clBtnShadow", systemColor(16)}, {"clGrayText", systemColor(17)},
    {"clBtnText", clBtnText}, {"clInactiveCaptionText", systemColor(19)},
    {"clBtnHighlight", systemColor(20)}, {"cl3DDkShadow", systemColor(21)},
    {"cl3DLight", systemColor(22)}, {"clInfoText", systemColor(23)}, {"clInfoBk", systemColor(24)},
    {"clHotLight", systemColor(26)}, {"clGradientActiveCaption", clGradientActiveCaption},
    {"clGradientInactiveCaption", clGradientInactiveCaption}, {"clMenuHighlight", systemColor(29)},
    {"clMenuBar", systemColor(30)}, {"clNone", 0x1FFFFFFF}, {"clDefault", 0x20000000},
};

// Classic Windows system colours (BGR), indexed by system colour number.
constexpr std::uint32_t SystemRGB[] = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xFF9933, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0};

} // namespace

std::uint32_t colorToRGB(TColor color)
{
    const auto u = std::uint32_t(color);
    if ((u & 0xFF000000u) == 0xFF000000u) {
        const unsigned index = u & 0xFFu;
        return index < std::size(SystemRGB) ? SystemRGB[index] : 0;
    }
    return u & 0xFFFFFFu;
}

QColor toQColor(TColor color)
{
    const std::uint32_t rgb = colorToRGB(color);
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

TColor fromQColor(const QColor& color)
{
    return TColor(color.red() | (color.green() << 8) | (color.blue() << 16));
}

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// A number in hex as the platform's integer conversion reads it: an optional sign, "$", "0x"
// or "x", and hex digits of at most 32 bits, so that "$FF00000F" is a system colour.
bool readHex(const QString& text, TColor& value)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    QString rest = negative || text.startsWith(QLatin1Char('+')) ? text.mid(1) : text;
    if (rest.startsWith(QLatin1Char('$')) || rest.startsWith(QLatin1Char('x'), Qt::CaseInsensitive))
        rest.remove(0, 1);
    else if (rest.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        rest.remove(0, 2);
    else
        return false;
    if (rest.isEmpty())
        return false;
    std::uint64_t bits = 0;
    for (QChar c : rest) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return false;
        bits = bits * 16 + unsigned(digit);
        if (bits > 0xFFFFFFFFu)
            return false;
    }
    const auto u = std::uint32_t(bits);
    value = TColor(negative ? 0u - u : u);
    return true;
}

} // namespace

TColor stringToColor(const QString& text)
{
    for (const Named& n : Names)
        if (text.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0)
            return n.value;
    TColor value = 0;
    return readHex(text, value) ? value : german::toInt(text);
}

TColor Gegenfarbe(TColor color)
{
    return TColor(~colorToRGB(color) & 0xFFFFFFu);
}

namespace {

int brightness(TColor color)
{
    const std::uint32_t rgb = colorToRGB(color);
    const int r = int(rgb & 0xFF), g = int((rgb >> 8) & 0xFF), b = int((rgb >> 16) & 0xFF);
    return (299 * r + 587 * g + 114 * b) / 1000;
}

} // namespace

TColor readableOn(TColor text, TColor background)
{
    const int back = brightness(background);
    if (std::abs(brightness(text) - back) >= 64)
        return text;
    return back < 128 ? clWhite : clBlack;
}

} // namespace colors
