#pragma once
// The help service of the program: the help file beside the program opened at a context
// number in a help window of its own (the page the file's context map gives, else its
// contents page). A damaged or foreign file is reported, never shown; so is a page that
// cannot be read or lays out beyond its budget.
#include "platform/services.h"

#include <QPointer>
#include <QString>

namespace platform {

namespace helpfile {
class HelpWindow;
}

class RealHelpService : public HelpService {
public:
    ~RealHelpService() override;
    void setHelpFile(const QString& path) override { file = path; }
    QString helpFile() const override { return file; }
    // A second request shows its page in the same window.
    void showContext(int context) override;
    void quit() override;
    // The help window while it exists.
    helpfile::HelpWindow* window() const;

private:
    void reportDamaged() const;
    QString file;
    QPointer<helpfile::HelpWindow> shown;
};

} // namespace platform
