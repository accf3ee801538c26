#pragma once
// The plan windows of the split modes: two groups play crosswise. "Splittspiel" (E2,
// TForm16) lives for the whole run; "Doppelsplittspiel" (D2, TForm17) is made anew at
// every opening and shown without modality. Their score entry, ranking and saving arrive
// with the split plans; here: layout, view controls, clock, "Beenden", "Ergebnis löschen".
#include "plans/common/plan_window.h"

// What both split windows share.
class SplitPlanWindow : public PlanWindow {
    Q_OBJECT
public:
    void Button3Click(); // "Beenden"
    void Button4Click(); // "Ergebnis löschen": the plan is opened again from scratch
    // The reload of a saved split game; the cross table takes the focus.
    void spielLaden(int n, const QString& standingsFile, const QString& crossFile) override;

    QFrame* Panel5;
    QLabel* Panel4; // the clock display
    QDateEdit* DateEdit1;
    QFrame* Panel7;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label10;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;

protected:
    SplitPlanWindow(const PlanDesign& design, QWidget* parent);
    // Standings table: header row and the label row between the groups, n + 3 columns.
    void layOutGroups(int n, int t);
    // A reload keeps the group layout; the loaded files bring the cells.
    void prepareReload(int) override {}
    int standingsColumnsFor(int n) const override { return n + 3; }
};

class TForm16 : public SplitPlanWindow {
    Q_OBJECT
public:
    explicit TForm16(QWidget* parent = nullptr);
    void FormCreate();
    void daten_ansehen();
    void NewColFeatures1(TFilterGrid* grid, int col, int align, QChar typ);
};
extern TForm16* Form16;

class TForm17 : public SplitPlanWindow {
    Q_OBJECT
public:
    explicit TForm17(QWidget* parent = nullptr);
    void FormCreate();
    void daten_ansehen();
    // The reload also shows the saved game's date in the plan header.
    void spielLaden(int n, const QString& standingsFile, const QString& crossFile) override;
};
extern TForm17* Form17;
