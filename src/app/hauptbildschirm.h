#pragma once
#include "platform/form.h"


class TF_Hb : public TForm {
    Q_OBJECT
public:
    explicit TF_Hb(QWidget* parent = nullptr);
};
extern TF_Hb* F_Hb;
