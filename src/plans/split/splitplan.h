#pragma once
#include "platform/form.h"

#include <QTimer>

class TForm16 : public TForm {
    Q_OBJECT
public:
    explicit TForm16(QWidget* parent = nullptr);
    void daten_ansehen();
    QTimer* Timer1;
};
extern TForm16* Form16;

class TForm17 : public TForm {
    Q_OBJECT
public:
    explicit TForm17(QWidget* parent = nullptr);
    void daten_ansehen();
    QTimer* Timer1;
};
extern TForm17* Form17;
