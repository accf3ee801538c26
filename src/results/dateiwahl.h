#pragma once
// The file choosers of saved games: the old-game chooser TForm9 and the chooser TForm12,
// which shows a result list (purpose 1) or reloads a saved game into its plan window
// (purpose 2).
#include "platform/forms/form.h"

#include "platform/forms/file_list_box.h"

#include <QPointer>

class PlanWindow;
class QFrame;
class QLabel;
class QPushButton;

// What both choosers show: the labels, the file list, "Auswahl", "Beenden", "Löschen".
class ChooserWindow : public TForm {
    Q_OBJECT
public:
    void FormCreate();
    void Button3Click(); // "Löschen"
    // The name chosen in the list, without folder; empty when none is selected.
    QString chosenName() const;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    TFileListBox* FileListBox1;
    QFrame* Panel1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

protected:
    // `defaultPattern` stands in the list until an opener sets its mask.
    ChooserWindow(const QString& instance, const QString& defaultPattern, QWidget* parent);
};

// The old-game chooser: the standings files of every mode; "Auswahl" loads the chosen
// game into the plan window of its mode. One window for the whole run.
class TForm9 : public ChooserWindow {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);
    void Button1Click(); // "Auswahl"
    void Button2Click(); // "Beenden"
};
extern TForm9* Form9;
// The number the old-game chooser stores for the game it loads (no name holds one).
extern int Ergebnissatz;

// "Datei wählen": a new instance per opening, on top of the other windows, not modal.
// It takes its purpose from Dateiauswahlzweck when it is shown and keeps it.
class TForm12 : public ChooserWindow {
    Q_OBJECT
public:
    explicit TForm12(QWidget* parent = nullptr);
    ~TForm12() override;

    void Button1Click(); // "Auswahl"
    void Button2Click(); // "Beenden"
    void FileListBox1Click();

    // The plan window whose "Laden" opened the chooser and hid itself: while the chooser
    // is open only the chooser takes input, and the window comes back when it closes.
    void openFor(PlanWindow* plan);
    // Shows the chooser without waiting for it; for a plan window that hid itself for
    // "Laden" it blocks every other window, as the hidden plan window did.
    void Show();
    int purpose() const { return zweck; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Closes the chooser for good; the plan window that waited for it comes back.
    void finish();
    void showResultList(const QString& name);
    void reloadGame(const QString& name);

    int zweck = -1;
    QPointer<PlanWindow> opener;
    bool finished = false;
};
extern TForm12* Form12;
