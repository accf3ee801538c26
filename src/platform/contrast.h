#pragma once
// How well a text colour stands out from the colour behind it (the WCAG contrast ratio), and
// text colours chosen to read: at least 4.5:1, the usual bound for normal text.
#include <QColor>

namespace contrast {

constexpr double Readable = 4.5;

// From 1 (the same brightness) to 21 (black on white).
double ratio(const QColor& a, const QColor& b);

// Black or white, whichever stands out more: at least 4.58:1 on any colour.
QColor blackOrWhiteOn(const QColor& background);

// `wish` where it reads on `background`; otherwise the shade of it nearest to it on the way
// to black or white that does, so a colour meant to stand out keeps its hue where it can.
QColor readableOn(const QColor& wish, const QColor& background);

} // namespace contrast
