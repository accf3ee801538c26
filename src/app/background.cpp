#include "background.h"

#include "grid/colors.h"

#include <cmath>

namespace {

// Relative luminance as the WCAG contrast ratio counts it.
double luminance(const QColor& c)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

// Black or white, whichever stands out more: on any colour at least 4.58:1.
QColor textOn(const QColor& background)
{
    const double l = luminance(background);
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

// Disabled texts halfway to the background, greyed as the plain system look greys them.
QColor greyed(const QColor& text, const QColor& background)
{
    return QColor((text.red() + background.red()) / 2, (text.green() + background.green()) / 2,
                  (text.blue() + background.blue()) / 2);
}

} // namespace

void paintBackground(QWidget* widget, int32_t colour)
{
    const QColor back = colors::toQColor(colour);
    const QColor text = textOn(back);
    QPalette palette = widget->palette();
    // Tool buttons and the menu bar draw their captions on the area itself, tabs on the
    // face colour: faces and area are one colour, their texts one colour.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, back);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(role, text);
        palette.setColor(QPalette::Disabled, role, greyed(text, back));
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
