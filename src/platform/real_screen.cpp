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

// A monitor's own work area where several share the desktop: the one the desktop names for it, or
// else its area less the task bars on it. Qt on X11 gives each such monitor its whole area, as
// the window manager's one work area spans them all.
QRect ownWorkArea(const QRect& monitor, const Reservations& r)
{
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
    // One monitor keeps Qt's work area, the window manager's. Struts count in the desktop's
    // pixels, which are Qt's only where nothing is scaled.
    const bool unscaled = std::all_of(screens.begin(), screens.end(),
                                      [](const QScreen* s) { return s->devicePixelRatio() == 1.0; });
    const std::optional<Reservations> r =
        screens.size() > 1 && unscaled ? DesktopWatch::instance().reservations() : std::nullopt;
    std::vector<Monitor> all;
    for (const QScreen* s : screens)
        all.push_back({s->geometry(), r ? ownWorkArea(s->geometry(), *r) : s->availableGeometry()});
    return all;
}

} // namespace platform
