#pragma once
// Errors an event handler may raise. The window framework the program grew up on
// showed them in a message box, skipped the rest of the handler and went on;
// guardHandler() does the same here.
#include <QString>
#include <functional>
#include <stdexcept>

class EProgramError : public std::runtime_error {
public:
    explicit EProgramError(const QString& message);
    QString message() const;
private:
    QString text;
};

// A typed text that is no number.
class EConvertError : public EProgramError {
public:
    using EProgramError::EProgramError;
};

// A visual style name that no style bears.
class EStyleNotFound : public EProgramError {
public:
    using EProgramError::EProgramError;
};

// A grid file that cannot be read or written once it was opened.
class EInOutError : public EProgramError {
public:
    using EProgramError::EProgramError;
};

// "Die Datei <path> konnte nicht gelesen werden."
QString notReadMessage(const QString& path);

namespace platform {

// Shows the error the way the framework did: an error message box, titled with the
// application's title, with the program's own text of it. An error the program does not raise
// itself (memory running out, an error of a library) gets a German message of the program's:
// its own text is no message for the organiser.
void reportHandlerError(const std::exception& error);
// The same for what a handler threw that is no std::exception.
void reportUnknownHandlerError();

// Runs `work`; an error it raises is shown as above and ends `work` only. Also for work that Qt's
// own code calls back into (drawing a print job), which an error must not pass through.
void reportingErrors(const std::function<void()>& work);

// Runs one event handler; an error it raises is shown and ends that handler only. A handler
// started by a press of a window that a modal window blocks does not run (modality.h).
void guardHandler(const std::function<void()>& handler);

// Wraps a handler for connect(): every slot of a window goes through this.
template <typename F>
auto guarded(F handler)
{
    return [handler](auto&&...) { guardHandler(handler); };
}

} // namespace platform
