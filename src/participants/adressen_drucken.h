#pragma once
// "Drucken": the address list drawn on a print preview, with font, size, one or two
// pages in view, the print dialog and the printer choice.
#include "platform/forms/form.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <memory>
#include <utility>

class QFrame;
class QPainter;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

namespace druck {

// A spin edit that tells its arrows apart from typing.
class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);
    void stepBy(int steps) override;
signals:
    void TopClick();
    void BottomClick();
};

} // namespace druck

class TForm14 : public TForm {
    Q_OBJECT
public:
    explicit TForm14(QWidget* parent = nullptr);
    ~TForm14() override;

    // Draws the pages anew (the preview asks for them; the header is drawn per page).
    void drucken_adressen();

    void ComboBox1Change();
    void RxSpinEdit1Change();
    void RxSpinEdit1TopClick();
    void RxSpinEdit1BottomClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button6Click();

    QPrintPreviewWidget* NicePreview1;
    QFrame* Panel1;
    QLabel* Label1;
    QLabel* Label2;
    druck::TSpinEdit* RxSpinEdit1;
    QComboBox* ComboBox1;
    QPushButton* Button4;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button6;
    QPrinter* printer;

    // Pages drawn by the last drawing (preview or print).
    int Seiten = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void leisteAnordnen();
    void seitenZeichnen(QPrinter* target);
    void zeichnen(QPainter& painter, QPrinter* target);
    std::pair<QPrinter*, QPrintPreviewWidget*> druckerAnlegen();
    void druckerFreimachen();

    // A print or preview job that ran out of memory, which keeps its printer busy.
    std::unique_ptr<QPainter> offenerAuftrag;
};
extern TForm14* Form14;
