#pragma once
// The four group windows, one per mode. They share one design: edits tied to the name
// slots of `Gruppe`, and the buttons "Speichern", "Beenden", "Gruppen neu mischen",
// "Turnierplan anzeigen" (not in TForm15), "Löschen" and "Neu auswählen".
// The edits and the layout are made when first needed (shown, or an edit asked for), which
// keeps them out of the program's start-up.
#include "platform/forms/form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

class QGridLayout;

class TGruppenFenster : public TForm {
    Q_OBJECT
public:
    // Edit k (1-based) shows name slot k.
    QLineEdit* Edit(int k);
    int Editanzahl() const { return anzahl; }
    void EditsLeeren();
    // Edit k := slot k for every edit.
    // The drawn names in full (first name and surname), edit k the k-th; the slots keep 50.
    void EditsAusNamen(const QStringList& namen);
    void EditsAusGruppe();

    void Button1Click(); // "Speichern"
    void Button2Click(); // "Beenden"
    void Button3Click(); // "Gruppen neu mischen"
    void Button4Click(); // "Turnierplan anzeigen"
    void Button5Click(); // "Löschen"
    void Button6Click(); // "Neu auswählen"

    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5;
    QPushButton* Button6;

protected:
    // One labelled entry: a player, or a team of two consecutive edits.
    struct Eintrag {
        QString text;
        int erstesEdit;
        int edits;
    };
    struct Spalte {
        QString kopf; // empty: none
        std::vector<Eintrag> eintraege;
    };
    TGruppenFenster(const QString& instanceName, const QString& caption, int anzahl,
                    const std::vector<Spalte>& spalten, bool mitTurnierplan, QWidget* parent);
    virtual void neuMischen() = 0;
    // "Löschen" beyond emptying the edits.
    virtual void nachLoeschen() {}
    // Where the window goes once made: `offset` pixels below the screen's middle.
    void FormCreate(int offset);

    QWidget* Kopfbereich; // above the edits, for a window's own label

    // The edits, their labels and the layout, at the first showing or Edit().
    void buildControls() override;

private:
    QGridLayout* buildEdits();

    int anzahl;
    std::vector<Spalte> spalten;
    int versatz = 0;
    std::vector<QLineEdit*> edits; // empty until built
};

// "Einzelspiel": one player per edit, slots 1-20.
class TForm8 : public TGruppenFenster {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);
protected:
    void neuMischen() override;
};
extern TForm8* Form8;

// "Doppelspiel": teams of two edits, slots 1-40.
class TForm7 : public TGruppenFenster {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);
    QLabel* Label11;
protected:
    void neuMischen() override;
};
extern TForm7* Form7;

// "Splittspiel": group 1 in slots 1-10, group 2 in slots 11-20.
class TForm15 : public TGruppenFenster {
    Q_OBJECT
public:
    explicit TForm15(QWidget* parent = nullptr);
protected:
    void neuMischen() override;
    void nachLoeschen() override;
};
extern TForm15* Form15;

// "Doppelsplittspiel": group 1 in slots 1-20, group 2 in slots 21-40, teams of two.
class TForm18 : public TGruppenFenster {
    Q_OBJECT
public:
    explicit TForm18(QWidget* parent = nullptr);
protected:
    void neuMischen() override;
};
extern TForm18* Form18;
