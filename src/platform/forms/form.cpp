#include "platform/forms/form.h"

#include "platform/forms/choice_rows.h"
#include "platform/desktop/frame_fit.h"
#include "platform/modal/modality.h"
#include "platform/services.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

// What every control of the window keeps to, also one made later inside a panel; windows
// inside it (a message box over it, a chooser it owns) keep their own rules.
// A dialog's push buttons are "auto default": the one with the focus, or else the first of
// the window, answers Return. The program's windows mark no button as their default, so
// every push button is kept from that role.
// A row of choices keeps a Tab stop while one of its buttons is enabled (choice_rows.h).
class ControlRules : public QObject {
public:
    explicit ControlRules(QWidget* window) : QObject(window) { watch(window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange) {
            if (auto* button = qobject_cast<QAbstractButton*>(watched))
                platform::keepRowReachable(button);
            return false;
        }
        if (event->type() != QEvent::ChildAdded && event->type() != QEvent::ChildPolished)
            return false;
        // A child is only a plain widget while it is being made; it is whole once polished,
        // before it is first shown.
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (!child->isWidgetType() || static_cast<QWidget*>(child)->isWindow())
            return false;
        if (event->type() == QEvent::ChildAdded)
            watch(static_cast<QWidget*>(child));
        else if (auto* button = qobject_cast<QPushButton*>(child))
            keepFromDefault(button);
        return false;
    }

private:
    // The widget and every widget inside it, now and later.
    void watch(QWidget* widget)
    {
        widget->installEventFilter(this);
        if (auto* button = qobject_cast<QPushButton*>(widget))
            keepFromDefault(button);
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow())
                watch(child);
    }
    static void keepFromDefault(QPushButton* button)
    {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
};

} // namespace

TForm::TForm(const QString& instanceName, const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(instanceName);
    setWindowTitle(caption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    new ControlRules(this);
}

int TForm::ShowModal()
{
    setModal(true);
    setWindowKind(Qt::Dialog);
    return platform::windows().execModal(this);
}

void TForm::Show()
{
    setModal(false);
    setWindowKind(Qt::Window);
    show();
    raise();
}

void TForm::setWindowKind(Qt::WindowType kind)
{
    // Only a dialog is made transient for its owner on X11, which keeps it above the owner
    // and minimises the two together. A change hides the window; the caller shows it.
    if (!besideOwner || windowType() == kind)
        return;
    const bool shown = isVisible();
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | kind);
    // Shown again at once, the same X window could reach the window manager before it has
    // let go of it: a new one is made at the showing.
    if (shown)
        destroy();
}

void TForm::Close()
{
    close();
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm::closeEvent(QCloseEvent* event)
{
    if (platform::busy(this)) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TForm::ensureBuilt()
{
    if (built)
        return;
    built = true;
    buildControls();
}

void TForm::setVisible(bool visible)
{
    if (visible)
        ensureBuilt();
    QDialog::setVisible(visible);
}

void TForm::placeCentred(int offset)
{
    const QRect s = platform::screen().screen();
    move((s.width() - width()) / 2, (s.height() - height()) / 2 + offset);
}

void TForm::fitFrameToWorkArea()
{
    FrameFit::of(this).fitToWorkArea();
}

int TForm::halfOuterWidth() const
{
    return int(std::trunc(frameGeometry().width() / 2.0));
}

void TForm::placeAroundMiddle(QWidget* first, QWidget* second, QWidget* third)
{
    const int h = halfOuterWidth();
    const int w = first->width(), y = 8;
    first->move(h - (int(std::trunc(1.5 * w)) + 15), y);
    second->move(h - (int(std::trunc(w / 2.0)) + 10), y);
    third->move(h + int(std::trunc(w / 2.0)) - 5, y);
}

QPushButton* TForm::barButton(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(75, 25);
    return b;
}

void nameByLabel(QLabel* label, QWidget* edit)
{
    label->setBuddy(edit);
    edit->setAccessibleName(label->text().remove(QLatin1Char('&')).trimmed());
}
