#include "background.h"

#include "grid/colors.h"
#include "platform/forms/contrast.h"

namespace {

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
    const QColor text = contrast::blackOrWhiteOn(back);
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
