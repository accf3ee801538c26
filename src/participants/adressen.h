#pragma once
#include "platform/form.h"

#include <QLineEdit>

class TAdressen : public TForm {
    Q_OBJECT
public:
    explicit TAdressen(QWidget* parent = nullptr);
    void adresse_laden();
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QLineEdit* Edit9;
    QLineEdit* Edit10;
};
extern TAdressen* Adressen;
