// Return and Enter in every window the program shows: no window marks a button as the one
// these keys press, so whatever control has the focus, they press no button, start no clock,
// save, back up, open or close nothing. Each control keeps its own use of the keys: a cell
// editor ends its edit, the address book moves on to the next control.
#include "app/datensicherung.h"
#include "app/einstellungen.h"
#include "app/farbwahl.h"
#include "app/group_display.h"
#include "app/programm.h"
#include "participants/adressen.h"
#include "participants/adressen_drucken.h"
#include "participants/auswahl.h"
#include "participants/dual_list.h"
#include "participants/gruppen_fenster.h"
#include "results/dateiwahl.h"
#include "results/ergebnisse.h"
#include "listed_results.h"
#include "score_typing.h"
#include "support/quit_watch.h"
#include "support/presses_landed.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

#include <map>

namespace {

using namespace typing;

// Return, and Enter of the number pad.
const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
} Keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier}, {"Enter", Qt::Key_Enter, Qt::KeypadModifier}};

// Every control of the window that Tab can reach: buttons, spin boxes, date edits, edits,
// tables, lists, combo boxes, check and radio boxes.
std::vector<QPointer<QWidget>> controlsOf(QWidget* window)
{
    std::vector<QPointer<QWidget>> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !w->objectName().startsWith(QLatin1String("qt_")))
            controls.push_back(w);
    return controls;
}

QString nameOf(const QWidget* w)
{
    return w->window()->objectName() + QLatin1Char('.') + w->objectName() + QLatin1Char(' ')
           + QString::fromLatin1(w->metaObject()->className());
}

// Everything a key could set off: a button's click, a window opened or closed, a message, a
// question, a sound, a help page, a program or page started, a dialog, a file written, the
// match clock started, the program ended.
class Happenings {
public:
    Happenings(fake::Services& doubles, const TempFolder& folder) : doubles(doubles), folder(folder)
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
                if (b->window() == top)
                        QObject::connect(b, &QAbstractButton::clicked, &connections,
                                     [this, b] { seen << QStringLiteral("pressed ") + nameOf(b); });
        before = state();
    }
    // What happened since the start, or since the last call.
    QStringList since()
    {
        const std::map<QString, QString> now = state();
        QStringList all = seen;
        for (const auto& [what, value] : now)
            if (before[what] != value)
                all << what + QStringLiteral(": ") + before[what] + QStringLiteral(" -> ") + value;
        seen.clear();
        before = now;
        return all;
    }

private:
    std::map<QString, QString> state() const
    {
        std::map<QString, QString> s;
        QStringList shown;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                shown << top->objectName();
        shown.sort();
        s["windows"] = shown.join(',');
        s["messages"] = doubles.messages->texts().join('|');
        s["sounds"] = doubles.sound->played.join(',');
        s["modal windows"] = QString::number(doubles.windows->opened.size());
        s["help"] = QString::number(doubles.help->contexts.size()) + "/" + QString::number(doubles.help->quits);
        s["shell"] = (doubles.shell->started + doubles.shell->urls).join(',');
        s["dialogs"] = QString::number(doubles.fileDialogs->asked.size() + doubles.printing->calls
                                       + doubles.colourDialog->calls);
        s["quits"] = QString::number(quits.quits);
        QStringList clocks;
        for (PlanWindow* plan : PlanWindow::all())
            if (plan->Timer1 && plan->Timer1->isActive())
                clocks << plan->objectName();
        s["clocks running"] = clocks.join(',');
        // Every file but the options, which a spin box's handler may store when Return hands it
        // its value.
        QDirIterator files(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString name = QDir(folder.path()).relativeFilePath(files.next());
            if (name != QLatin1String("Zarpeln.opt"))
                s["file " + name] = QString::fromLatin1(QCryptographicHash::hash(folder.read(name), QCryptographicHash::Sha1).toHex());
        }
        return s;
    }

    fake::Services& doubles;
    const TempFolder& folder;
    QuitWatch quits;
    QObject connections;
    QStringList seen;
    std::map<QString, QString> before;
};

class ReturnKey : public ProgramTest {
protected:
    // The program anew in `mode`, with a start sound chosen, a result of each round-robin mode
    // saved and an address in the book.
    void startFor(const savedgames::ModeSetup& mode)
    {
        programm_beenden();
        doubles.sound->played.clear();
        savedgames::prepare(folder, mode);
        QDir().mkpath(folder.file("Wav-Dateien"));
        folder.write("Wav-Dateien/Anpfiff.wav", "RIFF");
        Optionen.StartWav() = "Anpfiff.wav";
        optionen_speichern();
        listed::writeResultsAndAddress(folder);
        start();
        Form1->show();
    }
    static bool activate(QWidget* w)
    {
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    }
    // Return and Enter in each control of `window`, the focus put there first; what happened.
    QStringList pressEverywhere(QWidget* window, QStringList& reached)
    {
        QStringList happened;
        Happenings watch(doubles, folder);
        EXPECT_TRUE(inRunningLoop([&] {
            for (const QPointer<QWidget>& control : controlsOf(window))
                for (const auto& k : Keys) {
                    if (!control)
                        break;
                    control->setFocus(Qt::TabFocusReason);
                    if (focusedControl() != control)
                        continue;
                    const QString name = nameOf(control);
                    if (!reached.contains(name))
                        reached << name;
                    press(k.key, k.modifiers);
                    EXPECT_TRUE(waits::loopTurned());
                    for (const QString& h : watch.since())
                        happened << QStringLiteral("%1 in %2: %3").arg(k.name, name, h);
                }
        }));
        return happened;
    }
};

struct Window {
    const char* name;
    int mode; // the mode of savedgames::Modes the program starts in
    std::function<QWidget*()> open;
    QStringList kinds; // kinds of control the focus must have been in
};

TEST_F(ReturnKey, PressesNothingInAnyWindowWhereverTheFocusIs)
{
    const auto plan = [](int mode) {
        return [mode]() -> QWidget* {
            Form1->SpeedButton2->click(); // "Turnierplan"
            return savedgames::window(savedgames::Modes[mode]);
        };
    };
    const auto groupWindow = [](QWidget* (*window)()) {
        return [window]() -> QWidget* {
            Form1->Gruppenanzeigen1Click();
            return window();
        };
    };
    const auto list = [](const char* file, ResultList* (*window)()) {
        return [file, window]() -> QWidget* {
            return listed::openResultList(file) ? window() : nullptr;
        };
    };
    const QStringList planKinds{"QPushButton", "TRxSpinEdit", "TRzSpinner", "TDateEdit", "TFilterGrid",
                                "QToolButton"};
    const Window windows[] = {
        {"main window", 0, [] { return static_cast<QWidget*>(Form1); }, {"QToolButton"}},
        {"singles plan", 0, plan(0), planKinds},
        {"doubles plan", 1, plan(1), planKinds},
        {"split singles plan", 2, plan(2), planKinds},
        {"split doubles plan", 3, plan(3), planKinds},
        {"address book", 0, [] {
             Form1->SpeedButton1->click();
             return static_cast<QWidget*>(Adressen);
         }, {"QPushButton", "QLineEdit", "TListBox"}},
        {"selection", 0, [] {
             Form1->SpeedButton3->click();
             return static_cast<QWidget*>(Form2);
         }, {"QPushButton", "TFilterGrid", "QRadioButton"}},
        {"singles group window", 0, groupWindow([]() -> QWidget* { return Form8; }), {"QPushButton", "QLineEdit"}},
        {"doubles group window", 1, groupWindow([]() -> QWidget* { return Form7; }), {"QPushButton", "QLineEdit"}},
        {"split singles group window", 2, [] {
             gruppen_anzeigen();
             return static_cast<QWidget*>(Form15);
         }, {"QPushButton", "QLineEdit"}},
        {"split doubles group window", 3, groupWindow([]() -> QWidget* { return Form18; }),
         {"QPushButton", "QLineEdit"}},
        {"dual list", 2, [] {
             DualListDlg->Show();
             return static_cast<QWidget*>(DualListDlg);
         }, {"QPushButton", "TListBox"}},
        {"result chooser", 0, [] {
             Form1->Ergebnisseansehen1Click();
             return static_cast<QWidget*>(Form12);
         }, {"QPushButton", "TFileListBox"}},
        {"old-game chooser", 0, [] {
             Form1->findChild<QAction*>("Spielladen1")->trigger();
             return static_cast<QWidget*>(Form9);
         }, {"QPushButton", "TFileListBox"}},
        {"singles result list", 0, list(listed::SinglesResult, [] { return static_cast<ResultList*>(Form11); }),
         {"QPushButton", "TFilterGrid", "TRxSpinEdit"}},
        {"doubles result list", 1, list(listed::DoublesResult, [] { return static_cast<ResultList*>(Form13); }),
         {"QPushButton", "TFilterGrid", "TRxSpinEdit"}},
        {"print window", 0, [] {
             Form1->SpeedButton8->click();
             return static_cast<QWidget*>(Form14);
         }, {"QPushButton", "TSpinEdit", "QComboBox"}},
        {"colour window", 0, [] {
             Form1->SpeedButton10->click();
             return static_cast<QWidget*>(Farbe);
         }, {"QPushButton", "TListBox"}},
        {"settings, first page", 0, [] {
             Form1->SpeedButton5->click();
             Form10->PageControl1->setCurrentIndex(0);
             return static_cast<QWidget*>(Form10);
         }, {"QPushButton", "QLineEdit", "TDatumEdit"}},
        {"settings, second page", 0, [] {
             Form1->SpeedButton5->click();
             Form10->PageControl1->setCurrentIndex(1);
             return static_cast<QWidget*>(Form10);
         }, {"QPushButton", "QRadioButton"}},
        {"backup window, backup page", 0, [] {
             Form1->SpeedButton7->click();
             return static_cast<QWidget*>(Back5);
         }, {"QPushButton", "TDirectoryListBox", "TDriveComboBox", "QCheckBox"}},
        {"backup window, restore page", 0, [] {
             Form1->SpeedButton7->click();
             Back5->PageControl1->setCurrentIndex(1);
             return static_cast<QWidget*>(Back5);
         }, {"QPushButton", "TDirectoryListBox", "TFileListBox"}},
        {"other programs", 0, [] {
             Form1->findChild<QAction*>("WeitereProgrammedesAutors1")->trigger();
             return static_cast<QWidget*>(Programm);
         }, {"QPushButton"}},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        startFor(savedgames::Modes[w.mode]);
        const QPointer<QWidget> window = w.open();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        ASSERT_TRUE(activate(window));
        doubles.messages->shown.clear();
        QStringList reached;
        EXPECT_EQ(pressEverywhere(window, reached), QStringList{});
        for (const QString& kind : w.kinds)
            EXPECT_TRUE(reached.join(',').contains(kind)) << kind.toStdString() << " not reached";
        if (window)
            window->hide();
    }
}

// A score typed into the cross table and ended with Return, then Return once more on the
// table: the score stands, and no clock starts, no whistle sounds, no button is pressed.
TEST_F(ReturnKey, ReturnAfterAScoreStartsNoClock)
{
    for (const PlanKind& kind : Kinds) {
        SCOPED_TRACE(kind.name());
        startFor(kind.mode);
        Form1->SpeedButton2->click(); // "Turnierplan"
        PlanWindow* plan = kind.window();
        ASSERT_TRUE(activate(plan));
        QStringList happened;
        ASSERT_TRUE(inRunningLoop([&] {
            Happenings watch(doubles, folder);
            typeKeys(plan->FilterGrid2, kind.cell, "3:1");
            press(Qt::Key_Return); // ends the edit
            letRun();
            EXPECT_EQ(openEditor(plan->FilterGrid2), nullptr);
            EXPECT_EQ(focusedControl(), plan->FilterGrid2);
            press(Qt::Key_Return);
            press(Qt::Key_Enter, Qt::KeypadModifier);
            letRun();
            happened = watch.since();
        }));
        EXPECT_EQ(happened, QStringList{});
        EXPECT_EQ(at(plan->FilterGrid2, kind.cell), "3:1");
        EXPECT_EQ(doubles.sound->played, QStringList{});
        EXPECT_FALSE(plan->Timer1->isActive());
    }
}

// The split singles plan closed by a click on its own "Beenden" and opened again by
// "Turnierplan": Return and Enter leave it open.
TEST_F(ReturnKey, APlanOpenedAgainAfterItsBeendenStaysOpen)
{
    for (const PlanKind& kind : Kinds) {
        SCOPED_TRACE(kind.name());
        startFor(kind.mode);
        Form1->SpeedButton2->click();
        PlanWindow* plan = kind.window();
        ASSERT_TRUE(activate(plan));
        QStringList happened;
        ASSERT_TRUE(inRunningLoop([&] {
            driver::clickThrough(plan->Button3); // "Beenden", which takes the focus
            letRun();
            EXPECT_FALSE(plan->isVisible());
            Form1->SpeedButton2->click();
            plan = kind.window(); // the split doubles plan is made anew
            EXPECT_TRUE(activate(plan));
            Happenings watch(doubles, folder);
            press(Qt::Key_Return);
            press(Qt::Key_Enter, Qt::KeypadModifier);
            letRun();
            happened = watch.since();
        }));
        EXPECT_EQ(happened, QStringList{});
        EXPECT_TRUE(plan->isVisible());
    }
}

} // namespace
