#pragma once
#include "platform/form.h"

#include <QFrame>

class TProgramm : public TForm {
    Q_OBJECT
public:
    explicit TProgramm(QWidget* parent = nullptr);
    QFrame* Panel1;
    QFrame* Panel4;
};
extern TProgramm* Programm;
