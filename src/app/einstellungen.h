#pragma once
// "Einstellungen": tournament name and date, the colours of the plan windows, the clock's
// sounds, the position of the main window's title and how names are shown.
#include "data/records.h"
#include "platform/forms/form.h"

#include <QLineEdit>
#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace einstellungen {

// A text edit with a calendar: the date is picked or typed; the text is what counts. The
// calendar opens by its button, Alt+Down or F4.
class TDatumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDatumEdit(QWidget* parent = nullptr);
    void kalenderZeigen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Two arrows, one above the other.
class TSpinKnopf : public QWidget {
    Q_OBJECT
public:
    explicit TSpinKnopf(QWidget* parent = nullptr);
    QToolButton* oben;
    QToolButton* unten;
signals:
    void TopClick();
    void BottomClick();
};

} // namespace einstellungen

class TForm10 : public TForm {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);

    void Button1Click();
    void Button2Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void RxSpinButton1TopClick();
    void RxSpinButton1BottomClick();
    // Waits while the program keeps answering; a request to end the program ends the wait.
    void Delay(int msecs);

    // The colour an edit shows as its background ($00BBGGRR).
    static int32_t farbeVon(const QLineEdit* edit);
    static void farbeZeigen(QLineEdit* edit, int32_t colour);

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QLineEdit* Edit1;
    einstellungen::TDatumEdit* DateEdit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;
    QToolButton* SpeedButton7;
    QToolButton* SpeedButton8;
    QToolButton* SpeedButton9;
    QToolButton* SpeedButton10;
    einstellungen::TSpinKnopf* RxSpinButton1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    void buildPages();
    void connectHandlers();
    void farbeWaehlen(QLineEdit* edit, Int32Ref (TOptionen::*field)());
    void klangWaehlen(QLineEdit* edit, TextRef (TOptionen::*field)());
    void klangLeeren(QLineEdit* edit, TextRef (TOptionen::*field)());
    void titelVerschieben(int schritt);

    // The open dialog's file name: the last file chosen in this run.
    QString dialogDatei;
};
extern TForm10* Form10;
