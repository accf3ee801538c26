#pragma once
// What the selection's "Speichern" decides and writes, without the window.
#include <QString>
#include <vector>

// One ticked row of the selection grid, texts as they stand in the cells.
struct Auswahlzeile {
    QString nr, name, vorname;
};

// Writes "Zarpeln.zqt" anew with one record per row (texts trimmed, at most 50
// characters; by `Namensanzeige` 1 without surname, 2 without first name) and puts the
// display names of the first 20 rows into the group slots, after emptying all 40.
// Returns the number of rows. The group record is not saved here.
int auswahlSchreiben(const std::vector<Auswahlzeile>& zeilen, int namensanzeige);

// The group step that the mode and grouping choices start.
enum class Gruppenschritt {
    Keiner,              // no mode or no grouping chosen
    DoppelJederGegenJeden,
    EinzelAutomatisch,   // "Splittspiel", drawn
    DoppelAutomatisch,   // "Doppelsplittspiel", drawn
    Manuell,             // two groups by hand in the dual list, for either mode
    EinzelJederGegenJeden,
};
Gruppenschritt gruppenschritt(bool einzel, bool doppel, bool automatisch, bool manuell, bool jederGegenJeden);

// The mode name and `Doppel` a step stores; `Spielcode` takes the name for the drawn steps.
struct Spielmodus {
    QString spielart; // empty: nothing is stored
    int doppel = 0;
    bool auchSpielcode = false;
};
Spielmodus spielmodus(Gruppenschritt schritt, bool doppel);
