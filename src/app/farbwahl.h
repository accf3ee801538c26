#pragma once
// "Farbwahl": the list of visual styles, and the routines that apply the stored style.
#include "platform/forms/form.h"
#include "platform/forms/list_box.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

class TFarbe : public TForm {
    Q_OBJECT
public:
    explicit TFarbe(QWidget* parent = nullptr);

    void ListBox1Click();
    void ListBox1DblClick();
    void Style_ButtonClick();
    void Button1Click();
    void Button22Click();

    QLabel* Panel1;
    TListBox* ListBox1;
    QPushButton* Style_Button;
    QPushButton* Button1;
    QPushButton* Button22;

private:
    void applyAndStore();
};
extern TFarbe* Farbe;

// Applies the style named in "Styledat.txt" ("Windows" when none) and maximises the
// main window. An unknown name raises the style error before the window is maximised.
void style_lesen();
