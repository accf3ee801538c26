// The places of a round-robin plan of twenty sort as numbers: a click on the place title
// orders 1, 2, …, 20, also in a game of twenty saved before the place column had the number
// type and loaded again.
#include "app/main_window.h"
#include "participants/participants_fixture.h"
#include "plan_driver.h"
#include "plans/roundrobin/doppelplan.h"
#include "plans/roundrobin/einzelplan.h"

namespace {

constexpr int N = 20;

struct Mode {
    const char* code;
    const char* name;
    int slotsPerEntrant;
    const char* placeTitle;
};
const Mode Modes[] = {{"E1", "Einzelspiel", 1, "Platz"}, {"D1", "Doppelspiel", 2, " Plz."}};

class PlaceColumns : public ProgramTest {
protected:
    PlanWindow* open(const Mode& mode)
    {
        QStringList names;
        for (int k = 1; k <= N * mode.slotsPerEntrant; ++k)
            names << QStringLiteral("P%1").arg(k);
        driver::prepareSingles(folder, names);
        Optionen.Spielart() = mode.name;
        Optionen.Teilnehmerzahl() = N;
        optionen_speichern();
        start();
        Form1->urnierplananzeigen1Click();
        return mode.slotsPerEntrant == 1 ? static_cast<PlanWindow*>(Form6) : Form5;
    }
    static QStringList placesTopDown(PlanWindow* plan)
    {
        QStringList places;
        for (int r = 1; r < plan->FilterGrid1->RowCount(); ++r)
            places << plan->FilterGrid1->Cells(N + 1, r).trimmed();
        return places;
    }
    static QStringList oneToTwenty()
    {
        QStringList places;
        for (int k = 1; k <= N; ++k)
            places << QString::number(k);
        return places;
    }
};

TEST_F(PlaceColumns, AClickOnThePlaceOfAPlanOfTwentyOrdersTheNumbers)
{
    for (const Mode& mode : Modes) {
        SCOPED_TRACE(mode.code);
        PlanWindow* plan = open(mode);
        ASSERT_NE(plan, nullptr);
        ASSERT_EQ(plan->FilterGrid1->Cells(N + 1, 0), QString::fromLatin1(mode.placeTitle));
        // Entrant t scores t goals in every match: total 19 t, place 21 - t.
        for (int r = 2; r <= N; ++r)
            for (int c = 1; c < r; ++c)
                driver::typeScore(plan->FilterGrid2, c, r, QStringLiteral("%1:%2").arg(r).arg(c));
        plan->Button1->click(); // "Speichern": the doubles table sorts once every match has its score
        participants_test::clickCell(plan->FilterGrid1, N + 1, 0);
        EXPECT_EQ(placesTopDown(plan), oneToTwenty());

        // The same game as a version wrote it whose place column had no number type.
        const QString standings = folder.file(driver::today("Tab", N, mode.code));
        FilterGridCore file;
        file.SetFileName(standings);
        ASSERT_TRUE(file.LoadFromFile(true, false, -1, 0));
        ASSERT_NE(file.ColInfo(N + 1), nullptr);
        file.ColInfo(N + 1)->Typ = QLatin1Char(' ');
        ASSERT_TRUE(file.SaveToFile(true, 0));
        plan->Button2->click(); // "Laden"
        ASSERT_TRUE(driver::choose(Form12, driver::today("Tab", N, mode.code)));
        Form12->Button1->click();
        plan->Button1->click();
        participants_test::clickCell(plan->FilterGrid1, 0, 0); // by name first: P1 … P20 or teams
        participants_test::clickCell(plan->FilterGrid1, N + 1, 0);
        EXPECT_EQ(placesTopDown(plan), oneToTwenty());
        programm_beenden();
        daten_zuruecksetzen();
    }
}

} // namespace
