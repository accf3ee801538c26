#pragma once
#include "platform/form.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

class TForm14 : public TForm {
    Q_OBJECT
public:
    explicit TForm14(QWidget* parent = nullptr);
    void drucken_adressen();
    QLabel* Label1;
    QLabel* Label2;
    QSpinBox* RxSpinEdit1;
    QComboBox* ComboBox1;
};
extern TForm14* Form14;
