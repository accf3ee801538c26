#pragma once
// Reloading a saved game through the file chooser ("Auswahl" with purpose 2): the chosen
// standings file and its cross-table file go back into the plan window of the current mode.
#include <QString>

class PlanWindow;
namespace savedname { struct Mode; }

namespace reload {

// `name` is the chosen standings file's name without folder; the game goes into `into`,
// the plan window whose "Laden" opened the chooser, or else the window of the current
// mode, and that window's mode gives the positions that read the name. An empty name
// (nothing chosen) loads nothing; the window ranks again what it shows.
void savedGame(const QString& name, PlanWindow* into = nullptr);

// A saved game whose name and files were found sound.
struct Checked {
    int count;
    QString standings, cross; // full paths
};
// The count and the cross-table name by the positions of `mode`, both files readable;
// otherwise the conversion error or EInOutError is thrown and nothing has changed.
Checked check(const QString& name, const savedname::Mode& mode);

// The plan window of a mode (the singles window exists only once it was opened).
PlanWindow* windowOf(const savedname::Mode& mode);

// A grid file that does not exist or cannot be read as the reload reads it (column
// settings included) throws EInOutError "Die Datei <path> konnte nicht gelesen werden."
// (checked before a table changes).
void checkReadable(const QString& path);

} // namespace reload
