#pragma once
// "Weitere Software des Autors.": the maker's other products, each with its description
// page and its order form on the maker's web site.
#include "platform/forms/form.h"

#include <QFrame>
#include <QList>

class QPushButton;

// One product of the list: its name and the addresses of its two pages.
struct TProdukt {
    QString name;
    QString info;
    QString bestellung;
    QString bestellText; // "Bestformular" or "Bestellformular"
};
// The products in list order (two columns: the first half left).
QList<TProdukt> weitereProdukte();

class TProgramm : public TForm {
    Q_OBJECT
public:
    explicit TProgramm(QWidget* parent = nullptr);
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button15Click();

    QFrame* Panel1;
    QFrame* Panel4;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button15;
    // Per product: its "Info" button and its order button.
    QList<QPushButton*> InfoButtons;
    QList<QPushButton*> BestellButtons;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildProducts();
    void knoepfeAnordnen();
};
extern TProgramm* Programm;
