#pragma once
// "Gruppen zusammenstellen": the players of a manual split are moved by hand between
// group A (left) and group B (right); "Gruppe speichern" puts them into the group slots.
#include "platform/forms/form.h"
#include "platform/forms/list_box.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

class TDualListDlg : public TForm {
    Q_OBJECT
public:
    explicit TDualListDlg(QWidget* parent = nullptr);

    TListBox* SrcList; // "Namen Gruppe A"
    TListBox* DstList; // "Namen Gruppe B"
    QLabel* Label1;       // entries of A
    QLabel* Label5;       // entries of B
    QLabel* Label6;       // entries the address book's list filling put into B; off the window's edge
    QPushButton* Button1; // "Gruppe speichern"
    QPushButton* Button2; // "Beenden"
    QPushButton* Button3; // "Hilfe"
    QPushButton* Button4; // ">"
    QPushButton* Button5; // ">>"
    QPushButton* Button6; // "<"
    QPushButton* Button7; // "<<"

    // Group A as the selection fills it, kept sorted: one entry per ticked player.
    void inGruppeA(const QString& name);

    void MoveSelected(QListWidget* List, QListWidget* Items);
    static int GetFirstSelection(QListWidget* List);
    void SetItem(QListWidget* List, int Index);
    void SetButtons();

    void FormCreate();
    void FormShow();
    void SrcListClick();
    void DstListClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* Leiste; // the bar of the bottom buttons
    void anzahlenZeigen();
};
extern TDualListDlg* DualListDlg;
