#pragma once
#include "platform/form.h"

#include <QLabel>
#include <QPushButton>

class TForm8 : public TForm {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);
    QPushButton* Button3;
    QPushButton* Button4;
};
extern TForm8* Form8;

class TForm7 : public TForm {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);
    QPushButton* Button3;
    QPushButton* Button4;
    QLabel* Label11;
};
extern TForm7* Form7;

class TForm15 : public TForm {
    Q_OBJECT
public:
    explicit TForm15(QWidget* parent = nullptr);
    QPushButton* Button3;
};
extern TForm15* Form15;

class TForm18 : public TForm {
    Q_OBJECT
public:
    explicit TForm18(QWidget* parent = nullptr);
};
extern TForm18* Form18;
