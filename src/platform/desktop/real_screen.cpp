// The monitors and work areas of the desktop, as the program places its windows on them.
#include "platform/desktop/desktop_watch.h"
#include "platform/real_services.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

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
    return DesktopWatch::instance().monitors();
}

} // namespace platform
