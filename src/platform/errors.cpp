#include "errors.h"

#include "modality.h"
#include "services.h"

EProgramError::EProgramError(const QString& message)
    : std::runtime_error(message.toStdString()), text(message)
{
}

QString EProgramError::message() const
{
    return text;
}

QString notReadMessage(const QString& path)
{
    return QStringLiteral("Die Datei %1 konnte nicht gelesen werden.").arg(path);
}

namespace platform {

void reportHandlerError(const std::exception& error)
{
    const auto* own = dynamic_cast<const EProgramError*>(&error);
    const QString text = own ? own->message() : QString::fromLocal8Bit(error.what());
    messages().show(MsgKind::Exception, text);
}

void guardHandler(const std::function<void()>& handler)
{
    // A window that a modal window blocks takes no press, from any source.
    if (pressOfBlockedWindow())
        return;
    try {
        handler();
    } catch (const std::exception& error) {
        reportHandlerError(error);
    }
}

} // namespace platform
