#pragma once
// Saved games of every mode for the chooser tests: a group set up for the mode, its plan
// opened, and the plan's two tables kept under the names the savers use.
#include "app/main_window.h"
#include "app/plan_driver.h"
#include "plans/roundrobin/doppelplan.h"
#include "plans/roundrobin/einzelplan.h"
#include "plans/split/splitplan.h"
#include "results/reload.h"

namespace savedgames {

struct ModeSetup {
    const char* code;
    const char* mode;
    int entrants;   // per group in the split modes
    int slotsPerEntrant;
    bool split;
};

inline const ModeSetup Modes[] = {
    {"E1", "Einzelspiel", 3, 1, false},
    {"D1", "Doppelspiel", 3, 2, false},
    {"E2", "Splittspiel", 2, 1, true},
    {"D2", "Doppelsplittspiel", 2, 2, true},
};

// The options and group record of a tournament of `m` (names "P1", "P2", …).
inline void prepare(const TempFolder& folder, const ModeSetup& m)
{
    driver::prepareSingles(folder, {});
    Optionen.Spielart() = m.mode;
    Optionen.Teilnehmerzahl() = m.entrants;
    optionen_speichern();
    const int half = m.slotsPerEntrant * 10;
    int k = 0;
    for (int g = 0; g < (m.split ? 2 : 1); ++g)
        for (int s = 1; s <= m.entrants * m.slotsPerEntrant; ++s)
            Gruppe.Namen(g * half + s) = "P" + QString::number(++k);
    gruppe_speichern();
}

inline PlanWindow* window(const ModeSetup& m)
{
    const QString code = m.code;
    if (code == "E1")
        return Form6;
    if (code == "D1")
        return Form5;
    return code == "E2" ? static_cast<PlanWindow*>(Form16) : Form17;
}

// Keeps the open plan's tables as the game of `m` with `n` entrants; returns the
// standings name.
inline QString keep(const TempFolder& folder, const ModeSetup& m, int n)
{
    PlanWindow* w = window(m);
    const QDate d(2024, 5, 3);
    const QString standings = savednames::standingsFile(m.code, n, d);
    w->FilterGrid1->SetFileName(folder.file(standings));
    w->FilterGrid1->SaveToFile(true, 0);
    w->FilterGrid2->SetFileName(folder.file(savednames::crossFile(m.code, n, d)));
    w->FilterGrid2->SaveToFile(true, 0);
    return standings;
}

} // namespace savedgames
