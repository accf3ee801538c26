#pragma once
// Three windows the program creates at start but never shows; their controls keep the
// wiring they always had.
#include "platform/forms/form.h"
#include "platform/forms/list_box.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class TColorButton;

// "Daten anlegen.": a name for a tournament book, checked but never written.
class TAnleg : public TForm {
    Q_OBJECT
public:
    explicit TAnleg(QWidget* parent = nullptr);
    void Button1Click();
    void Button2Click();
    void Button3Click();

    QLineEdit* Edit1;
    QSpinBox* RxSpinEdit1;
    QSpinBox* RxSpinEdit2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    // The name noted by "Speichern".
    QString Dateiname;
};
extern TAnleg* Anleg;

// "Namen erfassen": the colour buttons of the groups open the dual list.
class Tn_eingeben : public TForm {
    Q_OBJECT
public:
    explicit Tn_eingeben(QWidget* parent = nullptr);
    void ColorButton1Click();
    void ColorButton2Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    TColorButton* ColorButton1;
    TColorButton* ColorButton2;
    TColorButton* ColorButton3;
    TColorButton* ColorButton4;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

private:
    void dualListeOeffnen(const QString& ueberschrift, bool beideLeeren);
};
extern Tn_eingeben* n_eingeben;

// "Namen einer Gruppe zuordnen.": a click in the names copies the name to the second list.
class Tn_erfassen : public TForm {
    Q_OBJECT
public:
    explicit Tn_erfassen(QWidget* parent = nullptr);
    void ListBox1Click();
    void Button3Click();

    TListBox* ListBox1;
    QListWidget* ListBox2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
};
extern Tn_erfassen* n_erfassen;
