#pragma once
#include "platform/form.h"


class TDatensicherung : public TForm {
    Q_OBJECT
public:
    explicit TDatensicherung(QWidget* parent = nullptr);
    void Lesen();
};
extern TDatensicherung* Datensicherung;

class TBack5 : public TForm {
    Q_OBJECT
public:
    explicit TBack5(QWidget* parent = nullptr);
};
extern TBack5* Back5;
