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

// The standings row of each entrant 1 .. n (index 0 unused; 0 where none is found).
// Rows are found by the entrant's name, as the cross table's first column gives it, so
// a sorted standings table still gets each score; where several rows carry a name (entrants
// of the same name, or an empty entrant name beside the empty rows of a game saved by an
// earlier version), each entrant takes the row whose match cells differ least from its
// scores in the cross table (the cell being edited, named by `edited`, does not count: its
// new score is not yet there).
struct Cell {
    int col = -1, row = -1;
};
std::vector<int> entrantRows(const FilterGridCore& standings, const FilterGridCore& cross, int n,
                             Cell edited = {});

// The rows of the standings table that hold entrants 1 .. n, top to bottom, wherever a sort
// has put them; a row no entrant holds is not among them.
std::vector<int> rowsOfEntrants(const FilterGridCore& standings, const FilterGridCore& cross, int n);

// Score entry for cross-table cell (c, r): both entrants' match cells follow its text.
// A part that is no whole number throws EConvertError and changes nothing.
void enterScore(FilterGridCore& standings, const FilterGridCore& cross, int n, int c, int r);

} // namespace roundrobin
