#include "platform/desktop/every_window.h"

#include "platform/desktop/frame_fit.h"

#include <QPointer>
#include <QWidget>

namespace platform {
namespace {

QPointer<QWidget> activeLast;

// A window that the window manager frames and the organiser places: not a pop-up, a menu, a tool
// tip or a splash screen.
bool placedByTheOrganiser(const QWidget* w)
{
    const Qt::WindowType type = w->windowType();
    return (type == Qt::Window || type == Qt::Dialog) && !(w->windowFlags() & Qt::BypassWindowManagerHint) &&
           !w->testAttribute(Qt::WA_DontShowOnScreen);
}

} // namespace

void windowShownOrActivated(QObject* receiver, QEvent::Type type)
{
    if (!receiver->isWidgetType())
        return;
    auto* w = static_cast<QWidget*>(receiver);
    if (!w->isWindow() || !placedByTheOrganiser(w))
        return;
    if (type == QEvent::WindowActivate)
        activeLast = w;
    else
        FrameFit::of(w);
}

QWidget* lastActiveWindow()
{
    return activeLast;
}

} // namespace platform
