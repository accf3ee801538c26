#include "platform/errors.h"

#include "platform/modal/modality.h"
#include "platform/services.h"

#include <new>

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

namespace {

// The error box; the error's own text, if any, only in the log. A message that cannot be shown
// (memory too short even for it) is left out: the handler has ended, nothing else can be done.
void showError(const QString& text, const char* logged = nullptr)
{
    try {
        if (logged)
            qWarning("Fehler in einem Handler: %s", logged);
        messages().show(MsgKind::Exception, text);
    } catch (...) {
    }
}

QString unexpectedError()
{
    return QStringLiteral("Ein unerwarteter Fehler ist aufgetreten. Der Vorgang wurde abgebrochen.");
}

} // namespace

void reportHandlerError(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const EProgramError*>(&error))
        showError(own->message());
    else if (dynamic_cast<const std::bad_alloc*>(&error))
        showError(QStringLiteral("Nicht genügend Arbeitsspeicher. Der Vorgang wurde abgebrochen. Schließen Sie "
                                 "andere Programme und versuchen Sie es noch einmal."),
                  error.what());
    else
        showError(unexpectedError(), error.what());
}

void reportUnknownHandlerError()
{
    showError(unexpectedError(), "?");
}

void reportingErrors(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        reportHandlerError(error);
    } catch (...) {
        reportUnknownHandlerError();
    }
}

void guardHandler(const std::function<void()>& handler)
{
    // A window that a modal window blocks takes no press, from any source.
    if (pressOfBlockedWindow())
        return;
    reportingErrors(handler);
}

} // namespace platform
