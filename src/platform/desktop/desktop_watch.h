#pragma once
// The desktop's monitors with their work areas, and when any of them changes.
// On X11 it reads, through a connection of its own, what the desktop says beyond what Qt tells: the
// struts of the windows that keep bands free (task bars, docks) and the per-monitor work areas a
// window manager may name itself (_GTK_WORKAREAS_D<n>, where it lists them as supported). It hears
// the property changes of the root window and of those windows only, not of every window on the
// desktop, and reads nothing again until one came. The connection waits for the main window's
// first paint, unless a question comes first that Qt's own figures cannot answer.
#include "platform/services.h"
#include "platform/desktop/work_areas.h"

#include <QObject>
#include <QRect>

#include <memory>
#include <optional>
#include <vector>

class QScreen;

namespace platform {

// Where Qt knows no screen: the size the windows were designed for.
inline const QRect NoScreen(0, 0, 1024, 768);

class DesktopWatch : public QObject {
    Q_OBJECT
public:
    // The one watch of the application, made at the first call.
    static DesktopWatch& instance();
    ~DesktopWatch() override;
    // Every monitor with its work area, the primary one first, as they stand.
    std::vector<Monitor> monitors();

    // What the watch has taken from the X server so far, for tests: the events that came to it,
    // and the properties it read.
    struct Taken {
        long events = 0;
        long readings = 0;
    };
    Taken taken() const;

signals:
    // A monitor came, went or changed, or a monitor's work area did (a task bar came, went or
    // moved): once for each change.
    void changed();

private:
    DesktopWatch();
    void watchScreen(QScreen* screen);
    // The monitors of Qt's screens but `leaving`, which Qt may still list as it tells of its going.
    std::vector<Monitor> current(const QScreen* leaving = nullptr);
    // Connects to the X server and reads the desktop, once; nothing where it is no X11 desktop.
    void readDesktop();
    // Tells of a change where the monitors differ from those told before.
    void recheck(const QScreen* leaving = nullptr);
    struct X11;
    std::unique_ptr<X11> x11;
    bool readTried = false;
    std::optional<std::vector<Monitor>> told;
};

} // namespace platform
