#pragma once
// "Spieler auswählen": every participant of the address book in a grid, today's players
// ticked, the mode and the grouping chosen; "Speichern" writes the selected players and
// starts the group step of the choices.
#include "platform/forms/form.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <array>

class QFrame;
class TFilterGrid;

class TForm2 : public TForm {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    // Fills the grid from the address book, nobody ticked.
    void daten_ansehen();
    static void NewColFeatures1(TFilterGrid* grd, int acol, int ausr, QChar typ);

    TFilterGrid* FilterGrid1 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    // Index 0 an unticked row, 1 a ticked row.
    std::array<QPixmap, 2> ImageList1;

    // The text of a ticked cell in column "Ausw.".
    static inline const QString Haken = QStringLiteral("   ");

    void FormCreate();
    void FilterGrid1SelectCell(int aCol, int aRow, bool& canSelect);
    void FilterGrid1Click();
    void FilterGrid1DrawCell(QPainter& painter, int aCol, int aRow, const QRect& rect);
    void FilterGrid1MouseDown();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void Button1Click(); // "Alle aktiven Spieler anzeigen."
    void Button2Click(); // "Beenden"
    void Button3Click(); // "Speichern"

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Made at the first opening, not with the window.
    void buildControls() override;

private:
    void grenzeZeigen(const QString& text);
    void gruppeWaehlen();
    void manuellTeilen();
};
extern TForm2* Form2;
