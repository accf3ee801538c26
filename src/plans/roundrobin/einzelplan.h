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
    void Sortieren();
    // Score entry: the current cell of the cross table reaches both entrants' rows.
    void FilterGrid2Change();
    void FilterGrid2KeyPress(QChar& key);
    void FormKeyPress(QChar& key);
    void FilterGrid1RowColorProc(TFilterGrid* Sender, int& Ausr, TCanvas* Can, int ACol, int ARow,
                                 TGridDrawState State);
    void FilterGrid2RowColorProc(TFilterGrid* Sender, int& Ausr, TCanvas* Can, int ACol, int ARow,
                                 TGridDrawState State);

    void Button1Click(); // "Speichern"
    void Daten_speichern();
    void Button2Click(); // "Laden"
    void Button3Click(); // "Beenden"
    void Button4Click(); // "Daten löschen"

    // The reload of a saved game of n entrants from its two grid files: both tables are
    // laid out for n, loaded, and ranked; the window comes back from "Laden".
    void spielLaden(int n, const QString& standingsFile, const QString& crossFile);

    // The number of entrants of the plan shown (one count for layout, entry and saving).
    int entrants() const { return planSize; }

    QFrame* Panel8;
    QLabel* Panel5; // the clock display
    QDateEdit* DateEdit2;
    TRxClock* RxClock1;
    QFrame* Panel6;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Score entry for one cross-table cell, then the ranking.
    void scoreChanged(int c, int r);
    void clearTables(int n);
    int planSize = 0;
};
extern TForm6* Form6;
