#pragma once
// The random draw of the groups without any window: the draw list "Str_list.txt", the
// draw rounds, how each mode puts the drawn names into the group slots, and the counts.
#include "data/records.h"

#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

extern int Losanzahl;    // records of "Zarpeln.zqt" at the last list writing
extern int Listenanzahl; // lines of that list

inline const QString ZiehungslisteDatei = QStringLiteral("Str_list.txt");

namespace losziehung {

// The generator is seeded once at program start; tests seed it themselves.
void zufallStarten();
void zufallSetzen(std::uint32_t seed);
// A uniformly distributed whole number 0 .. n-1 (0 when n < 1).
int zufall(int n);

enum class Liste { OhneSpieler, Geschrieben, NichtGeschrieben };
// Writes "Str_list.txt" (Windows-1252, CR LF) with one line "Vorname Name" per record of
// "Zarpeln.zqt" and sets both counts. Without "Zarpeln.zqt", or when the list cannot be
// written, the counts stay as they were.
Liste listeSchreiben();
// The lines of "Str_list.txt"; none when it cannot be opened.
std::optional<QStringList> listeLesen();

// The draw rounds: the indices 0 .. losanzahl-1 in the order they were drawn, each once.
// Every round places the next undrawn index; rounds beyond losanzahl place nothing.
std::vector<int> ziehen(int losanzahl, int runden);

// The drawn names in draw order (position i at index i-1); an index the list lacks gives "".
QStringList namenInZiehungsfolge(const std::vector<int>& indizes, const QStringList& liste);

// Split draws: odd positions up to `letzteUngerade` go to group 1, all others to group 2.
struct Zweiteilung {
    QStringList gruppe1, gruppe2;
};
Zweiteilung teilen(const QStringList& namen, int letzteUngerade);

// Slots from..bis := the names in order, cut to 50 characters; slots without a name stay as they are.
void slotsBelegen(TGruppe& gruppe, int von, int bis, const QStringList& namen);
void slotsLeeren(TGruppe& gruppe, int von, int bis);

// The highest k <= grenze whose slot k is filled; 0 when none is.
int hoechsterSlot(TGruppe& gruppe, int grenze);
// The highest k <= grenze with slots 2k-1 and 2k both filled; 0 when none is.
int hoechstesPaar(TGruppe& gruppe, int grenze);

enum class Modus { Einzelspiel, Doppelspiel, Splittspiel, Doppelsplittspiel };

struct Ziehung {
    std::vector<int> indizes; // drawn list lines, in draw order
    QStringList namen;        // the names at draw positions 1, 2, ...
    Zweiteilung teilung;      // split modes: the two working lists
};

// Why a draw stopped before placing any name.
enum class Abbruch { ListeNichtGeschrieben, ListeNichtGelesen };

// One draw of a mode on `Gruppe`: clears the mode's slots, writes and reads the draw list,
// draws every line once, puts the names into the slots and sets `Teilnehmerzahl` by the
// mode's count (unchanged when nothing counts). Saves nothing. None when the draw list
// cannot be rewritten or read (the reason goes to `abbruch`); the cleared slots then
// stay cleared.
std::optional<Ziehung> gruppeZiehen(Modus modus, Abbruch* abbruch = nullptr);

} // namespace losziehung
