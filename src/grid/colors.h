#pragma once
// Colours as the grid stores them: 32-bit values with red in the low byte, or a
// system-colour constant (high byte 0xFF, low byte the system colour index).
#include <QColor>
#include <QString>
#include <cstdint>

using TColor = std::int32_t;

namespace colors {

constexpr TColor systemColor(int index) { return TColor(0xFF000000u | unsigned(index)); }

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000,
                 clOlive = 0x008080, clNavy = 0x800000, clPurple = 0x800080,
                 clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0,
                 clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                 clWhite = 0xFFFFFF, clMoneyGreen = 0xC0DCC0;

constexpr TColor clWindow = systemColor(5), clWindowText = systemColor(8),
                 clHighlight = systemColor(13), clHighlightText = systemColor(14),
                 clBtnFace = systemColor(15), clBtnText = systemColor(18),
                 clGradientActiveCaption = systemColor(27),
                 clGradientInactiveCaption = systemColor(28);

// Plain RGB value (red low) of a colour; system colours take the classic Windows values.
std::uint32_t colorToRGB(TColor color);
QColor toQColor(TColor color);
TColor fromQColor(const QColor& color);

// A colour name such as "clRed" or a number: decimal, or hex after "$", "0x" or "x" (32 bits,
// so "$FF00000F" is clBtnFace), either with an optional sign; throws EConvertError
// "'<text>' ist kein gültiger Integerwert." for anything else.
TColor stringToColor(const QString& text);

// The bitwise complement of the RGB value (24 bits).
TColor Gegenfarbe(TColor color);

// The text colour to draw on `background`: `text` itself, unless the two are so close in
// brightness that the text could not be read (a colour never chosen is stored as black);
// then black or white, whichever stands out.
TColor readableOn(TColor text, TColor background);

} // namespace colors
