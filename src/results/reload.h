#pragma once
// Reloading a saved game through the file chooser ("Auswahl" with purpose 2): the chosen
// standings file and its cross-table file go back into the plan window of the current mode.
#include <QString>

class PlanWindow;

namespace reload {

// `name` is the chosen standings file's name without folder; the game goes into `into`,
// the plan window whose "Laden" opened the chooser, or else the window of the current mode.
void savedGame(const QString& name, PlanWindow* into = nullptr);

// A grid file that does not exist or cannot be read as one throws EInOutError
// "Die Datei <path> konnte nicht gelesen werden." (checked before a table changes).
void checkReadable(const QString& path);

} // namespace reload
