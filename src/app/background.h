#pragma once
#include <QWidget>
#include <cstdint>

// Fills a window or panel with a stored colour ($00BBGGRR or a system colour). The colour
// stays whatever visual style is active, so the area takes its faces in that colour too and
// its texts in black or white, whichever reads better on it; fields and lists keep the style's.
void paintBackground(QWidget* widget, int32_t colour);
