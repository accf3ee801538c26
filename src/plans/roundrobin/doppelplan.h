#pragma once
#include "platform/form.h"

#include <QTimer>

class TForm5 : public TForm {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    void daten_ansehen();
    QTimer* Timer1;
};
extern TForm5* Form5;
