#pragma once
// Writing the grid files of a saved game: a file that cannot be written is reported, so
// the organiser never believes a game saved that is not.
#include <QString>

class TFilterGrid;

namespace tablefile {

// "Die Datei <path> konnte nicht gespeichert werden."
QString notSaved(const QString& path);
// Saves `grid` with its column settings under `path`; throws EInOutError with notSaved().
void save(TFilterGrid* grid, const QString& path);

} // namespace tablefile
