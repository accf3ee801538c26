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
    // A click runs the score entry again for the cell then current.
    void FilterGrid2Click();
    // Entry guard: cells beyond the group size take no entry.
    void FilterGrid2SelectCell(int ACol, int ARow, bool& CanSelect);
    void FilterGrid1RowColorProc(TFilterGrid* Sender, int& Ausr, TCanvas* Can, int ACol, int ARow,
                                 TGridDrawState State);
    void FilterGrid2RowColorProc(TFilterGrid* Sender, int& Ausr, TCanvas* Can, int ACol, int ARow,
                                 TGridDrawState State);

    void Button1Click(); // "Speichern"
    void Button2Click(); // "Laden"
    void Button3Click(); // "Beenden"
    void Button4Click(); // "Ergebnis löschen": the plan is opened again from scratch

    // Lays out both tables for the plan's group size from the group record.
    void daten_ansehen();
    // The reload of a saved game of n per group (two digits 01 to 10 in its name, else
    // the conversion error and nothing loaded): the plan is laid out for n, both tables
    // are loaded and ranked.
    void spielLaden(int n, const QString& standingsFile, const QString& crossFile) override;
    const SplitKind& kind() const { return k; }

    QFrame* Panel5;
    QLabel* Panel4; // the clock display
    QDateEdit* DateEdit1;
    TRxClock* RxClock1;
    QFrame* Panel7;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label10;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;

protected:
    SplitPlanWindow(const PlanDesign& design, const SplitKind& kind, QWidget* parent);
    void scoreChanged(int c, int r) override;
    void prepareReload(int n) override;
    int standingsColumnsFor(int n) const override { return n + 3; }
    QDate planDate() const override;
    // The window's caption, the match-count label and the names of both groups.
    virtual void showCaption() = 0;
    virtual void showMatchCount() = 0;
    virtual QString groupName(int group, int k) const = 0;
    virtual QString crossHeader(int k) const = 0; // row 0 of the cross table: group 1
    // The opening that "Ergebnis löschen" runs again.
    virtual void reopen() = 0;

private:
    void layOutGroups();
    void fitTables();
    SplitKind k;
};

class TForm16 : public SplitPlanWindow {
    Q_OBJECT
public:
    explicit TForm16(QWidget* parent = nullptr);
    void FormCreate();
    void NewColFeatures1(TFilterGrid* grid, int col, int align, QChar typ);
    // Modal, as the other plans; "Ergebnis löschen" ends this display and the opening
    // shows the plan afresh once it has returned.
    int ShowModal();
    bool takeReopen();

protected:
    void showCaption() override;
    void showMatchCount() override;
    QString groupName(int group, int k) const override;
    QString crossHeader(int k) const override;
    void reopen() override;

private:
    int modalDepth = 0;
    bool reopenWanted = false;
};
extern TForm16* Form16;

class TForm17 : public SplitPlanWindow {
    Q_OBJECT
public:
    explicit TForm17(QWidget* parent = nullptr);
    void FormCreate();

protected:
    void showCaption() override;
    void showMatchCount() override;
    QString groupName(int group, int k) const override;
    QString crossHeader(int k) const override;
    void reopen() override;
};
extern TForm17* Form17;
