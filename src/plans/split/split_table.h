#pragma once
// The tables of a split plan: group 1 in standings rows 1-10, the label row 11, group 2 in
// rows 12-21; the cross table has group 1 across and group 2 down, always 10 x 10 cells.
// A score typed into cross cell (c, r) is "goals of group-2 entrant r : goals of group-1
// entrant c". Shared by the split singles and the split doubles window.
#include <QString>

class FilterGridCore;

namespace split {

constexpr int GroupSlots = 10; // entrant places per group, whatever the group size
constexpr int LabelRow = 11;   // "        Gruppe 2"
constexpr int StandingsRows = 22;

// The standings row of entrant k (1-10) of group 1 or 2.
int standingsRow(int group, int k);

// A standings cell (column, row).
struct Cell {
    int column, row;
    bool operator==(const Cell&) const = default;
};
// Group-2 entrant r's goals of cross cell (c, r): its match column c.
Cell rowEntrantCell(int c, int r);
// Group-1 entrant c's goals of cross cell (c, r): its match column r.
Cell columnEntrantCell(int c, int r);

// A cross cell beyond the group size n belongs to no match and takes no entry.
bool isLocked(int c, int r, int n);
// How often the entry guard says "Hier keine Eingabe möglich." for cell (c, r): once for
// a column beyond n, once more for a row beyond n.
int lockMessages(int c, int r, int n);

// Score entry for cross cell (c, r): both entrants' match cells follow its text. A part
// that is no whole number throws EConvertError and changes nothing; a locked cell
// changes nothing.
void enterScore(FilterGridCore& standings, const FilterGridCore& cross, int n, int c, int r);

// The name an entrant place shows: `placeholder` ("/" for players, " / " for teams)
// when its first name slot is empty.
QString nameOrPlaceholder(const QString& firstSlot, const QString& name, const QString& placeholder);

} // namespace split
