#include "nachher.h"

#include "app/main_window.h"
#include "platform/errors.h"

#include <QMetaObject>

void danach(std::function<void()> handler)
{
    if (!Form1)
        return;
    QMetaObject::invokeMethod(
        Form1, [handler] { platform::guardHandler(handler); }, Qt::QueuedConnection);
}
