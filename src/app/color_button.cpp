#include "color_button.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace {

constexpr TColor clBtnShadow = colors::systemColor(16);
constexpr TColor clWindowFrame = colors::systemColor(6);

} // namespace

TColorButton::TColorButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
}

void TColorButton::setColor(TColor colour)
{
    FColor = colour;
    update();
}

void TColorButton::SetButtonStyle(bool isDefault)
{
    if (isDefault == FIsFocused)
        return;
    FIsFocused = isDefault;
    repaint();
}

// The button with the focus is its window's active button, whether or not Return presses it.
void TColorButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    SetButtonStyle(true);
}

void TColorButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    SetButtonStyle(isDefault());
}

void TColorButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
        update();
}

// A fast second click clicks the button again.
void TColorButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void TColorButton::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    canvas.setFont(font());
    int state = 0;
    if (isDown())
        state |= odSelected;
    if (!isEnabled())
        state |= odDisabled;
    if (hasFocus())
        state |= odFocused;
    canvas.save();
    DrawButton(canvas, rect(), state);
    canvas.restore();
}

void TColorButton::DrawButton(QPainter& canvas, QRect r, int state)
{
    const QRect r0 = r;
    const bool pressed = state & odSelected;
    const bool disabled = state & odDisabled;
    if (FIsFocused || (state & odFocused)) {
        canvas.setPen(colors::toQColor(clWindowFrame));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (pressed) {
        canvas.setPen(colors::toQColor(clBtnShadow));
        canvas.setBrush(colors::toQColor(colors::clBtnFace));
        canvas.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
        r.translate(1, 1);
    } else {
        QStyleOptionButton frame;
        frame.initFrom(this);
        frame.rect = r;
        frame.state = QStyle::State_Raised | (disabled ? QStyle::State_None : QStyle::State_Enabled);
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &frame, &canvas, this);
        r.adjust(2, 2, -2, -2);
    }
    canvas.fillRect(r, colors::toQColor(FColor));

    // The caption in the button-text colour, whatever the font's own colour.
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.setPen(colors::toQColor(colors::clBtnText));
    if (disabled) {
        const QFontMetrics fm(font());
        const QSize size = fm.size(Qt::TextSingleLine, text());
        const QRect at(QPoint((r.width() - size.width()) / 2, (r.height() - size.height()) / 2), size);
        QPalette greyed = palette();
        style()->drawItemText(&canvas, at, Qt::AlignLeft | Qt::AlignTop, greyed, false, text(), QPalette::ButtonText);
    } else {
        canvas.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text());
    }

    if (OnDrawButton)
        OnDrawButton(canvas, this, r, state);
    if (FIsFocused && (state & odFocused)) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r0.adjusted(4, 4, -4, -4);
        focus.backgroundColor = colors::toQColor(colors::clBtnFace);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &canvas, this);
    }
}
