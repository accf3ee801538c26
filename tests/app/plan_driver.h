#pragma once
// Drives a plan window the way the organiser does: scores typed key by key into the
// cross table, and the standings read back by entrant.
#include "app_fixture.h"
#include "grid/filtergrid.h"
#include "plans/common/saved_names.h"
#include "platform/real_services.h"
#include "results/dateiwahl.h"
#include "support/waits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace driver {

// The real window service from here on: a modal window's loop blocks. Should a step fail,
// every window is hidden after twice a wait's deadline, so that the test ends; the limit ends
// with `timeLimit`.
inline void useRealWindows(QObject& timeLimit)
{
    platform::install(std::make_unique<platform::RealWindowService>());
    QTimer::singleShot(2 * waits::Deadline, &timeLimit, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
    });
}

// A click on the button through its window, as the platform delivers one: a window that a
// modal one blocks drops it, and the button takes the focus from the widget that had it.
inline void clickThrough(QAbstractButton* b)
{
    QWidget* w = b->window();
    if (QTest::qWaitForWindowExposed(w, waits::Deadline))
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, b->mapTo(w, b->rect().center()));
}

// The options and the group record a selection of `names` for a singles round robin leaves.
inline void prepareSingles(const TempFolder& folder, const QStringList& names)
{
    DatenVerzeichnis = folder.path();
    folder.write("Zarpel_Turnier-Hilfe.chm", "x");
    Optionen.setDefaults();
    Optionen.Spielart() = "Einzelspiel";
    Optionen.Teilnehmerzahl() = int(names.size());
    Optionen.Turniertitel() = "Vereinsmeisterschaft";
    Optionen.FarbeGruppe1() = 0xC0FFFF;
    Optionen.FarbeGruppe2() = 0xC0FFC0;
    Optionen.Sperrfarbe() = 0xD0D0D0;
    Optionen.Hintergrundfarbe() = 0xFFFFFF;
    optionen_speichern();
    for (int k = 1; k <= int(names.size()); ++k)
        Gruppe.Namen(k) = names[k - 1];
    gruppe_speichern();
}

// Types `text` into cell (c, r): the first key opens the cell's editor, Enter ends it.
inline void typeScore(TFilterGrid* grid, int c, int r, const QString& text,
                      const std::function<void(const QString&)>& afterEachKey = {})
{
    grid->setFocus();
    grid->SelectCellsEditing(c, r);
    QLineEdit* editor = nullptr;
    QString typed;
    for (QChar ch : text) {
        QTest::keyClick(editor ? static_cast<QWidget*>(editor) : grid, ch.toLatin1());
        if (!editor)
            editor = grid->findChild<QLineEdit*>();
        typed += ch;
        if (afterEachKey)
            afterEachKey(typed);
    }
    if (editor)
        QTest::keyClick(editor, Qt::Key_Return);
    // The view closes its editor through a queued call and deletes it later.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens the editor of cell (c, r), deletes its text and ends the editing.
inline void clearCell(TFilterGrid* grid, int c, int r)
{
    grid->SelectCellsEditing(c, r);
    QTest::keyClick(grid, Qt::Key_F2);
    if (QLineEdit* editor = grid->findChild<QLineEdit*>()) {
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    QApplication::processEvents();
}

// Column `c` of the standings row that shows `name`.
inline QString standing(TFilterGrid* standings, const QString& name, int c)
{
    for (int r = 1; r < standings->RowCount(); ++r)
        if (standings->Cells(0, r).trimmed() == name)
            return standings->Cells(c, r).trimmed();
    return QStringLiteral("<no row>");
}

// Selects `name` in the chooser's list; false when it is not listed.
inline bool choose(ChooserWindow* chooser, const QString& name)
{
    const auto found = chooser->FileListBox1->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    chooser->FileListBox1->setCurrentItem(found.first());
    return true;
}

inline QStringList listed(ChooserWindow* chooser)
{
    QStringList names;
    for (int i = 0; i < chooser->FileListBox1->count(); ++i)
        names << chooser->FileListBox1->item(i)->text();
    return names;
}

// A saved grid file whose column settings the reload would stop in: the count of settings
// (line 5 + rows x columns, from 0) or the first setting's second field replaced.
inline QByteArray damagedSettings(const QByteArray& file, const QByteArray& count, const QByteArray& alignment)
{
    QList<QByteArray> lines = file.split('\n');
    const int countAt = 5 + lines[1].toInt() * lines[2].toInt();
    if (!count.isEmpty())
        lines[countAt] = count;
    if (!alignment.isEmpty()) {
        QList<QByteArray> fields = lines[countAt + 1].split('\xAB'); // the settings' field separator
        fields[1] = alignment;
        lines[countAt + 1] = fields.join('\xAB');
    }
    return lines.join('\n');
}

// Today's saved-game names of a plan of n entrants (a singles plan unless `code` names another mode).
inline QString today(const char* kind, int n, const char* code = "E1")
{
    const QDate d = QDate::currentDate();
    const QString k = QString::fromLatin1(kind);
    const QString mode = QString::fromLatin1(code);
    if (k == QLatin1String("Tab"))
        return savednames::standingsFile(mode, n, d);
    if (k == QLatin1String("Tub"))
        return savednames::crossFile(mode, n, d);
    return savednames::resultFile(mode, n, d);
}

// What a plan window shows when "Speichern" failed at `path` and the saved game is as it was.
inline QString gameNotSaved(const QString& path)
{
    return "Die Datei " + path
           + " konnte nicht gespeichert werden.\nDas Spiel wurde nicht gespeichert; keine seiner Dateien wurde "
             "ge\u00e4ndert.";
}

} // namespace driver
