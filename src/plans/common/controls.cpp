#include "controls.h"

#include "platform/forms/contrast.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTime>
#include <QTimer>

#include <limits>

TRxSpinEdit::TRxSpinEdit(QWidget* parent) : QSpinBox(parent)
{
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setAlignment(Qt::AlignRight);
}

QAbstractSpinBox::StepEnabled TRxSpinEdit::stepEnabled() const
{
    return isReadOnly() ? StepNone : StepUpEnabled | StepDownEnabled;
}

void TRxSpinEdit::stepBy(int steps)
{
    QSpinBox::stepBy(steps);
    if (steps > 0)
        emit TopClick(steps);
    else if (steps < 0)
        emit BottomClick(-steps);
}

TRzSpinner::TRzSpinner(int minimum, int maximum, int value, QWidget* parent) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setValue(value);
}

TDateEdit::TDateEdit(QWidget* parent) : QDateEdit(parent) {}

bool TDateEdit::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            QWidget::focusNextPrevChild(forward); // not the date edit's own, which steps through its parts
            return true;
        }
    }
    return QDateEdit::event(event);
}

TColourLabel::TColourLabel(QWidget* parent) : QLabel(parent) {}

void TColourLabel::setTextColour(const QColor& colour)
{
    textColour = colour;
    recolour();
}

void TColourLabel::setBackColour(const QColor& colour)
{
    backColour = colour;
    recolour();
}

void TColourLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A new style brings new colours around the label.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) && !recolouring)
        recolour();
}

void TColourLabel::recolour()
{
    const QPalette around = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    const QColor behind = backColour.isValid() ? backColour : around.color(QPalette::Window);
    const QColor wish = textColour.isValid() ? textColour : around.color(QPalette::WindowText);
    QPalette p = palette();
    if (backColour.isValid())
        p.setColor(QPalette::Window, backColour);
    p.setColor(QPalette::WindowText, contrast::readableOn(wish, behind));
    if (p == palette() && p.isBrushSet(QPalette::Active, QPalette::WindowText))
        return;
    recolouring = true;
    setPalette(p);
    recolouring = false;
}

TCaptionPanel::TCaptionPanel(QWidget* parent) : QFrame(parent), label(new QLabel(this))
{
    setFrameShape(QFrame::StyledPanel);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->lower();
}

QString TCaptionPanel::caption() const
{
    return text;
}

void TCaptionPanel::setCaption(const QString& value)
{
    text = value;
    QString shown = value;
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n")).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    label->setText(shown.replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void TCaptionPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    label->setGeometry(rect());
    label->lower();
}

TRxClock::TRxClock(QWidget* parent) : QLabel(parent), timer(new QTimer(this))
{
    setAlignment(Qt::AlignCenter);
    connect(timer, &QTimer::timeout, this, [this] { showTime(); });
    timer->start(1000);
    showTime();
}

void TRxClock::showTime()
{
    setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}
