#include "background.h"

#include "grid/colors.h"

void paintBackground(QWidget* widget, int32_t colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colors::toQColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
