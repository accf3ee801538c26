#pragma once
// How a result record becomes a result list: one routine per layout, working on the
// list's table alone. The lists show the stored texts; nothing is counted or ranked.
// Each routine leaves the table with its headers, rows and column settings applied;
// the window fits the widths and sets fonts and captions.
#include "data/records.h"
#include "grid/gridcore.h"

namespace resultlayout {

// The header of the place column: the word and four blanks.
inline const QString PlaceHeader = QStringLiteral("Platz    ");

// "E1" files of n players: "Spieler", "Sp1" … "Sp<n-1>", "Ges.", the place; the hidden
// column n + 2 carries the record's place slot. Rows named " / " are skipped.
void singles(FilterGridCore& grid, TSpiel& game, int n);

// "D1" (split = false: n teams) and "D2" files (split = true: n teams per group). Every
// row carries game slots 1-19, so the columns after the place hold the slots beyond it.
void doubles(FilterGridCore& grid, TSpiel& game, int n, bool split);

// "E2" files, n players per group; rows named "/" (a place without a player) are skipped.
void splitSingles(FilterGridCore& grid, TSpiel& game, int n);

// Two groups of doubles teams with three round columns, sorted by the stored place;
// n match columns. No window opens this layout.
void twoGroupRounds(FilterGridCore& grid, TSpiel& game, int n);

} // namespace resultlayout
