#pragma once
// Every window of the program on the desktop: each form, dialog and chooser, the help window and
// each message box is kept inside its monitor's work area by its frame fit (frame_fit.h), which it
// gets as it is first shown; a window made later needs nothing of its own. Pop-ups, menus and tool
// tips are no such windows. The window that was active last is noted here too.
#include <QEvent>

class QWidget;

namespace platform {

void windowShownOrActivated(QObject* receiver, QEvent::Type type);

// For the application object, with each event before its receiver has it: a window shown gets its
// frame fit, which hears that showing too; a window activated is noted.
inline void seeWindowEvent(QObject* receiver, const QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        windowShownOrActivated(receiver, event->type());
}

// The program's window that was active last, while it exists; none before any was.
QWidget* lastActiveWindow();

} // namespace platform
