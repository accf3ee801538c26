#pragma once
// The plan window of the doubles round robin ("Doppelspiel", code "D1"), created once at
// program start and prepared again at every opening. Its score entry, ranking and saving
// arrive with the doubles plan; here: layout, view controls, clock, "Daten löschen", "Beenden".
#include "plans/common/plan_window.h"

class TForm5 : public PlanWindow {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    void FormCreate();
    // Lays out both tables for Teilnehmerzahl teams from the group record.
    void daten_ansehen();
    void NewColFeatures1(TFilterGrid* grid, int col, int align, QChar typ);
    void Button3Click(); // "Beenden"
    void Button4Click(); // "Daten löschen"
    // The reload also shows the saved game's date in the plan header.
    void spielLaden(int n, const QString& standingsFile, const QString& crossFile) override;

    QFrame* Panel8;
    QLabel* Panel4; // the clock display
    QDateEdit* DateEdit1;
    QFrame* Panel7;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label10;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
};
extern TForm5* Form5;
