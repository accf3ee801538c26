// The backup copies hand the event loop over between files, so that the paths shown are
// painted. A close that the window manager sends meanwhile (its close box, a task bar's
// "Schließen") arrives then: the window takes it no more than a press of its buttons, and the
// copy runs to its end with the window on screen.
#include "app/datensicherung.h"
#include "app/main_window.h"
#include "app_fixture.h"
#include "plan_driver.h"
#include "support/box_answerer.h"
#include "support/x11_desktop.h"

#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Counts the closes a window is asked for.
class CloseWatch : public QObject {
public:
    explicit CloseWatch(QWidget* window) : window(window) { window->installEventFilter(this); }
    ~CloseWatch() override
    {
        if (window)
            window->removeEventFilter(this);
    }
    int asked = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++asked;
        return false;
    }

private:
    QPointer<QWidget> window;
};

class BackupOnTheDesktop : public ProgramTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.connected() && x.managed()) << "an X display with a window manager";
        for (int i = 0; i < 40; ++i)
            folder.write(QStringLiteral("alt%1.ti4").arg(i), "Spielstand");
        folder.write("Zarpel_Turnier-Hilfe.chm", "");
        start();
        driver::useRealWindows(timeLimit);
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1, waits::Deadline));
    }
    // During the first pass of the copy that `startCopy` starts, the window manager is asked
    // to close `copying`, and that close is let arrive. Whether `copying` was still on screen
    // once the close had come (the copy going on).
    bool stayedThroughAClose(QWidget* copying, const std::function<void()>& startCopy)
    {
        CloseWatch closes(copying);
        bool inCopy = false, stayed = false;
        QTimer::singleShot(0, copying, [&] {
            arrivedWhileCopying = inCopy && QTest::qWaitForWindowExposed(copying, waits::Deadline);
            x.askToClose(copying);
            arrivedWhileCopying = arrivedWhileCopying && QTest::qWaitFor([&] { return closes.asked > 0; }, waits::Deadline);
            stayed = copying->isVisible() && x.shown(copying);
        });
        inCopy = true;
        startCopy();
        inCopy = false;
        return stayed;
    }
    // The copies of the games kept, wherever below `folder` the backup put them.
    int copiesIn(const QString& folder) const
    {
        int found = 0;
        for (QDirIterator it(folder, QStringList{"alt*.ti4"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
            ++found;
        return found;
    }
    desktop::X11 x;
    QObject timeLimit;
    TempFolder backup;
    bool arrivedWhileCopying = false;
};

TEST_F(BackupOnTheDesktop, TheBackupWindowStaysThroughACloseDuringItsCopy)
{
    bool stayed = false;
    QString stored;
    ASSERT_TRUE(inRunningLoop([&] {
        QTimer::singleShot(0, [&] {
            TBack5* w = Back5;
            if (!w || !QTest::qWaitForWindowExposed(w, waits::Deadline))
                return;
            w->Edit2->setText(backup.path());
            stayed = stayedThroughAClose(w, [w] { w->Button1->click(); });
            if (w->isVisible()) // a backup done closes its window itself
                w->Button2->click(); // "Beenden"
        });
        Form1->SpeedButton7->click(); // "Daten sichern/Wiederherstellen"
        stored = Optionen.Sicherungsverzeichnis();
    }));
    EXPECT_TRUE(arrivedWhileCopying) << "the close did not come in the middle of the copy";
    EXPECT_TRUE(stayed) << "the window closed in the middle of its copy";
    EXPECT_EQ(copiesIn(backup.path()), 40);
    EXPECT_TRUE(QFileInfo(stored).isDir()) << stored.toStdString();
}

TEST_F(BackupOnTheDesktop, TheAutomaticBackupWindowStaysThroughACloseDuringItsCopy)
{
    Optionen.AutoSicherung() = 1;
    Optionen.Sicherungsverzeichnis() = backup.path();
    optionen_speichern();
    bool stayed = false;
    ASSERT_TRUE(inRunningLoop([&] {
        stayed = stayedThroughAClose(Datensicherung, [] { Form1->SpeedButton11->click(); }); // "Beenden"
    }));
    EXPECT_TRUE(arrivedWhileCopying) << "the close did not come in the middle of the copy";
    EXPECT_TRUE(stayed) << "the window closed in the middle of its copy";
    EXPECT_EQ(copiesIn(backup.path()), 40);
}

} // namespace
