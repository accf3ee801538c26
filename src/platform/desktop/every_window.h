#pragma once
// Every window of the program on the desktop: each form, dialog and chooser, the help window and
// each message box is kept inside its monitor's work area by its frame fit (frame_fit.h), which it
// gets as it is first shown; a window made later needs nothing of its own. Pop-ups, menus and tool
// tips are no such windows.
#include <QEvent>

namespace platform {

void windowShown(QObject* receiver);

// For the application object, with each event before its receiver has it: a window shown gets its
// frame fit, which hears that showing too.
inline void seeWindowEvent(QObject* receiver, const QEvent* event)
{
    if (event->type() == QEvent::Show)
        windowShown(receiver);
}

} // namespace platform
