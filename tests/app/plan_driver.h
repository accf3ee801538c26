#pragma once
// Drives a plan window the way the organiser does: scores typed key by key into the
// cross table, and the standings read back by entrant.
#include "app_fixture.h"
#include "grid/filtergrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace driver {

// The options and the group record a selection of `names` for a singles round robin leaves.
inline void prepareSingles(const TempFolder& folder, const QStringList& names)
{
    DatenVerzeichnis = folder.path();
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

// Column `c` of the standings row that shows `name`.
inline QString standing(TFilterGrid* standings, const QString& name, int c)
{
    for (int r = 1; r < standings->RowCount(); ++r)
        if (standings->Cells(0, r).trimmed() == name)
            return standings->Cells(c, r).trimmed();
    return QStringLiteral("<no row>");
}

} // namespace driver
