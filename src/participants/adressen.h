#pragma once
// "Teilnehmer erfassen/ändern.": enters, changes and deletes the participants of
// "Adressen.adr". Saving a person already in the book replaces the record and moves it
// to the end of the file.
#include "adresse.h"
#include "platform/forms/form.h"
#include "platform/forms/list_box.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

class QGroupBox;

class TAdressen : public TForm {
    Q_OBJECT
public:
    explicit TAdressen(QWidget* parent = nullptr);

    void adresse_anlegen();
    void adresse_speichern();
    void adresse_pruefen();
    void adresse_sofortloeschen();
    void adresse_loeschen();
    void adresse_laden();
    void adresse_einfuegen();

    QGroupBox* GroupBox1; // "Personendaten"
    QGroupBox* GroupBox2; // "Bereits vorhandene Namen"
    QLineEdit* Edit3;  // Name
    QLineEdit* Edit4;  // Vorname
    QLineEdit* Edit5;  // Strasse
    QLineEdit* Edit6;  // Plz/Ort
    QLineEdit* Edit7;  // Telefon
    QLineEdit* Edit8;  // Fax
    QLineEdit* Edit9;  // Mobil
    QLineEdit* Edit10; // Email
    TListBox* ListBox1;
    QPushButton* Button1; // "Speichern >>"
    QPushButton* Button2; // "Beenden"
    QPushButton* Button3; // "Löschen"
    QPushButton* Button4; // "Hilfe"

    void FormCreate();
    void FormShow();
    // Enter moves on; true when the key was taken.
    bool FormKeyPress(QWidget* focus, int key);
    // Up and Down released in an edit move between the edits.
    void EditKeyUp(QLineEdit* edit, int key);
    void ListBox1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* Leiste; // the bar of the bottom buttons
    void editsLeeren();
    QList<QLineEdit*> edits() const;

    TAdresse Suchpuffer; // the second buffer: searching and deleting
    QString Suchname;
    QString Suchvorname;
    bool Gefunden = false;
    int Satznummer = 0;
    QString ZuletztGeklickt; // empty until the first click in the run
};
extern TAdressen* Adressen;
