#pragma once
#include "platform/form.h"


class TDualListDlg : public TForm {
    Q_OBJECT
public:
    explicit TDualListDlg(QWidget* parent = nullptr);
};
extern TDualListDlg* DualListDlg;
