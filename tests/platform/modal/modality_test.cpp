// What a modal window holds back beyond keys and clicks, whether it runs a loop of its own or
// not: a press of another window's button or menu item by an accessibility action, a direct or
// a queued call does nothing, while the modal window's own controls and windows of its own
// work; an assistive tool changes no control of a blocked window (nor of a disabled one), its
// lists, tables and page tabs included; no window that a waiting box
// or dialog belongs to is deleted under it; the message boxes do not stack; and a signal hook
// that is no longer the program's own is reported.
#include "platform/errors.h"
#include "platform/modal/modality.h"
#include "platform/real_services.h"
#include "platform/modal/signal_hook.h"
#include "support/box_answerer.h"
#include "support/fake_services.h"
#include "support/waits.h"
#include "support/presses_landed.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A window with a button and a menu item whose handlers count their runs.
struct CountingWindow {
    explicit CountingWindow(QWidget* owner = nullptr) : window(owner, owner ? Qt::Window : Qt::WindowFlags())
    {
        button = new QPushButton(QStringLiteral("Beenden"), &window);
        auto* bar = new QMenuBar(&window);
        item = bar->addAction(QStringLiteral("Hilfe"));
        QObject::connect(button, &QPushButton::clicked, &window, platform::guarded([this] { ++pressed; }));
        QObject::connect(item, &QAction::triggered, &window, platform::guarded([this] { ++pressed; }));
        window.show();
    }
    QWidget window;
    QPushButton* button;
    QAction* item;
    int pressed = 0;
};

void accessiblePress(QObject* control)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->actionInterface(), nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

struct Press {
    const char* how;
    std::function<void(CountingWindow&)> press;
};
const Press Presses[] = {
    {"accessibility, button", [](CountingWindow& w) { accessiblePress(w.button); }},
    {"direct call, button", [](CountingWindow& w) { QMetaObject::invokeMethod(w.button, "click"); }},
    {"queued call, button",
     [](CountingWindow& w) { QMetaObject::invokeMethod(w.button, "click", Qt::QueuedConnection); }},
    {"menu item", [](CountingWindow& w) { w.item->trigger(); }},
};

// Runs `inside` within the modal loop of `modal`, shown through the window service as the
// program shows its windows; then closes it.
void whileModal(QDialog& modal, const std::function<void()>& inside)
{
    QTimer::singleShot(0, &modal, [&] {
        inside();
        modal.accept();
    });
    platform::RealWindowService().execModal(&modal);
}

// A modal window runs its loop through the window service as the program's do, or is shown
// without one, as a plan's file chooser is.
struct Showing {
    const char* how;
    void (*whileShown)(QDialog& modal, const std::function<void()>& inside);
};
const Showing Showings[] = {
    {"in its loop", whileModal},
    {"without a loop",
     [](QDialog& modal, const std::function<void()>& inside) {
         modal.show();
         inside();
         modal.hide();
     }},
};

template <typename A, size_t N, typename B, size_t M>
std::vector<std::pair<const A&, const B&>> everyPair(const A (&as)[N], const B (&bs)[M])
{
    std::vector<std::pair<const A&, const B&>> pairs;
    for (const A& a : as)
        for (const B& b : bs)
            pairs.emplace_back(a, b);
    return pairs;
}

TEST(Modality, APressOfAWindowThatTheModalWindowBlocksDoesNothing)
{
    for (const auto& [showing, p] : everyPair(Showings, Presses)) {
        SCOPED_TRACE(std::string(p.how) + ", " + showing.how);
        CountingWindow other;
        QDialog modal;
        modal.setModal(true);
        CountingWindow own(&modal);        // a window of the modal window's own
        CountingWindow itsOwn(&own.window); // and one of that window
        auto* ok = new QPushButton(QStringLiteral("OK"), &modal);
        int okRuns = 0;
        QObject::connect(ok, &QPushButton::clicked, &modal, platform::guarded([&] {
            ++okRuns;
            other.button->click(); // a handler of the modal window acts on another window
        }));
        showing.whileShown(modal, [&] {
            p.press(other);
            p.press(own);
            p.press(itsOwn);
            // An accessibility press clicks a moment later, the other window's first.
            EXPECT_TRUE(QTest::qWaitFor([&] { return own.pressed == 1 && itsOwn.pressed == 1; }, waits::Deadline));
            EXPECT_EQ(other.pressed, 0);
            EXPECT_EQ(own.pressed, 1);
            EXPECT_EQ(itsOwn.pressed, 1);
            ok->click();
            EXPECT_EQ(okRuns, 1);
            EXPECT_EQ(other.pressed, 1);
        });
        // Once the modal window has closed, the other window takes its presses again.
        p.press(other);
        EXPECT_TRUE(QTest::qWaitFor([&] { return other.pressed == 2; }, waits::Deadline));
    }
}

// A window-modal window under an application-modal one is blocked like every other window, as Qt
// holds back its mouse and keyboard; once the application-modal one is gone it takes presses again.
TEST(Modality, AWindowModalWindowUnderAnApplicationModalOneTakesNoPress)
{
    for (const auto& [showing, p] : everyPair(Showings, Presses)) {
        SCOPED_TRACE(std::string(p.how) + ", " + showing.how);
        CountingWindow owner;
        CountingWindow windowModal(&owner.window);
        windowModal.window.hide(); // the modality takes effect at the next showing
        windowModal.window.setWindowModality(Qt::WindowModal);
        windowModal.window.show();
        QDialog modal;
        modal.setModal(true);
        CountingWindow own(&modal);
        showing.whileShown(modal, [&] {
            p.press(windowModal);
            p.press(owner);
            p.press(own);
            EXPECT_TRUE(QTest::qWaitFor([&] { return own.pressed == 1; }, waits::Deadline));
            EXPECT_EQ(windowModal.pressed, 0);
            EXPECT_EQ(owner.pressed, 0);
        });
        p.press(windowModal);
        EXPECT_TRUE(QTest::qWaitFor([&] { return windowModal.pressed == 1; }, waits::Deadline));
    }
}

// A window that a box of its own (or of a window inside it) waits over is deleted only once the
// box has returned: by deleteLater() (a close with WA_DeleteOnClose too) or deleteWhenUnused().
TEST(Modality, NoWindowGoesWhileABoxOfItsOwnWaits)
{
    struct Way {
        const char* how;
        std::function<void(QWidget*)> remove;
    };
    const Way ways[] = {
        {"deleteLater", [](QWidget* w) { w->deleteLater(); }},
        {"close with WA_DeleteOnClose",
         [](QWidget* w) {
             w->setAttribute(Qt::WA_DeleteOnClose);
             w->close();
         }},
        {"deleteWhenUnused", [](QWidget* w) { platform::deleteWhenUnused(w); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        QPointer<QWidget> window = new QWidget;
        window->show();
        auto* inner = new QWidget(window, Qt::Window);
        QPointer<QDialog> box = new QDialog(inner);
        bool whileWaiting = false;
        QTimer::singleShot(0, box, [&] {
            way.remove(window);
            whileWaiting = waits::loopTurned() && window && box;
            if (box)
                box->accept();
        });
        platform::RealWindowService().execModal(box);
        EXPECT_TRUE(whileWaiting);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, waits::Deadline));
    }
    // Unused, it goes at once.
    auto* lone = new QWidget;
    QPointer<QWidget> watched = lone;
    platform::deleteWhenUnused(lone);
    EXPECT_TRUE(watched.isNull());
}

// A question asked while a box is open is refused with the answer of closing it; a message
// waits until the box is answered.
TEST(Modality, BoxesDoNotStack)
{
    fake::Services doubles;
    platform::install(std::make_unique<platform::RealMessageService>());
    QWidget window; // the program's window, which the boxes stand over
    window.show();
    BoxAnswerer boxes;
    platform::Answer inner = platform::Answer::Ok;
    ASSERT_TRUE(inRunningLoop([&] {
        QTimer::singleShot(10, [&] {
            inner = platform::messages().ask(platform::MsgKind::Confirmation, QStringLiteral("Zweite Frage"),
                                             platform::ButtonYes | platform::ButtonNo);
            platform::messages().show(platform::MsgKind::Error, QStringLiteral("Danach"));
        });
        platform::messages().ask(platform::MsgKind::Confirmation, QStringLiteral("Erste Frage"),
                                 platform::ButtonYes | platform::ButtonNo);
        EXPECT_TRUE(QTest::qWaitFor([&] { return boxes.boxes.size() == 2 && !QApplication::activeModalWidget(); },
                                    waits::Deadline));
    }));
    EXPECT_EQ(inner, platform::Answer::No);
    EXPECT_EQ(boxes.texts(), (QStringList{"Erste Frage", "Danach"}));
    EXPECT_EQ(boxes.mostAtOnce, 1);
}

// A window with a spin box, a line edit, a check box, a list, a table and page tabs, as an
// assistive tool finds them.
struct Controls {
    Controls()
    {
        spin = new QSpinBox(&window);
        spin->setValue(21);
        edit = new QLineEdit(QStringLiteral("Turnier"), &window);
        edit->move(0, 40);
        box = new QCheckBox(QStringLiteral("Automatisch"), &window);
        box->move(0, 80);
        list = new QListWidget(&window);
        list->addItems({QStringLiteral("Runde1.jpg"), QStringLiteral("Runde2.jpg"), QStringLiteral("Runde3.jpg")});
        list->setGeometry(0, 120, 200, 100);
        table = new QTableWidget(3, 3, &window);
        table->setGeometry(0, 230, 300, 150);
        tabs = new QTabWidget(&window);
        tabs->addTab(new QWidget, QStringLiteral("Datensicherung"));
        tabs->addTab(new QWidget, QStringLiteral("Datenwiederherstellung"));
        tabs->setGeometry(0, 390, 300, 100);
        window.resize(320, 500);
        window.show();
    }
    QStringList values() const
    {
        QStringList rows, cells;
        for (const QModelIndex& i : list->selectionModel()->selectedIndexes())
            rows << QString::number(i.row());
        for (const QModelIndex& i : table->selectionModel()->selectedIndexes())
            cells << QStringLiteral("%1,%2").arg(i.row()).arg(i.column());
        return {spin->text(), QString::number(spin->value()), edit->text(), QString::number(box->isChecked()),
                rows.join(' '), cells.join(' '), QString::number(tabs->currentIndex())};
    }
    QWidget window;
    QSpinBox* spin;
    QLineEdit* edit;
    QCheckBox* box;
    QListWidget* list;
    QTableWidget* table;
    QTabWidget* tabs;
};

QAccessibleActionInterface* actionOf(QAccessibleInterface* a)
{
    EXPECT_TRUE(a && a->actionInterface());
    static struct : QAccessibleActionInterface {
        QStringList actionNames() const override { return {}; }
        void doAction(const QString&) override {}
        QStringList keyBindingsForAction(const QString&) const override { return {}; }
    } none;
    return a && a->actionInterface() ? a->actionInterface() : &none;
}

struct Change {
    const char* what;
    void (*make)(Controls& c);
};
const Change Changes[] = {
    {"spin box, value set",
     [](Controls& c) { QAccessible::queryAccessibleInterface(c.spin)->valueInterface()->setCurrentValue(40); }},
    {"spin box, text inserted",
     [](Controls& c) { QAccessible::queryAccessibleInterface(c.spin)->editableTextInterface()->insertText(0, "4"); }},
    {"line edit, text inserted",
     [](Controls& c) { QAccessible::queryAccessibleInterface(c.edit)->editableTextInterface()->insertText(0, "abc"); }},
    {"line edit, text set",
     [](Controls& c) { QAccessible::queryAccessibleInterface(c.edit)->setText(QAccessible::Value, "abc"); }},
    {"line edit, text deleted",
     [](Controls& c) { QAccessible::queryAccessibleInterface(c.edit)->editableTextInterface()->deleteText(0, 3); }},
    {"check box, toggled",
     [](Controls& c) {
         QAccessible::queryAccessibleInterface(c.box)->actionInterface()->doAction(
             QAccessibleActionInterface::toggleAction());
     }},
    // The rows, cells and tabs are interfaces that the list, the table and the tab bar make
    // themselves.
    {"list, row selected",
     [](Controls& c) { QAccessible::queryAccessibleInterface(c.list)->tableInterface()->selectRow(1); }},
    {"list, entry toggled",
     [](Controls& c) {
         actionOf(QAccessible::queryAccessibleInterface(c.list)->child(2))
             ->doAction(QAccessibleActionInterface::toggleAction());
     }},
    {"table, cell toggled",
     [](Controls& c) {
         actionOf(QAccessible::queryAccessibleInterface(c.table)->tableInterface()->cellAt(1, 1))
             ->doAction(QAccessibleActionInterface::toggleAction());
     }},
    {"page tab, pressed",
     [](Controls& c) {
         actionOf(QAccessible::queryAccessibleInterface(c.tabs->tabBar())->child(1))
             ->doAction(QAccessibleActionInterface::pressAction());
     }},
};

// An assistive tool's change reaches a control only where the user's would: in a window that
// no modal window blocks, and where the control is enabled.
TEST(Modality, AnAssistiveToolChangesNoControlThatTakesNoInput)
{
    struct State {
        const char* what;
        std::function<void(Controls&, const std::function<void()>&)> within;
        bool changes;
    };
    const State states[] = {
        {"free", [](Controls&, const std::function<void()>& change) { change(); }, true},
        {"blocked by a modal window",
         [](Controls&, const std::function<void()>& change) {
             QDialog modal;
             modal.setWindowModality(Qt::ApplicationModal);
             modal.show();
             change();
         },
         false},
        {"disabled",
         [](Controls& c, const std::function<void()>& change) {
             c.window.setEnabled(false);
             change();
             c.window.setEnabled(true);
         },
         false},
    };
    for (const auto& [state, change] : everyPair(states, Changes)) {
        SCOPED_TRACE(std::string(change.what) + ", " + state.what);
        Controls controls;
        const QStringList before = controls.values();
        state.within(controls, [&] { change.make(controls); });
        EXPECT_EQ(controls.values() != before, state.changes) << controls.values().join(" | ").toStdString();
    }
}

// What an assistive tool reads of the tabs, entries and cells reads as Qt made them: each knows its
// place in its control, and the same part is the same interface each time.
TEST(Modality, TheTabsEntriesAndCellsReadAsQtMadeThem)
{
    Controls controls;
    controls.table->setItem(1, 2, new QTableWidgetItem(QStringLiteral("3:1")));
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(controls.tabs->tabBar());
    QAccessibleInterface* tab = bar->child(1);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->text(QAccessible::Name), "Datenwiederherstellung");
    EXPECT_EQ(bar->indexOfChild(tab), 1);
    EXPECT_EQ(tab->parent(), bar);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(controls.list);
    QAccessibleInterface* entry = list->child(2);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->text(QAccessible::Name), "Runde3.jpg");
    EXPECT_EQ(list->indexOfChild(entry), 2);
    EXPECT_EQ(list->child(2), entry);
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(controls.table)->tableInterface()->cellAt(1, 2);
    ASSERT_TRUE(cell && cell->tableCellInterface());
    EXPECT_EQ(cell->text(QAccessible::Name), "3:1");
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 2);
}

// Something else in the process registers QtCore's signal hook: the next modal loop says so
// in the log, since presses can then no longer be judged.
TEST(Modality, AForeignSignalHookIsReportedAsAModalLoopStarts)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
        if (type == QtWarningMsg)
            warnings << m;
    });
    const auto ownLoop = [] {
        QDialog modal;
        QTimer::singleShot(0, &modal, [&] { modal.accept(); });
        platform::RealWindowService().execModal(&modal);
    };
    ownLoop();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(" | ").toStdString();

    // As another tool in the process (a debugger's helper, a test library's signal dump) does.
    static QSignalSpyCallbackSet foreign{nullptr, nullptr, nullptr, nullptr};
    qt_register_signal_spy_callbacks(&foreign);
    ownLoop();
    platform::watchSignalSenders(true);
    qInstallMessageHandler(before);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains("Signal-Haken")) << warnings[0].toStdString();
}

} // namespace
