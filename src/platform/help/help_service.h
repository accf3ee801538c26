#pragma once
// The help service of the program: the help file beside the program opened at a context
// number in a help window of its own (the page the file's context map gives, else its
// contents page). A damaged or foreign file is reported, never shown; so is a page that
// cannot be read or costs more than a page may. A page that could not be checked now is
// reported as such, not as a damaged file.
#include "platform/services.h"
#include "spare_checker.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace platform {

namespace helpfile {
class HelpWindow;
enum class Verdict;
}

class RealHelpService : public HelpService {
public:
    ~RealHelpService() override;
    void setHelpFile(const QString& path) override { file = path; }
    QString helpFile() const override { return file; }
    // Asks the window for the context's page and returns; the window opens (or comes to the
    // front) once the page is prepared. A second request shows its page in the same window.
    void showContext(int context) override;
    void quit() override;
    // Starts the checker kept ready for the next page (spare_checker.h) and makes the help window
    // ready, hidden (HelpWindow::getReady), when there is a help file; after each page the next
    // checker is started in any case.
    void getReady() override;
    // The help window while it exists.
    helpfile::HelpWindow* window() const;

private:
    helpfile::HelpWindow* makeWindow(QWidget* owner);
    // Brings the window up for the page asked for, once.
    void bringUp();
    void concluded(helpfile::Verdict verdict);
    // What failed, said once the check is over.
    void report(helpfile::Verdict verdict) const;
    void reportDamaged() const;
    QString file;
    helpfile::SpareChecker spares; // outlives the window, which uses it
    QPointer<helpfile::HelpWindow> shown;
    bool bringToFront = false; // a context was asked for since the last verdict
    QObject messagesLater;     // the context of the messages shown after a check
    QObject windowLater;       // and of making the window ready
};

} // namespace platform
