// The monitors and work areas of the desktop, as the program places its windows on them.
#include "desktop_watch.h"
#include "real_services.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace platform {
namespace {

// Where Qt knows no screen: the size the windows were designed for.
const QRect NoScreen(0, 0, 1024, 768);

// A monitor's work area. Alone, it has the window manager's one work area. Where several share the
// desktop, that one spans them all, so each has the one the desktop names for it, or else its area
// less the task bars on it. (Qt on X11 gives such monitors their whole area, or cuts each by the
// one work area, as the desktop changed since its start; alone after that, it may keep the whole.)
QRect ownWorkArea(const QRect& monitor, const Reservations& r, bool alone)
{
    if (alone)
        return r.whole.intersects(monitor) ? r.whole & monitor : monitor;
    return givenWorkArea(monitor, r.given).value_or(workAreaOf(monitor, r.struts, r.screen));
}

} // namespace

QRect RealScreenService::screen() const
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : NoScreen;
}

QRect RealScreenService::workArea() const
{
    return monitors().front().workArea;
}

std::vector<Monitor> RealScreenService::monitors() const
{
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return {{NoScreen, NoScreen}};
    std::vector<QScreen*> screens{primary};
    for (QScreen* s : QGuiApplication::screens())
        if (s != primary)
            screens.push_back(s);
    // The desktop's figures count in its pixels, which are Qt's only where nothing is scaled;
    // elsewhere, and where the desktop cannot be read, Qt's work areas stand.
    const bool unscaled = std::all_of(screens.begin(), screens.end(),
                                      [](const QScreen* s) { return s->devicePixelRatio() == 1.0; });
    const std::optional<Reservations> r = unscaled ? DesktopWatch::instance().reservations() : std::nullopt;
    std::vector<Monitor> all;
    for (const QScreen* s : screens)
        all.push_back({s->geometry(), r ? ownWorkArea(s->geometry(), *r, screens.size() == 1) : s->availableGeometry()});
    return all;
}

} // namespace platform
