#pragma once
// "Hauptbildschirm verändern": the pictures of the folder "Hintergrund" with a preview;
// a click notes the picture's name in the colour scheme. The program never shows it.
#include "platform/forms/form.h"

class QLabel;
class TFileListBox;

class TF_Hb : public TForm {
    Q_OBJECT
public:
    explicit TF_Hb(QWidget* parent = nullptr);
    void ListBox1Click();

    TFileListBox* ListBox1;
    QLabel* Image1;
};
extern TF_Hb* F_Hb;
