#pragma once
// How well a text colour stands out from the colour behind it (the WCAG contrast ratio), and
// text colours chosen to read: at least 4.5:1, the usual bound for normal text, on screen.
#include <QColor>

namespace contrast {

constexpr double Readable = 4.5;
// What the program's own colour choices aim for: the smoothed edges and thin strokes of small
// text come out between text and background colour, so its pixels stand out less than the
// colour chosen for it.
constexpr double WithMargin = 5.5;

// From 1 (the same brightness) to 21 (black on white).
double ratio(const QColor& a, const QColor& b);

// Black or white, whichever stands out more: at least 4.58:1 on any colour.
QColor blackOrWhiteOn(const QColor& background);

// `wish` where it stands out from `background` by `bound`; otherwise the shade of it nearest
// to it on the way to black or white that does (or that end, where none does), so a colour
// meant to stand out keeps its hue where it can.
QColor readableOn(const QColor& wish, const QColor& background, double bound = WithMargin);

} // namespace contrast
