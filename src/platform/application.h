#pragma once
#include <QApplication>

namespace platform {

// German (Germany) as the locale of the whole run, set up before the application object
// exists: Qt's own dialogs then show German texts, dates, sizes and file types whatever
// language the desktop is set to.
struct GermanLocale {
    GermanLocale();
};

} // namespace platform

// The program's application object, German whatever the desktop says, with Qt's own
// German translations loaded. No exception may leave an event handler into Qt, so any
// that got past the handler's own guard is shown here like the framework did.
class TurnierApplication : private platform::GermanLocale, public QApplication {
public:
    TurnierApplication(int& argc, char** argv);
    // Releases the desktop services while the application still exists (services.h).
    ~TurnierApplication() override;
    bool notify(QObject* receiver, QEvent* event) override;
};
