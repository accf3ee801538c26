#include "platform/desktop/every_window.h"

#include "platform/desktop/frame_fit.h"

#include <QWidget>

namespace platform {
namespace {

// A window that the window manager frames and the organiser places: not a pop-up, a menu, a tool
// tip or a splash screen.
bool placedByTheOrganiser(const QWidget* w)
{
    const Qt::WindowType type = w->windowType();
    return (type == Qt::Window || type == Qt::Dialog) && !(w->windowFlags() & Qt::BypassWindowManagerHint) &&
           !w->testAttribute(Qt::WA_DontShowOnScreen);
}

} // namespace

void windowShown(QObject* receiver)
{
    if (!receiver->isWidgetType())
        return;
    auto* w = static_cast<QWidget*>(receiver);
    if (w->isWindow() && placedByTheOrganiser(w))
        FrameFit::of(w);
}

} // namespace platform
