// "Speichern" and "Laden" of the doubles plan window, and the reload of a saved game.
#include "doppelplan.h"

#include "cross_table.h"
#include "data/shared_data.h"
#include "doppel_record.h"

void TForm5::Button1Click()
{
    Daten_speichern();
    if (allMatchesEntered()) {
        FilterGrid1->SetSortierenEd(true);
        FilterGrid1->SortMouseEd = true;
    }
}

void TForm5::Daten_speichern()
{
    const int n = planSize;
    const std::vector<int> rows = roundrobin::rowsOfEntrants(*FilterGrid1, n);
    saveGame(QStringLiteral("D1"), n + 2,
             [&](TSpiel& spiel) { fillDoublesRecord(spiel, *FilterGrid1, rows, n, RzPanel1->caption()); });
}

bool TForm5::allMatchesEntered() const
{
    int entered = 0;
    for (int r = 2; r <= planSize && r < FilterGrid2->RowCount(); ++r)
        for (int c = 1; c < r; ++c)
            if (!FilterGrid2->Cells(c, r).isEmpty())
                ++entered;
    return entered == matchCount();
}

void TForm5::Button2Click()
{
    chooseSavedGame(QStringLiteral("Doppelspiel"), QStringLiteral("D1_*.Tab"));
    FilterGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FilterGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FilterGrid1->SetSortierenEd(false);
    FilterGrid1->SortMouseEd = false;
    FilterGrid1->ColSetMaxWidths(true, false, true);
    FilterGrid2->ColSetMaxWidths(true, false, true);
}

void TForm5::gameLoaded(int n)
{
    roundrobin::takeLoadedGame(*FilterGrid1, *FilterGrid2, n);
}

QString TForm5::titleFor(int n) const
{
    return QStringLiteral("Spielplan für ") + QString::number(n) + QStringLiteral(" Gruppen");
}

void TForm5::headReloadedGame(const QString& date)
{
    RzPanel1->setCaption(QStringLiteral("Turnierplan vom ") + date + QStringLiteral(" für: ")
                         + Optionen.Turniertitel().text());
}
