#pragma once
// The result record of a saved singles round robin ("E1" result files), filled from the
// standings table. The result lists read this layout back.
#include <QString>

#include <vector>

class FilterGridCore;
class TSpiel;

// The text a result record takes from cell (c, r), blanks included: empty for a row
// beyond the table. Columns beyond the column count keep their texts in the grid.
QString recordCell(const FilterGridCore& grid, int c, int r);
// The same, and empty for a column beyond the table too.
QString recordCellInTable(const FilterGridCore& grid, int c, int r);

// Record row k = 1 .. 20 from the k-th of the entrants' table rows `rows` (top to bottom;
// beyond them an empty row): the name, the texts of columns 1 .. 19 as game slots, the
// place (column n + 1) in the row's Gesamt slot and the text of column n + 2 (none: beyond
// the table) as Platz; then the plan header. Cells outside the table count as empty. Parts
// of the record not named here keep what they held.
void fillSinglesRecord(TSpiel& spiel, const FilterGridCore& standings, const std::vector<int>& rows, int n,
                       const QString& header);

// The table row that record row k (from 1) takes: the k-th of `rows`, or a row beyond the
// table, which gives empty texts.
int recordRow(const FilterGridCore& standings, const std::vector<int>& rows, int k);
