#pragma once
// The four plan windows with scores typed into their cross tables as the organiser types
// them: a key at a time, inside the running event loop, with message boxes that block and
// take the focus as on the desktop.
#include "participants/participants_fixture.h"
#include "results/saved_games.h"
#include "support/box_answerer.h"
#include "support/conversion_error.h"
#include "support/presses_landed.h"
#include "support/waits.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QApplication>

#include <vector>

namespace typing {

// The control that has the focus: a spin box or date edit for the line edit inside it.
inline QWidget* focusedControl()
{
    QWidget* w = QApplication::focusWidget();
    while (w && w->objectName().startsWith(QLatin1String("qt_")))
        w = w->parentWidget();
    return w;
}

// A key as the platform delivers it: to the widget with the focus.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    if (QWidget* f = QApplication::focusWidget())
        QTest::keyClick(f, key, modifiers);
    waits::loopTurned();
}

// What the main window asks before plans lose scores typed since their last save or load.
inline const QString UnsavedScoresQuestion =
    QStringLiteral("Im Spielplan stehen Ergebnisse, die nicht gespeichert sind. Trotzdem fortfahren?");

struct PlanKind {
    savedgames::ModeSetup mode;
    QPoint cell, other;               // a score cell, and another cell of the plan
    QPoint rowEntrant, columnEntrant; // the standings cells the score cell's two parts go to
    QPoint rowPlace;                  // the row entrant's place
    bool checksOnClick;               // a click into the cross table runs the entry again
    const char* name() const { return mode.mode; }
    PlanWindow* window() const { return savedgames::window(mode); }
};

inline const PlanKind Kinds[] = {
    {{"E1", "Einzelspiel", 4, 1, false}, {1, 2}, {2, 3}, {1, 2}, {1, 1}, {5, 2}, false},
    {{"D1", "Doppelspiel", 4, 2, false}, {1, 2}, {2, 3}, {1, 2}, {1, 1}, {5, 2}, true},
    {{"E2", "Splittspiel", 3, 1, true}, {1, 1}, {2, 2}, {1, 12}, {1, 1}, {5, 12}, true},
    {{"D2", "Doppelsplittspiel", 3, 2, true}, {1, 1}, {2, 2}, {1, 12}, {1, 1}, {5, 12}, true},
};

// The program started with a plan of `kind` open beside the main window, as the organiser
// has it.
inline PlanWindow* openPlan(const TempFolder& folder, const PlanKind& kind, const std::function<void()>& start)
{
    savedgames::prepare(folder, kind.mode);
    start();
    Form1->show();
    Form1->urnierplananzeigen1Click();
    return kind.window();
}

// The same after the program started before has ended, the plan window made active.
inline PlanWindow* openActivePlan(const TempFolder& folder, const PlanKind& kind, const std::function<void()>& start)
{
    programm_beenden();
    PlanWindow* w = openPlan(folder, kind, start);
    if (w) {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w, waits::Deadline)) << kind.name();
    }
    return w;
}

// The cell editor open in the grid; null when none is.
inline QLineEdit* openEditor(TFilterGrid* grid)
{
    for (QLineEdit* e : grid->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

// Types `text` key by key into `cell`; the first key opens its editor unless one is open.
// The editor stays open.
inline void typeKeys(TFilterGrid* grid, QPoint cell, const QString& text)
{
    if (!openEditor(grid)) {
        grid->setFocus();
        grid->SelectCellsEditing(cell.x(), cell.y());
    }
    for (QChar ch : text) {
        QLineEdit* editor = openEditor(grid);
        QTest::keyClick(editor ? static_cast<QWidget*>(editor) : grid, ch.toLatin1());
        waits::loopTurned(); // the window is active again after a box
    }
}

// Opens the editor of `cell` with F2, its text kept and the cursor at its end.
inline QLineEdit* editCell(TFilterGrid* grid, QPoint cell)
{
    grid->setFocus();
    grid->SelectCellsEditing(cell.x(), cell.y());
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* editor = openEditor(grid);
    if (editor)
        QTest::keyClick(editor, Qt::Key_End);
    return editor;
}

// Pastes `text` from the clipboard into the editor of `cell`.
inline void paste(TFilterGrid* grid, QPoint cell, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QLineEdit* editor = openEditor(grid);
    if (!editor)
        editor = editCell(grid, cell);
    if (editor)
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
}

// Lets what the program queued run, its deferred deletions included.
inline void letRun()
{
    waits::loopTurned();
}

// Ends the open edit with Enter.
inline void endEdit(TFilterGrid* grid)
{
    if (QLineEdit* editor = openEditor(grid))
        QTest::keyClick(editor, Qt::Key_Return);
    letRun();
}

// The cell's editor opened, its text replaced by `text` typed key by key, and Enter.
inline void retype(TFilterGrid* grid, QPoint cell, const QString& text)
{
    if (QLineEdit* editor = editCell(grid, cell)) {
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
    }
    typeKeys(grid, cell, text);
    endEdit(grid);
}

inline QString at(TFilterGrid* grid, QPoint p)
{
    return grid->Cells(p.x(), p.y()).trimmed();
}

// One step of what the organiser does. A step that shows a window modally waits in its loop,
// and the steps after it run inside that loop, as the organiser works on in the window.
struct Step {
    std::function<void()> run;
    bool showsModal = false;
};

// Runs the steps one after the other, each from the event loop running at its moment, inside
// the application's running loop; false when they did not all come to their end.
inline bool runSteps(const std::vector<Step>& steps)
{
    QObject pending; // steps not run yet are dropped with it
    size_t ran = 0;
    std::function<void(size_t)> queue = [&](size_t i) {
        if (i >= steps.size())
            return;
        QTimer::singleShot(30, &pending, [&, i] {
            if (steps[i].showsModal)
                queue(i + 1);
            steps[i].run();
            ++ran;
            if (!steps[i].showsModal)
                queue(i + 1);
        });
    };
    return inRunningLoop([&] {
        queue(0);
        QElapsedTimer clock;
        clock.start();
        while (ran < steps.size() && clock.elapsed() < 2 * waits::Deadline)
            QTest::qWait(20);
    }) && ran == steps.size();
}

} // namespace typing
