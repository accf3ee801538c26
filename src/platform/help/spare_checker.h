#pragma once
// The checker started ahead and kept waiting for the next page while the program runs
// (checker_process.h), so that a request, with the help window open or closed, only hands its
// page over: the start of a process with Qt leaves the page's time. The program starts the
// first once its main window has been painted; each request takes it, and the next is started
// once that request's page is decided (or dropped), from the event loop, so it does not
// compete with the page's own check, layout and drawing. It waits without CPU time.
#include "checker_process.h"

#include <QObject>

#include <memory>

namespace platform::helpfile {

class SpareChecker : public QObject {
    Q_OBJECT
public:
    // Starts one from the event loop, once what waits there has been handled, unless one that
    // can take a page is there already.
    void keepOneReady();
    // The one kept, when it can take a page at once (CheckerProcess::usable); one stopped or
    // ended is let go (killed) and passed over: none then.
    std::unique_ptr<CheckerProcess> take();

private:
    std::unique_ptr<CheckerProcess> spare;
    bool startAsked = false;
};

} // namespace platform::helpfile
