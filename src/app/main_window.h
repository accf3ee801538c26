#pragma once
// The main window: menu bar and tool buttons that open the first window of every task,
// the start panel with picture and tournament title, and the end of the program.
#include <QMainWindow>

class QFrame;
class QLabel;
class QListWidget;
class QStatusBar;
class QToolButton;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // Runs the creation steps; the program body calls it right after constructing.
    void FormCreate();

    // Handlers of the menu and the tool buttons.
    void Namenerfassen1Click();
    void Spielladen1Click();
    void Adresslistelschen1Click();
    void Personenfestlegen1Click();
    void SpeedButton3Click();
    void Gruppenanzeigen1Click();
    void urnierplananzeigen1Click();
    // The singles plan window made and prepared as "Turnierplan anzeigen" does, not shown, for
    // a plan of `count` entrants (a saved game's); the options keep their own count.
    void einzelplanVorbereiten(int count);
    void Ergebnisseansehen1Click();
    void Gruppenerstellen1Click();
    void Adressendrucken1Click();
    void Einstellungen1Click();
    void DatensichernWiederherstellen1Click();
    void Datenrcksicherung1Click();
    void SpeedButton10Click();
    void AufverfgbareUpdateprfen1Click();
    void Autor1Click();
    void WeitereProgrammedesAutors1Click();
    void Websitebesuchen1Click();
    void Hilfe1Click();
    void SpeedButton11Click();

    // The draws that fill the group record for each mode, and their draw list.
    void StrList();
    void Einzelspiel();
    void Doppelspiel();
    void Splittspiel();
    void Doppelsplittspiel();

    bool IsTaskbarAutoHideOn() const;

    QFrame* Panel1;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton6;
    QToolButton* SpeedButton8;
    QToolButton* SpeedButton10;
    QToolButton* SpeedButton7;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton11;
    QStatusBar* StatusBar1;
    QLabel* StatusPanel;
    QFrame* Panel5;
    QLabel* Image3;
    QLabel* Label1;
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QListWidget* ListBox3;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildToolBar();
    void hidePanel5();
    // Set while "Beenden" runs: the program ends after the automatic backup, not on close.
    bool endeAufgeschoben = false;
    // Set once the organiser let the program end: closing asks no more.
    bool endeZugestimmt = false;
};

extern TForm1* Form1;
extern int Taskleistenhoehe;
extern int TaskleisteFest;

// Window title and main-window colours.
void titel_anzeigen();
