#pragma once
// The result lists of saved games. For now each shows which result file it stands for;
// the lists themselves arrive with the result-list windows.
#include "platform/form.h"

class QLabel;

class TForm11 : public TForm {
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent = nullptr);
    // Reads the result record named by Spieldatei ("E1" files).
    void gruppen5_ansehen();
    QLabel* Label1;
};
extern TForm11* Form11;

class TForm13 : public TForm {
    Q_OBJECT
public:
    explicit TForm13(QWidget* parent = nullptr);
    void gruppenD_ansehen();  // "D1" and "D2" files
    void gruppenE1_ansehen(); // "E2" files
    QLabel* Label1;
};
extern TForm13* Form13;
