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
    void Sortieren();
    // Score entry: the current cross cell reaches both entrants' rows, then the ranking.
    void FilterGrid2Change();
    void FilterGrid2Click();
    void FilterGrid2KeyPress(QChar& key);
    void FormKeyPress(QChar& key);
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
    // The reload of a saved game of n per group from its two grid files: the plan is laid
    // out for n, both tables are loaded and ranked, and `date` (dd.mm.yyyy) heads the plan.
    void spielLaden(int n, const QString& standingsFile, const QString& crossFile, const QString& date);
    // The group size of the plan shown: one count for layout, entry, ranking and saving.
    int groupSize() const { return size; }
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
    void keyPressEvent(QKeyEvent* event) override;
    // The window's caption, the match-count label and the names of both groups.
    virtual void showCaption() = 0;
    virtual void showMatchCount() = 0;
    virtual QString groupName(int group, int k) const = 0;
    virtual QString crossHeader(int k) const = 0; // row 0 of the cross table: group 1
    // The opening that "Ergebnis löschen" runs again.
    virtual void reopen() = 0;

private:
    void scoreChanged(int c, int r);
    void layOutGroups();
    void fitTables();
    SplitKind k;
    int size = 0;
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
