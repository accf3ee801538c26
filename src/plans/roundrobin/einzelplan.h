#pragma once
// The plan window of the singles round robin ("Einzelspiel", code "E1"): standings table
// above the cross table into which the scores are typed. Made anew at every opening.
#include "grid/filtergrid.h"
#include "plans/common/plan_window.h"

class TForm6 : public PlanWindow {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    void FormCreate();
    // Lays out both tables for the group record and the options (PlanGroesse entrants).
    void daten_ansehen();
    void NewColFeatures1(TFilterGrid* grid, int col, QChar typ, int align);

    // Totals and places of the standings table, afresh from its match cells.
    void Sortieren() override;
    void FilterGrid1RowColorProc(TFilterGrid* Sender, int& Ausr, TCanvas* Can, int ACol, int ARow,
                                 TGridDrawState State) override;
    void FilterGrid2RowColorProc(TFilterGrid* Sender, int& Ausr, TCanvas* Can, int ACol, int ARow,
                                 TGridDrawState State) override;

    void Button1Click(); // "Speichern"
    void Daten_speichern();
    void Button2Click(); // "Laden"
    void Button3Click(); // "Beenden"
    void Button4Click(); // "Daten löschen"

    QFrame* Panel8;
    QLabel* Panel5; // the clock display
    QDateEdit* DateEdit2;
    TRxClock* RxClock1;
    QFrame* Panel6;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QToolButton* SpeedButton3; // the clock reset
    QToolButton* SpeedButton4; // the sound test

protected:
    QString titleFor(int n) const override;
    // Score entry for one cross-table cell, then the ranking.
    void scoreChanged(int c, int r) override;
    void gameLoaded(int n) override;
    void prepareReload(int n) override;
};
extern TForm6* Form6;
