#pragma once
// The result lists: a saved result file shown as a read-only table with "Beenden",
// "Export" (CSV) and "Screenshot", and spin edits for the font size and the row height
// that the options remember. TForm11 shows singles files and serves the whole run;
// a new TForm13 opens for every file of the other modes.
#include "data/records.h"
#include "grid/filtergrid.h"
#include "platform/forms/form.h"

#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class TCaptionPanel;
class TRxSpinEdit;
namespace savedname { struct Mode; struct Parts; }

class ResultList : public TForm {
    Q_OBJECT
public:
    void FormCreate();
    void Button1Click(); // "Beenden"
    void Button2Click(); // "Export"
    void Button3Click(); // "Screenshot"
    void RxSpinEdit2Change();
    void RxSpinEdit3Change();
    void FilterGrid1RowColorProc(TFilterGrid* Sender, int& Ausr, TCanvas* Can, int ACol, int ARow,
                                 TGridDrawState State);
    // The three bottom buttons around half the window's width.
    void placeButtons();

    TCaptionPanel* Panel2;
    TFilterGrid* FilterGrid1;
    QFrame* Panel1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QLabel* Label2;
    QLabel* Label3;
    TRxSpinEdit* RxSpinEdit2;
    TRxSpinEdit* RxSpinEdit3;

    struct BoxFont {
        int pixels;
        bool bold;
    };

protected:
    using OptionField = Int32Ref (TOptionen::*)();
    struct Design {
        QString instance;
        OptionField rowHeight, fontSize;
        bool singles; // the singles window's grid design and control places
    };
    ResultList(const Design& design, QWidget* parent);

    // The name's count and date by the positions of `mode`, then the whole result record
    // from the file; a bad count throws the conversion error, a missing, short or
    // unreadable file an EInOutError naming it. Nothing has changed when either is thrown.
    savedname::Parts readGame(const QString& name, const savedname::Mode& mode);
    // "Schriftgröße" and "Zeilenhöhe" with their spin edits, from `x` on in `parent`; the
    // labels take 12 pixels, the spin edits `boxFont`.
    void buildSpinEdits(QWidget* parent, int x, const BoxFont& boxFont);
    // Heading, font size and row height from the options, as every fill shows them.
    void showHeading(const QString& date);
    // The result file that must still exist for "Export".
    virtual QString shownFile() const = 0;
    virtual void afterClose() {}
    // The shared controls (made at the first fill or showing), then the window's own.
    void buildControls() final;
    // A window's own controls beyond the shared ones.
    virtual void buildOwnControls() {}

private:
    Design d;
};

class TForm11 : public ResultList {
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent = nullptr);
    // "E1" files named by Spieldatei.
    void gruppen5_ansehen();
    QFrame* Panel3;

protected:
    QString shownFile() const override;
    void buildOwnControls() override;
};
extern TForm11* Form11;

class TForm13 : public ResultList {
    Q_OBJECT
public:
    explicit TForm13(QWidget* parent = nullptr);
    void gruppenD_ansehen();  // "D1" and "D2" files named by Spieldatei
    void gruppenE1_ansehen(); // "E2" files named by Spieldatei
    // Two groups of doubles teams with rounds, for the file named by Auswahldatei
    // (count at 8-9, date at 11-20). Nothing opens it.
    void gruppenD1_ansehen();

protected:
    QString shownFile() const override;
    void afterClose() override;
    void buildOwnControls() override;

private:
    // The spin edits and their labels at the right end of the bottom bar.
    void controlsToTheRight();
};
extern TForm13* Form13;
