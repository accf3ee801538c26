#pragma once
// Backup and restore of the data files: the window "Zarpel-Vantor Datensicherung" with its
// backup and restore pages, and the automatic backup that runs at program end.
#include "platform/forms/form.h"

#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;

// The working state of the backup module, global for the run.
namespace sicherung {
extern int Sicherungsmodus; // 0 backup, 1 one file, 2 all files of one name, 3 selected files
extern QString Quellverzeichnis;
extern QString Zielverzeichnis;
extern QString Dateimaske;
extern QString Quelldatei;
extern QString Zieldatei;
extern QString Hilfsname;
extern int DateiGewaehlt;
extern int KopieErfolgt;
extern int LaufwerkGewechselt;
extern int Verzeichniswechsel;
extern int ZielNichtSpeichern;
extern QString Sicherungslaufwerk;
extern int Diskettenfehler;

// Back to the state at program start.
void zuruecksetzen();
// One pass of a copy loop: shows `quelle` and `ziel` in the two fields, lets the window handle
// what is pending (so they are repainted) and copies `quelle` to `ziel`, whatever the handlers
// that ran meanwhile left in the fields or the shared values. Sets Quelldatei, Zieldatei and
// KopieErfolgt. Throws EOSError.
void KopiereDatei(const QString& quelle, const QString& ziel, QLineEdit* quellFeld, QLineEdit* zielFeld);
// Copies every file of Quellverzeichnis that matches Dateimaske into Zielverzeichnis,
// showing each source and target path in the two edits while it copies.
void kopiereNachMaske(QLineEdit* quelle, QLineEdit* ziel);
} // namespace sicherung

// "Automatische Datensicherung": shown only while the automatic backup runs.
class TDatensicherung : public TForm {
    Q_OBJECT
public:
    explicit TDatensicherung(QWidget* parent = nullptr);
    void Lesen();
    bool DiskInDrive(QChar lw, bool Statusanzeige);

    QFrame* Panel1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;

private:
    void Dir_lesen();
};
extern TDatensicherung* Datensicherung;

class TBack5 : public TForm {
    Q_OBJECT
public:
    explicit TBack5(QWidget* parent = nullptr);

    // Steps 2 to 7 of the backup set-up; the main window's opening runs them first.
    void sicherung_einrichten();

    void PageControl1Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void DriveComboBox1Change();
    void DirectoryListBox1Click();
    void CheckBox1Click();
    void Button4Click();
    void DriveComboBox2Change();
    void DirectoryListBox2Change();
    void DirectoryListBox2Click();
    void DirectoryListBox2DblClick();
    void FileListBox1Click();
    void Button1Click();
    void Button2Click();

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QLabel* Panel4;
    TDriveComboBox* DriveComboBox1;
    TDirectoryListBox* DirectoryListBox1;
    QCheckBox* CheckBox1;
    QPushButton* Button4;
    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QLabel* Panel5;
    TDriveComboBox* DriveComboBox2;
    TDirectoryListBox* DirectoryListBox2;
    TFileListBox* FileListBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QLabel* Label3;
    QLineEdit* Edit3;
    QLabel* Label4;
    QLineEdit* Edit4;
    QFrame* Panel1;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildBackupPage();
    void buildRestorePage();
    void placeButtons();
    void Dir_lesen();
    bool verz_anl();
    bool verz_lesen();
    void wiederherstellen();
};
extern TBack5* Back5;
