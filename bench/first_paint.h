#pragma once
// Both start-up probes end the same way: once its main window has been painted for the
// first time (it is then visible) the process prints the moment (on the system's monotonic
// clock, which the benchmark shares), its resident memory, and quits.
#include "monotonic_clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace probe {

// Resident memory of this process in kB (0 where /proc is missing).
inline long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

class QuitWhenPainted : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done) {
            done = true;
            // After this paint has reached the screen.
            QTimer::singleShot(0, qApp, [] {
                std::printf("painted_ns %lld\n", monotonicNs());
                std::printf("rss_kb %ld\n", residentKb());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done = false;
};

// Call before showing `window`; a window that never paints ends the run after 10 s.
inline void quitWhenPainted(QWidget* window)
{
    window->installEventFilter(new QuitWhenPainted(window));
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(2); });
}

} // namespace probe
