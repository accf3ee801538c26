#pragma once
// The cross table of a round robin (singles and doubles): every pair of entrants meets
// in one score cell below the diagonal, and its two parts feed one match cell of each
// entrant's row in the standings table.
#include <vector>

class FilterGridCore;

namespace roundrobin {

// A match cell of the standings table: the column, and the entrant whose row it is.
struct Target {
    int column;
    int entrant;
    bool operator==(const Target&) const = default;
};

// Cells (c, r) with 1 <= c < r <= n take a score; the others are blocked.
bool isScoreCell(int c, int r, int n);
// Where the parts of score cell (c, r) go: the row entrant r's goals into column c,
// the column entrant c's goals into column r - 1.
Target rowEntrantTarget(int c, int r);
Target columnEntrantTarget(int c, int r);

// The score cell that feeds match column k of entrant t, and whether t's goals are its
// left part (t is the cell's row entrant) or its right part.
struct Source {
    int col, row;
    bool left;
    bool operator==(const Source&) const = default;
};
Source source(int t, int k);

// Each standings row carries the number of its entrant (1 .. n) in this cell beyond the shown
// columns, so the row takes it along wherever a sort moves it, and an entrant is found by its
// place in the plan whatever the names are. No file gets it: the grid files end at the column
// count, the result records read no column beyond 22.
constexpr int EntrantColumn = 40;

// The layout's rows: row k holds entrant k, no other row an entrant.
void numberLayoutRows(FilterGridCore& standings, int n);

// A loaded game's rows carry no numbers: entrant t takes a row that shows its name (compared
// as one line: a line break, or the grid file's "¯" for one, as a blank; a lone blank, which a
// sort leaves in an empty cell, as the empty name). Where several rows share a name, their
// entrants take the rows whose match cells fit their scores in the cross table best
// altogether, and otherwise keep the order of the table. Every entrant still without a row
// (its name changed by hand, or split over its row by a line break that an earlier version let
// into it) takes one of the rows that no name claimed, again by the best fit of its scores.
void numberLoadedRows(FilterGridCore& standings, const FilterGridCore& cross, int n);

// The standings row of each entrant 1 .. n (index 0 unused; 0 where no row carries it).
std::vector<int> entrantRows(const FilterGridCore& standings, int n);

// The rows of the standings table that hold entrants 1 .. n, top to bottom, wherever a sort
// has put them; a row no entrant holds is not among them.
std::vector<int> rowsOfEntrants(const FilterGridCore& standings, int n);

// The last column of a standings table of n entrants that holds whole numbers only: the match
// columns, the total and the place (column n + 1) have the number type, and so do the
// columns up to 20 the layout has always typed.
int lastNumberColumn(int n);

// A row that a sort split by a line break in its entrant's name (the name's first line in the
// name cell, its further lines in the next cells, every score that many cells on) is written
// afresh once its entrant is known: the name on one line, the match cells from the cross table,
// no total or place until the ranking gives them. Every other row stays as it is.
void writeSplitRowsAfresh(FilterGridCore& standings, const FilterGridCore& cross, int n);

// A saved game is loaded into both tables: its rows are numbered by their names
// (numberLoadedRows), the rows split by a line break are written afresh
// (writeSplitRowsAfresh), and the total and the place have the number type whatever the file
// gave them, so that a sort by them orders numbers.
void takeLoadedGame(FilterGridCore& standings, const FilterGridCore& cross, int n);

// Score entry for cross-table cell (c, r): both entrants' match cells follow its text.
// A part that is no whole number throws EConvertError and changes nothing.
void enterScore(FilterGridCore& standings, const FilterGridCore& cross, int n, int c, int r);

} // namespace roundrobin
