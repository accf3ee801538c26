#pragma once
// Waits that show something did not happen: they end once it would have happened, not after
// a fixed time.
#include "waits.h"

#include <QAbstractButton>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace waits {

// What is already queued has run: a call queued now has come through the event loop
// (deferred deletions are delivered on the way).
inline bool loopTurned()
{
    QObject context;
    bool ran = false;
    QTimer::singleShot(0, &context, [&] { ran = true; });
    return QTest::qWaitFor([&] { return ran; }, Deadline);
}

// A press of `control` made has landed: the button is no longer held down by an animated click
// (an assistive tool's press clicks as its animation ends), and what the click queued has run.
inline bool pressLanded(QObject* control)
{
    const QPointer<QAbstractButton> button = qobject_cast<QAbstractButton*>(control);
    const bool released = QTest::qWaitFor([&] { return !button || !button->isDown(); }, Deadline);
    return released && loopTurned();
}

} // namespace waits
