#pragma once
// The plan windows of the split modes: two groups play crosswise. "Splittspiel" (E2,
// TForm16) lives for the whole run and is shown modally; "Doppelsplittspiel" (D2,
// TForm17) is made anew at every opening and shown without modality. Both share the
// cell rule, the entry guard, the joint ranking, the layout steps and the saving.
#include "grid/filtergrid.h"
#include "plans/common/plan_window.h"

// What the two split windows do differently.
struct SplitKind {
    QString code;        // "E2", "D2"
    QString mode;        // the options' mode name
    bool teams;          // an entrant is two consecutive name slots
    QString placeholder; // name of an empty entrant place: "/" or " / "
    bool headerInGroupColour; // the standings' "Gruppe 1" cell takes the colour of group 1
    bool firstCellHint;       // a score in cross cell (1, 1) colours its neighbours (D2)
    bool reloadHeader;        // a reload heads the plan with the saved game's date (D2)
};

class SplitPlanWindow : public PlanWindow {
    Q_OBJECT
public:
    // Totals and places of both groups, afresh from the match cells.
    void Sortieren() override;
    // Every entrant of group 1 meets every entrant of group 2.
    int matchCount() const override { return planSize * planSize; }
    // A click runs the score entry again for the cell then current.
    void FilterGrid2Click();
    // Entry guard: cells beyond the group size take no entry.
    void FilterGrid2SelectCell(int ACol, int ARow, bool& CanSelect);
    void FilterGrid1RowColorProc(TFilterGrid* Sender, int& Ausr, TCanvas* Can, int ACol, int ARow,
                                 TGridDrawState State) override;
    void FilterGrid2RowColorProc(TFilterGrid* Sender, int& Ausr, TCanvas* Can, int ACol, int ARow,
                                 TGridDrawState State) override;

    void Button1Click(); // "Speichern"
    void Button2Click(); // "Laden"
    void Button3Click(); // "Beenden"
    void Button4Click(); // "Ergebnis löschen": the plan is opened again from scratch
    // A modal display ("Splittspiel"); "Ergebnis löschen" ends it, and the opening shows
    // the plan afresh once it has returned, so one modal loop runs at a time.
    int ShowModal();
    bool takeReopen();

    // Lays out both tables for the plan's group size from the group record.
    void daten_ansehen();
    // The reload of a saved game of n per group (two digits 01 to 10 in its name, else
    // the conversion error and nothing loaded): the plan is laid out for n, both tables
    // are loaded and ranked.
    void spielLaden(int n, const QString& standingsFile, const QString& crossFile) override;
    // The split windows also set the standings' column count for their own group size.
    void reloadNothing() override;

    QFrame* Panel5 = nullptr;
    QLabel* Panel4 = nullptr; // the clock display
    QDateEdit* DateEdit1 = nullptr;
    TRxClock* RxClock1 = nullptr;
    QFrame* Panel7 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label10 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;

protected:
    SplitPlanWindow(const PlanDesign& design, const SplitKind& kind, QWidget* parent);
    void buildOwnControls() override;
    void scoreChanged(int c, int r) override;
    void prepareReload(int n) override;
    QString titleFor(int n) const override;
    int standingsColumnsFor(int n) const override { return n + 3; }
    // Two thirds of the plan area.
    qint64 standingsShare(int planHeight) const override;
    QDate planDate() const override;
    void finishReload(const QString& date) override;
    void headReloadedGame(const QString& date) override;

private:
    void layOutGroups();
    void fitTables();
    QString groupName(int group, int k) const;
    QString crossHeader(int k) const; // row 0 of the cross table: group 1
    // The match count of the plan and its total playing time.
    void showMatchCount();
    // Name slot of the (first player of) entrant k of group 1 or 2.
    int firstSlot(int group, int k) const;
    QString entrantName(int slot) const;
    SplitKind k;
    int modalDepth = 0;
    bool reopenWanted = false;
};

class TForm16 : public SplitPlanWindow {
    Q_OBJECT
public:
    explicit TForm16(QWidget* parent = nullptr);
    void FormCreate();
};
extern TForm16* Form16;

class TForm17 : public SplitPlanWindow {
    Q_OBJECT
public:
    explicit TForm17(QWidget* parent = nullptr);
    void FormCreate();

protected:
    void buildOwnControls() override;
};
extern TForm17* Form17;
