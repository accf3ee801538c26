#pragma once
// The CSV export of a result list: one line per table row (the header row first, in the
// order shown), the cells of columns 0-25 whatever the table's width, each trimmed and
// followed by "#", Windows-1252, CR LF. No quoting: a "#" in a cell stays as it is.
#include <QByteArray>
#include <QString>

class FilterGridCore;

namespace csvexport {

// One entry: the description "CSV-Dateien (*.csv)" with the pattern "*.CSV".
inline const QString Filter = QStringLiteral("CSV-Dateien (*.csv) (*.CSV)");
constexpr int Fields = 26;

// The chosen name with ".csv" appended unless the text ".csv" (lower case) occurs in it.
QString withSuffix(const QString& chosen);

QByteArray bytes(const FilterGridCore& grid);

// Replaces the file `path` with the export; false when it cannot be written completely.
bool write(const QString& path, const FilterGridCore& grid);

} // namespace csvexport
