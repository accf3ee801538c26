#pragma once
#include <QApplication>

// The program's application object, with Qt's own German translations loaded. No exception
// may leave an event handler into Qt, so any that got past the handler's own guard is
// shown here like the framework did.
class TurnierApplication : public QApplication {
public:
    TurnierApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
