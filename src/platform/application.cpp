#include "application.h"

#include "errors.h"

TurnierApplication::TurnierApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Zarpel Zozuvad-Vantor"));
}

bool TurnierApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        platform::reportHandlerError(error);
    }
    return false;
}
