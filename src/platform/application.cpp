#include "platform/application.h"

#include "platform/desktop/every_window.h"
#include "platform/modal/accessible_guard.h"
#include "platform/errors.h"
#include "platform/modal/modality.h"
#include "platform/services.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The dialogs Qt supplies (files, printing, colours, the standard buttons) speak the
// program's language; without Qt's translation files they stay English.
void loadQtTranslations(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
    else
        delete translator;
}

} // namespace

namespace platform {

namespace {

// An environment variable set (or, for a null value, removed) while the object lives;
// the earlier state comes back afterwards.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const QByteArray& value)
        : name(name), wasSet(qEnvironmentVariableIsSet(name)), was(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentOverride()
    {
        if (wasSet)
            qputenv(name, was);
        else
            qunsetenv(name);
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    const char* name;
    bool wasSet;
    QByteArray was;
};

} // namespace

GermanLocale::GermanLocale()
{
    // Qt's file dialog formats dates and sizes by the system locale, which Qt reads from
    // the environment once, at its first use. It is read here under German; the desktop's
    // settings come back at once, so the C library and the programs started from here
    // (the updater, the browser) keep theirs. LC_ALL outranks the other LC_ variables and
    // LANG; LANGUAGE, when set, outranks LC_ALL for the language.
    {
        const EnvironmentOverride all("LC_ALL", "de_DE.UTF-8");
        const EnvironmentOverride language("LANGUAGE", QByteArray());
        QLocale::system();
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

} // namespace platform

TurnierApplication::TurnierApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Zarpel Zozuvad-Vantor"));
    loadQtTranslations(*this);
    platform::watchSignalSenders(true);
    platform::guardAccessibleChanges();
}

TurnierApplication::~TurnierApplication()
{
    // Left to the run time's exit handlers, the services' Qt objects would be destroyed
    // after Qt itself: the sound player's effect then crashes or hangs the program's end.
    platform::releaseServices();
    platform::watchSignalSenders(false);
}

bool TurnierApplication::notify(QObject* receiver, QEvent* event)
{
    // A window that a box or dialog waiting on the stack belongs to goes only once it returned.
    if (event->type() == QEvent::DeferredDelete && platform::holdBackDeletion(receiver))
        return true;
    try {
        const platform::EventFrame frame(receiver);
        platform::seeWindowEvent(receiver, event);
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        platform::reportHandlerError(error);
    } catch (...) {
        platform::reportUnknownHandlerError();
    }
    return false;
}
