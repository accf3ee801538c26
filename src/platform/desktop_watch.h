#pragma once
// What the desktop says about its work areas beyond what Qt tells, and when any of it changes.
// On X11 it reads, through a connection of its own, the struts of the windows that keep bands free
// (task bars, docks) and the per-monitor work areas a desktop may name itself (_GTK_WORKAREAS_D<n>),
// and hears their changes from the property changes of the root window and of those windows, so
// nothing is read again until something changed.
#include "work_areas.h"

#include <QObject>
#include <QScreen>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>
#include <vector>

namespace platform {

// The desktop's reservations: the screen (root window) size the struts are measured in, the struts,
// the work areas the desktop names per monitor (none where it names none), and the window
// manager's one work area of the whole desktop (_NET_WORKAREA; empty where it sets none).
struct Reservations {
    QSize screen;
    std::vector<Strut> struts;
    std::vector<QRect> given;
    QRect whole;
    bool operator==(const Reservations&) const = default;
};

class DesktopWatch : public QObject {
    Q_OBJECT
public:
    // The one watch of the application, made at the first call.
    static DesktopWatch& instance();
    ~DesktopWatch() override;
    // The reservations as they stand; none where they cannot be read (no X11 desktop).
    std::optional<Reservations> reservations();

signals:
    // A monitor came, went or changed, or a work area did (a task bar came, went or moved).
    void changed();

private:
    DesktopWatch();
    void watchScreen(QScreen* screen);
    struct X11;
    std::unique_ptr<X11> x11;
};

} // namespace platform
