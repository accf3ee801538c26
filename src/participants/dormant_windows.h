#pragma once
#include "platform/form.h"


class TAnleg : public TForm {
    Q_OBJECT
public:
    explicit TAnleg(QWidget* parent = nullptr);
};
extern TAnleg* Anleg;

class Tn_eingeben : public TForm {
    Q_OBJECT
public:
    explicit Tn_eingeben(QWidget* parent = nullptr);
};
extern Tn_eingeben* n_eingeben;

class Tn_erfassen : public TForm {
    Q_OBJECT
public:
    explicit Tn_erfassen(QWidget* parent = nullptr);
};
extern Tn_erfassen* n_erfassen;
