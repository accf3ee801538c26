// The handlers of "Einstellungen": what each button keeps in the options.
#include "einstellungen.h"

#include "data/colour_scheme.h"
#include "data/shared_data.h"
#include "grid/colors.h"
#include "main_window.h"
#include "platform/safe_save.h"
#include "platform/services.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

namespace {

std::array<QColor, 16> toDialog(const CustomColours& stored)
{
    std::array<QColor, 16> colours;
    for (int i = 0; i < 16; ++i)
        colours[i] = stored[i] ? colors::toQColor(*stored[i]) : QColor(Qt::white);
    return colours;
}

CustomColours fromDialog(const std::array<QColor, 16>& chosen)
{
    CustomColours colours;
    for (int i = 0; i < 16; ++i)
        colours[i] = colors::fromQColor(chosen[i]);
    return colours;
}

QString klangPfad(const QString& name)
{
    return DatenVerzeichnis + QStringLiteral("Wav-Dateien/") + name;
}

void zeigePanel5()
{
    Form1->Panel5->setVisible(true);
}

} // namespace

int32_t TForm10::farbeVon(const QLineEdit* edit)
{
    return edit->property("farbe").toInt();
}

void TForm10::farbeZeigen(QLineEdit* edit, int32_t colour)
{
    edit->setProperty("farbe", colour);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, colors::toQColor(colour));
    edit->setPalette(p);
}

void TForm10::Button1Click()
{
    Optionen.Turniertitel() = Edit1->text();
    Optionen.Turnierdatum() = DateEdit1->text();
    Optionen.Sperrfarbe() = farbeVon(Edit2);
    Optionen.Hintergrundfarbe() = farbeVon(Edit3);
    Optionen.FarbeGruppe1() = farbeVon(Edit4);
    Optionen.FarbeGruppe2() = farbeVon(Edit5);
    if (RadioButton1->isChecked())
        Optionen.Namensanzeige() = 1;
    else if (RadioButton2->isChecked())
        Optionen.Namensanzeige() = 2;
    else if (RadioButton3->isChecked())
        Optionen.Namensanzeige() = 3;
    optionen_speichern();
    Close();
    Form1->Label1->setText(Optionen.Turniertitel());
    zeigePanel5();
}

// Keeps the record as it is in memory: a moved title, but no typed name or date.
void TForm10::Button2Click()
{
    Close();
    optionen_speichern();
    zeigePanel5();
}

void TForm10::farbeWaehlen(QLineEdit* edit, Int32Ref (TOptionen::*field)())
{
    const QString file = DatenVerzeichnis + FarbDatei;
    if (!QFile::exists(file))
        safesave::write(file, QByteArray());
    std::array<QColor, 16> custom = toDialog(farb_txt_lesen());
    QColor colour = colors::toQColor(farbeVon(edit));
    if (!platform::colourDialog().chooseColour(this, colour, custom))
        return;
    farb_txt_speichern(fromDialog(custom));
    const int32_t chosen = colors::fromQColor(colour);
    farbeZeigen(edit, chosen);
    (Optionen.*field)() = chosen;
    optionen_speichern();
}

void TForm10::SpeedButton1Click() { farbeWaehlen(Edit2, &TOptionen::Sperrfarbe); }
void TForm10::SpeedButton2Click() { farbeWaehlen(Edit3, &TOptionen::Hintergrundfarbe); }
void TForm10::SpeedButton4Click() { farbeWaehlen(Edit4, &TOptionen::FarbeGruppe1); }
void TForm10::SpeedButton3Click() { farbeWaehlen(Edit5, &TOptionen::FarbeGruppe2); }

// Only the file name is kept: every player looks for it in "Wav-Dateien". A cancelled
// dialog still gives its file name, the last one chosen in this run.
void TForm10::klangWaehlen(QLineEdit* edit, TextRef (TOptionen::*field)())
{
    const QString chosen = platform::fileDialogs().openFile(this, QStringLiteral("Öffnen"),
                                                            DatenVerzeichnis + QStringLiteral("Wav-Dateien"),
                                                            QStringLiteral("*.wav"));
    if (!chosen.isEmpty())
        dialogDatei = chosen;
    const QString name = QFileInfo(dialogDatei).fileName().left(100);
    (Optionen.*field)() = name;
    edit->setText(name);
    optionen_speichern();
}

void TForm10::klangLeeren(QLineEdit* edit, TextRef (TOptionen::*field)())
{
    edit->clear();
    (Optionen.*field)().clear();
    optionen_speichern();
}

void TForm10::SpeedButton5Click() { klangWaehlen(Edit6, &TOptionen::StartWav); }
void TForm10::SpeedButton8Click() { klangWaehlen(Edit7, &TOptionen::EndeWav); }
void TForm10::SpeedButton6Click() { klangLeeren(Edit6, &TOptionen::StartWav); }
void TForm10::SpeedButton9Click() { klangLeeren(Edit7, &TOptionen::EndeWav); }

// The start sound arms the match clock once it has had three seconds to play.
void TForm10::SpeedButton7Click()
{
    const QString path = klangPfad(Optionen.StartWav());
    if (!QFileInfo(path).isFile())
        return;
    platform::sound().play(path);
    Delay(3000);
    UhrGestartet = 1;
}

void TForm10::SpeedButton10Click()
{
    const QString path = klangPfad(Optionen.EndeWav());
    if (QFileInfo(path).isFile())
        platform::sound().play(path);
}

void TForm10::titelVerschieben(int schritt)
{
    Optionen.Titelposition() = Optionen.Titelposition() + schritt;
    Form1->Label1->move(Form1->Label1->x(), Optionen.Titelposition());
}

void TForm10::RxSpinButton1TopClick() { titelVerschieben(-1); }
void TForm10::RxSpinButton1BottomClick() { titelVerschieben(+1); }

// A local event loop: the windows keep answering, nothing spins. Ending the program
// ends every running loop, this one too.
void TForm10::Delay(int msecs)
{
    if (msecs <= 0)
        return;
    QEventLoop loop;
    // A coarse timer may fire up to 5 % early; the clock must not be armed before its time.
    QTimer::singleShot(msecs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
