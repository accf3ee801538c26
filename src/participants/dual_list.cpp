#include "dual_list.h"

TDualListDlg* DualListDlg = nullptr;

TDualListDlg::TDualListDlg(QWidget* parent)
    : TForm(QStringLiteral("DualListDlg"), QStringLiteral("Gruppen aufteilen"), parent)
{
}
