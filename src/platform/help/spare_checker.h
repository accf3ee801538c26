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
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace platform::helpfile {

class SpareChecker : public QObject {
    Q_OBJECT
public:
    SpareChecker();
    // Starts one from the event loop, once what waits there has been handled, unless one that can
    // take a page is there already.
    void keepOneReady();
    // The same once `page` (the text browser's viewport) has been painted, or after
    // `drawnAtTheLatestMs` should it not be (its window covered or minimised).
    void keepOneReadyOnceDrawn(QWidget* page);
    static constexpr int drawnAtTheLatestMs = 300;
    // The one kept, when it can take a page at once (CheckerProcess::usable); one stopped or
    // ended is let go (killed) and passed over: none then. A start asked for is called off: the
    // page's verdict asks for the next.
    std::unique_ptr<CheckerProcess> take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startIn(int ms);
    void stopWatching();
    std::unique_ptr<CheckerProcess> spare;
    QTimer starter;
    QPointer<QWidget> drawing;
};

} // namespace platform::helpfile
