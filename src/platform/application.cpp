#include "application.h"

#include "errors.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The dialogs Qt supplies (files, printing, colours, the standard buttons) speak German
// whatever the desktop's language; without Qt's translation files they stay English.
void loadQtTranslations(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
    else
        delete translator;
}

} // namespace

TurnierApplication::TurnierApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Zarpel Zozuvad-Vantor"));
    loadQtTranslations(*this);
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
