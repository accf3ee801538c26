#pragma once
// The plan window of the doubles round robin ("Doppelspiel", code "D1"), created once at
// program start and prepared again at every opening: standings table of the teams
// ("Name 1 / Name 2") above the cross table into which the scores are typed.
#include "grid/filtergrid.h"
#include "plans/common/plan_window.h"

class TForm5 : public PlanWindow {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    void FormCreate();
    // Lays out both tables for PlanGroesse teams from the group record.
    void daten_ansehen();
    void NewColFeatures1(TFilterGrid* grid, int col, int align, QChar typ);

    // Totals, copy column and places of the standings table, afresh from its match cells.
    void Sortieren() override;
    // A click into the cross table applies the chosen cell's text again.
    void FilterGrid2Click();
    void FilterGrid1RowColorProc(TFilterGrid* Sender, int& Ausr, TCanvas* Can, int ACol, int ARow,
                                 TGridDrawState State) override;
    void FilterGrid2RowColorProc(TFilterGrid* Sender, int& Ausr, TCanvas* Can, int ACol, int ARow,
                                 TGridDrawState State) override;

    void Button1Click(); // "Speichern"
    void Daten_speichern();
    void Button2Click(); // "Laden"
    void Button3Click(); // "Beenden"
    void Button4Click(); // "Daten löschen"

    // The cross-table cell last clicked.
    int KlickSpalte = 0;
    int KlickZeile = 0;

    QFrame* Panel8 = nullptr;
    QLabel* Panel4 = nullptr; // the clock display
    QDateEdit* DateEdit1 = nullptr;
    QFrame* Panel7 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label10 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;

protected:
    QString titleFor(int n) const override;
    void buildOwnControls() override;
    void scoreChanged(int c, int r) override;
    void gameLoaded(int n) override;
    // The reload also shows the saved game's date in the plan header.
    void headReloadedGame(const QString& date) override;

private:
    // Fonts of both tables by the number of teams.
    void applyFontBand(int n);
    // Every match of the plan has its score in the cross table.
    bool allMatchesEntered() const;
};
extern TForm5* Form5;
