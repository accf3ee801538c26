#pragma once
// Start-up work that the first screen does not need (a helper process started ahead, a
// second connection to the X server) waits until the main window has been painted once and
// the events waiting then have been handled, so the organiser sees the program no later.
#include <functional>

class QWidget;

namespace platform {

// Names the program's main window before it is first shown: work handed to afterFirstPaint
// waits for its first paint. Where it is deleted unpainted, the work waiting runs then.
void deferUntilPainted(QWidget* mainWindow);

// True while a main window named above has not been painted yet.
bool firstPaintPending();

// Runs `work` once from the event loop: after the main window's first paint, or at the next
// turn of the loop where no main window waits for it then (work handed on while the windows are
// made, before the main window is named, waits as well).
void afterFirstPaint(std::function<void()> work);

} // namespace platform
