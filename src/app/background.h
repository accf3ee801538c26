#pragma once
#include <QWidget>
#include <cstdint>

// Fills a window or panel with a stored colour ($00BBGGRR or a system colour).
void paintBackground(QWidget* widget, int32_t colour);
