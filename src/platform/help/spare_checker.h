#pragma once
// The checker started ahead and kept waiting for the next page while the program runs
// (checker_process.h), so that a request, with the help window open or closed, only hands its
// page over: the start of a process with Qt leaves the page's time. The program starts the
// first once its main window has been painted; each request takes it, and the next is started
// once that request's page is decided (or dropped), from the event loop, and a page shown has
// been drawn, so it does not compete with the page's own check, layout and drawing. It waits
// without CPU time.
#include "checker_process.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace platform::helpfile {

class SpareChecker : public QObject {
    Q_OBJECT
public:
    SpareChecker();
    // Starts one from the event loop, once what waits there has been handled and `delayMs` have
    // passed, unless one that can take a page is there already.
    void keepOneReady(int delayMs = 0);
    // Long enough for a page's window to come up (the window manager answers first) and draw it.
    static constexpr int afterDrawing = 300;
    // The one kept, when it can take a page at once (CheckerProcess::usable); one stopped or
    // ended is let go (killed) and passed over: none then. A start asked for is called off: the
    // page's verdict asks for the next.
    std::unique_ptr<CheckerProcess> take();

private:
    std::unique_ptr<CheckerProcess> spare;
    QTimer starter;
};

} // namespace platform::helpfile
