// A box, question or dialog open under a real display, and a press of another window's button
// or menu item that does not come from the mouse or the keyboard (an accessibility action, as a
// screen reader or voice control sends it, or a call): the window that the box blocks takes no
// action, nothing is deleted under the box, and the scores typed stay. Nor does a control of a
// blocked window take a value, a text, a check mark or a page that an assistive tool sets.
#include "score_typing.h"

#include "app/datensicherung.h"
#include "app/einstellungen.h"
#include "app/main_window.h"
#include "participants/adressen.h"
#include "platform/help/help_service.h"
#include "platform/help/help_window.h"
#include "platform/real_services.h"
#include "platform/safe_save.h"
#include "results/dateiwahl.h"
#include "support/presses_landed.h"
#include "support/quit_watch.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

using typing::Kinds;

// A press by accessibility, as a screen reader sends it: the control's own "press" action
// (a menu bar entry through its item of the menu bar).
void accessiblePress(QObject* control)
{
    QAccessibleInterface* a = nullptr;
    if (auto* action = qobject_cast<QAction*>(control)) {
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Form1->menuBar());
        for (int i = 0; bar && i < bar->childCount(); ++i)
            if (bar->child(i)->text(QAccessible::Name) == action->text())
                a = bar->child(i);
    } else {
        a = QAccessible::queryAccessibleInterface(control);
    }
    ASSERT_TRUE(a && a->actionInterface()) << control->objectName().toStdString();
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void invokedPress(QObject* control)
{
    QMetaObject::invokeMethod(control, qobject_cast<QAction*>(control) ? "trigger" : "click");
}

struct Way {
    const char* what;
    void (*press)(QObject*);
};
const Way Ways[] = {{"accessibility", accessiblePress}, {"invokeMethod", invokedPress}};

// A press of another window: which control, found once the program runs.
struct Press {
    const char* what;
    std::function<QObject*()> control;
};

QAction* mainMenuEntry(const char* name)
{
    return Form1->findChild<QAction*>(QLatin1String(name));
}

const Press MainWindowPresses[] = {
    {"main window's Beenden", [] { return static_cast<QObject*>(Form1->SpeedButton11); }},
    {"main window's Turnierplan", [] { return static_cast<QObject*>(Form1->SpeedButton2); }},
    {"main window's Hilfe", [] { return static_cast<QObject*>(mainMenuEntry("Hilfe1")); }},
    {"address book's Beenden",
     [] {
         Adressen->ensureBuilt();
         return static_cast<QObject*>(Adressen->Button2);
     }},
};

// The modal window open now, once it is a box or dialog, or a plan's file chooser, which is
// shown without a loop of its own.
QWidget* openBox()
{
    QWidget* m = QApplication::activeModalWidget();
    return qobject_cast<QMessageBox*>(m) || qobject_cast<QFileDialog*>(m) || qobject_cast<QColorDialog*>(m) ||
                   qobject_cast<TForm12*>(m)
               ? m
               : nullptr;
}

void answer(QWidget* box)
{
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
        for (QAbstractButton* b : message->buttons())
            if (b->text() == "Nein" || b->text() == "OK") {
                b->click();
                return;
            }
    }
    if (auto* chooser = qobject_cast<TForm12*>(box))
        chooser->close(); // its plan window comes back
    else if (auto* dialog = qobject_cast<QDialog*>(box))
        dialog->reject();
}

QAccessibleInterface* accessible(QObject* control)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    EXPECT_TRUE(a) << control->objectName().toStdString();
    return a;
}

// A change of a control's value or text as an assistive tool makes it, and what it is to
// leave unchanged: the control's value, and what the window made of it.
struct Change {
    const char* what;
    void (*make)(QObject* control);
};

void setValue(QObject* c)
{
    if (QAccessibleInterface* a = accessible(c); a && a->valueInterface())
        a->valueInterface()->setCurrentValue(40);
    else
        ADD_FAILURE() << "no value interface";
}
void insertText(QObject* c)
{
    if (QAccessibleInterface* a = accessible(c); a && a->editableTextInterface())
        a->editableTextInterface()->insertText(0, QStringLiteral("4abc"));
    else
        ADD_FAILURE() << "no editable text interface";
}
void setText(QObject* c)
{
    if (QAccessibleInterface* a = accessible(c))
        a->setText(QAccessible::Value, QStringLiteral("40"));
}
void doAction(QObject* c, const QString& name)
{
    QAccessibleInterface* a = accessible(c);
    if (a && a->actionInterface())
        a->actionInterface()->doAction(name);
    else
        ADD_FAILURE() << "no action interface";
}
void toggle(QObject* c)
{
    doAction(c, QAccessibleActionInterface::toggleAction());
}
void press(QObject* c)
{
    doAction(c, QAccessibleActionInterface::pressAction());
}

const Change TextChanges[] = {{"text inserted", insertText}, {"text set", setText}};
const Change NumberChanges[] = {{"value set", setValue}, {"text inserted", insertText}, {"text set", setText}};
// The second page's tab pressed: a part of the tab bar, which the tab bar's interface makes itself.
void pressSecondTab(QObject* c)
{
    QAccessibleInterface* bar = accessible(static_cast<QTabWidget*>(c)->tabBar());
    QAccessibleInterface* tab = bar ? bar->child(1) : nullptr;
    if (tab && tab->actionInterface())
        tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    else
        ADD_FAILURE() << "no second tab with an action";
}

const Change CheckChanges[] = {{"toggled", toggle}, {"pressed", press}};
const Change TabChanges[] = {{"page tab pressed", pressSecondTab}};

class ModalBoxes : public ProgramTest {
protected:
    void SetUp() override
    {
        platform::install(std::unique_ptr<platform::MessageService>()); // the real boxes
        platform::install(std::unique_ptr<platform::FileDialogService>());
    }
    void TearDown() override
    {
        safesave::setFailureForTests({});
        ProgramTest::TearDown();
    }

    // What a press may change: compared before and after it, while the box is open.
    QStringList state() const
    {
        const auto alive = [](QWidget* w) { return w ? (w->isVisible() ? "shown" : "hidden") : "gone"; };
        const auto* help = dynamic_cast<const fake::Help*>(&platform::help());
        return {alive(Form1), alive(owner), QString::number(watch ? watch->quits : -1),
                QString::number(help ? help->contexts.size() : 0), QString::number(help ? help->quits : 0),
                QString::number(quintptr(Form12)), QString::number(quintptr(Form17)),
                Form1->Panel5->isVisible() ? "picture" : "no picture", currentPage()};
    }
    QString currentPage() const
    {
        auto* real = dynamic_cast<platform::RealHelpService*>(&platform::help());
        return real && real->window() ? real->window()->currentPage() : QString();
    }

    // Opens the box by `opening` (a press from the event loop, whose handler then waits in the
    // box, or shows a modal window without a loop), runs `inside` while the box is open, checks
    // that the box stays, and answers it.
    void underBox(const std::function<void()>& opening, const std::function<void()>& inside)
    {
        QuitWatch quits;
        watch = &quits;
        bool answered = false;
        ASSERT_TRUE(inRunningLoop([&] {
            QTimer::singleShot(0, Form1, opening);
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                QWidget* box = openBox();
                if (!box || answered)
                    return;
                answered = true;
                const QPointer<QWidget> shown = box;
                inside();
                EXPECT_TRUE(shown && shown->isVisible() && QApplication::activeModalWidget() == shown);
                if (shown)
                    answer(shown);
            });
            poll.start(20);
            // The window under the box may be modal itself (shown by the doubles without a loop).
            EXPECT_TRUE(QTest::qWaitFor([&] { return answered && !openBox(); }, waits::Deadline));
            EXPECT_TRUE(waits::loopTurned()); // what the box's end leaves to the event loop
        }));
        EXPECT_TRUE(answered);
        EXPECT_EQ(quits.quits, 0);
        watch = nullptr;
    }

    // Presses `control` the way given while the box that `opening` brings up is open.
    void pressUnderBox(const std::function<void()>& opening, QObject* control, const Way& way)
    {
        underBox(opening, [&] {
            const QStringList before = state();
            way.press(control);
            EXPECT_TRUE(waits::pressLanded(control)); // an accessibility press clicks a moment later
            EXPECT_EQ(state(), before);
        });
    }

    // Each change of the control that `control` names under the box that `prepare` readies, the
    // program started anew each time: what `observed` reads (the control's value, what the
    // window made of it) stays as it was, also after the box is answered.
    void eachChange(const std::function<std::function<void()>()>& prepare, const std::function<QObject*()>& control,
                    const std::vector<Change>& changes, const std::function<QStringList()>& observed)
    {
        for (const Change& c : changes) {
            SCOPED_TRACE(c.what);
            const std::function<void()> opening = prepare();
            ASSERT_TRUE(opening);
            const QStringList before = observed();
            underBox(opening, [&] {
                c.make(control());
                EXPECT_TRUE(waits::pressLanded(control())); // a press clicks a moment later
                EXPECT_EQ(observed(), before);
            });
            EXPECT_EQ(observed(), before);
            programm_beenden();
        }
    }

    // The split doubles plan beside the main window, with a score typed and not saved.
    PlanWindow* planWithScore()
    {
        PlanWindow* plan = typing::openPlan(folder, Kinds[3], [this] { start(); });
        if (!plan || !QTest::qWaitForWindowExposed(plan, waits::Deadline))
            return nullptr;
        plan->activateWindow();
        typing::typeKeys(plan->FilterGrid2, Kinds[3].cell, "3:1");
        typing::endEdit(plan->FilterGrid2);
        return plan;
    }

    // Each press under the box that `open` brings up, both ways, the program started anew each
    // time; `check` runs after the box is answered.
    void eachPress(const std::function<std::function<void()>()>& prepare, const std::vector<Press>& ownPresses,
                   const std::function<void()>& check)
    {
        std::vector<Press> presses = ownPresses;
        presses.insert(presses.end(), std::begin(MainWindowPresses), std::end(MainWindowPresses));
        for (const Press& p : presses)
            for (const Way& way : Ways) {
                SCOPED_TRACE(std::string(p.what) + " by " + way.what);
                const std::function<void()> opening = prepare();
                ASSERT_TRUE(opening);
                pressUnderBox(opening, p.control(), way);
                check();
                programm_beenden();
            }
    }

    // The backup window on its backup page with no target folder: its "Daten sichern >>" then
    // says "Bitte geben Sie ein Zielverzeichnis an."
    std::function<void()> backupWithoutTarget()
    {
        folder.write("Zarpel_Turnier-Hilfe.chm", "x"); // the start then shows no message
        start();
        Form1->show();
        Form1->SpeedButton7->click(); // "Backup"
        if (!Back5 || !Back5->isVisible())
            return {};
        Back5->Edit2->clear();
        return [] { Back5->Button1->click(); };
    }

    QPointer<QWidget> owner;
    QuitWatch* watch = nullptr;
};

TEST_F(ModalBoxes, TheResultChoosersDeleteQuestion)
{
    const auto prepare = [this]() -> std::function<void()> {
        savedgames::prepare(folder, savedgames::Modes[1]);
        start();
        Form1->show();
        Form1->Ergebnisseansehen1Click();
        owner = Form12;
        Form12->activateWindow(); // the question then stands over the chooser
        if (!QTest::qWaitForWindowActive(Form12, waits::Deadline))
            return {};
        return [] { Form12->Button3->click(); }; // "Löschen"
    };
    eachPress(prepare,
              {{"its own Beenden", [] { return static_cast<QObject*>(Form12->Button2); }},
               {"its own Auswahl", [] { return static_cast<QObject*>(Form12->Button1); }}},
              [this] { EXPECT_TRUE(owner && owner->isVisible()); });
}

// A singles or doubles plan that "Altes Spiel laden" showed beside the main window, waiting for
// the file chooser of its "Laden", which is modal without a loop of its own: the main window's
// "Turnierplan" does not replace the plan, nor does its "Beenden" end the program.
TEST_F(ModalBoxes, TheChooserOfAPlanThatAltesSpielLadenShowed)
{
    const Press presses[] = {MainWindowPresses[1], MainWindowPresses[0]};
    for (const typing::PlanKind* kind : {&Kinds[0], &Kinds[1]})
        for (const Press& p : presses) {
            SCOPED_TRACE(std::string(kind->name()) + ", " + p.what);
            savedgames::prepare(folder, kind->mode);
            start();
            Form1->show();
            Form1->SpeedButton2->click(); // "Turnierplan"
            const QString saved = savedgames::keep(folder, kind->mode, kind->mode.entrants);
            kind->window()->hide();
            Form1->findChild<QAction*>("Spielladen1")->trigger();
            ASSERT_TRUE(driver::choose(Form9, saved));
            Form9->Button1->click(); // "Auswahl"
            PlanWindow* plan = kind->window();
            ASSERT_TRUE(plan->isVisible() && !plan->isModal());
            owner = plan;
            pressUnderBox([plan] { plan->Button2->click(); }, p.control(), Ways[0]); // "Laden"
            EXPECT_TRUE(owner && owner->isVisible());
            programm_beenden();
        }
}

// An assistive tool's change of a control in a window that a box blocks: the control keeps its
// value, and the window goes on showing what its handlers made of it.
TEST_F(ModalBoxes, TheTournamentNameUnderTheColourDialog)
{
    const auto prepare = [this]() -> std::function<void()> {
        platform::install(std::unique_ptr<platform::ColourDialogService>()); // the real dialog
        folder.write("Zarpel_Turnier-Hilfe.chm", "x"); // the start then shows no message
        start();
        Form1->show();
        Form1->SpeedButton5->click(); // "Einstellung"
        if (!Form10->isVisible())
            return {};
        return [] { Form10->SpeedButton1->click(); };
    };
    eachChange(prepare, [] { return Form10->Edit1; }, {std::begin(TextChanges), std::end(TextChanges)},
               [] { return QStringList{Form10->Edit1->text()}; });
}

TEST_F(ModalBoxes, TheAutomaticBackupBoxUnderAMessage)
{
    eachChange([this] { return backupWithoutTarget(); }, [] { return Back5->CheckBox1; },
               {std::begin(CheckChanges), std::end(CheckChanges)}, [] {
                   return QStringList{QString::number(Back5->CheckBox1->isChecked()),
                                      QString::number(Optionen.AutoSicherung())};
               });
}

// "Datenwiederherstellung" pressed under the box of the backup page: the backup page stays, its
// button still the backup's, so no restore can copy over the data with it.
TEST_F(ModalBoxes, TheRestoreTabUnderTheBackupPagesMessage)
{
    eachChange([this] { return backupWithoutTarget(); }, [] { return Back5->PageControl1; },
               {std::begin(TabChanges), std::end(TabChanges)}, [] {
                   return QStringList{QString::number(Back5->PageControl1->currentIndex()), Back5->Button1->text(),
                                      QString::number(sicherung::Sicherungsmodus)};
               });
}

// The plan's boxes: its failed save, the main window's question about its unsaved score and its
// screenshot's save dialog. The plan stays, with its score.
class PlanBoxes : public ModalBoxes {
protected:
    void eachPressOverThePlan(const std::function<void(PlanWindow*)>& opening)
    {
        QPointer<PlanWindow> plan;
        const auto prepare = [&]() -> std::function<void()> {
            plan = planWithScore();
            owner = plan;
            if (!plan)
                return {};
            return [&, p = plan.data()] { opening(p); };
        };
        eachPress(prepare, {{"its own Beenden", [&] { return static_cast<QObject*>(plan->Button3); }}}, [&] {
            ASSERT_TRUE(plan);
            EXPECT_TRUE(plan->isVisible());
            EXPECT_EQ(Form17, plan.data());
            EXPECT_EQ(typing::at(plan->FilterGrid2, Kinds[3].cell), "3:1");
        });
    }
};

TEST_F(PlanBoxes, TheFailedSave)
{
    eachPressOverThePlan([](PlanWindow* plan) {
        safesave::setFailureForTests([](const QString&) { return true; });
        plan->Button1->click(); // "Speichern"
    });
}

// "Zeilenhöhe" under the failed save: the spinner keeps its value, the rows their height.
TEST_F(PlanBoxes, TheRowHeightUnderTheFailedSave)
{
    QPointer<PlanWindow> plan;
    const auto prepare = [&]() -> std::function<void()> {
        plan = planWithScore();
        if (!plan)
            return {};
        return [&] {
            safesave::setFailureForTests([](const QString&) { return true; });
            plan->Button1->click(); // "Speichern"
        };
    };
    eachChange(prepare, [&] { return plan->RxSpinEdit2; }, {std::begin(NumberChanges), std::end(NumberChanges)},
               [&] {
                   return QStringList{plan->RxSpinEdit2->text(), QString::number(plan->RxSpinEdit2->value()),
                                      QString::number(plan->FilterGrid1->DefaultRowHeight()),
                                      QString::number(plan->FilterGrid2->DefaultRowHeight())};
               });
}

TEST_F(PlanBoxes, TheUnsavedScoresQuestion)
{
    eachPressOverThePlan([](PlanWindow*) { Form1->SpeedButton2->click(); }); // "Turnierplan"
}

TEST_F(PlanBoxes, TheScreenshotsSaveDialog)
{
    eachPressOverThePlan([](PlanWindow* plan) { plan->Button5->click(); });
}

// "Website besuchen" while the help window is the active window: the question stands over it.
TEST_F(ModalBoxes, AQuestionOverTheHelpWindow)
{
    const auto prepare = [this]() -> std::function<void()> {
        platform::install(std::unique_ptr<platform::HelpService>()); // the real help
        QFile shipped(QStringLiteral(TURNIER_SOURCE_DIR "/help/Zarpel_Turnier-Hilfe.chm"));
        if (!shipped.open(QIODevice::ReadOnly))
            return {};
        folder.write("Zarpel_Turnier-Hilfe.chm", shipped.readAll());
        start();
        Form1->show();
        Form1->Hilfe1Click();
        auto& help = static_cast<platform::RealHelpService&>(platform::help());
        if (!QTest::qWaitFor([&] { return help.window() && help.window()->isVisible(); }, 60000))
            return {};
        owner = help.window();
        owner->activateWindow();
        if (!QTest::qWaitForWindowActive(owner, waits::Deadline))
            return {};
        return [this] {
            Form1->Websitebesuchen1Click();
            EXPECT_TRUE(owner); // the help window stays under the box
        };
    };
    eachPress(prepare,
              {{"its own Inhalt",
                [this] { return static_cast<QObject*>(static_cast<platform::helpfile::HelpWindow*>(owner.data())->contents); }}},
              [this] { EXPECT_TRUE(owner && owner->isVisible()); });
}

} // namespace
