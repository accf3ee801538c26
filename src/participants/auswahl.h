#pragma once
#include "platform/form.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

class TForm2 : public TForm {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    void daten_ansehen();
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button3;
};
extern TForm2* Form2;
