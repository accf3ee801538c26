#pragma once
#include "platform/form.h"

#include <QTimer>

class TForm6 : public TForm {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
    QTimer* Timer1;
};
extern TForm6* Form6;
