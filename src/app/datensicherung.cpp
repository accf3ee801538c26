#include "datensicherung.h"

#include "background.h"
#include "backup_files.h"
#include "data/colour_scheme.h"
#include "data/shared_data.h"
#include "grid/colors.h"
#include "main_window.h"
#include "platform/modal/modality.h"
#include "platform/services.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

namespace sicherung {
int Sicherungsmodus = 0;
QString Quellverzeichnis;
QString Zielverzeichnis;
QString Dateimaske;
QString Quelldatei;
QString Zieldatei;
QString Hilfsname;
int DateiGewaehlt = 0;
int KopieErfolgt = 0;
int LaufwerkGewechselt = 0;
int Verzeichniswechsel = 0;
int ZielNichtSpeichern = 0;
QString Sicherungslaufwerk;
int Diskettenfehler = 0;

void zuruecksetzen()
{
    Sicherungsmodus = DateiGewaehlt = KopieErfolgt = LaufwerkGewechselt = 0;
    Verzeichniswechsel = ZielNichtSpeichern = Diskettenfehler = 0;
    for (QString* text : {&Quellverzeichnis, &Zielverzeichnis, &Dateimaske, &Quelldatei, &Zieldatei, &Hilfsname,
                          &Sicherungslaufwerk})
        text->clear();
}

void KopiereDatei(const QString& quelle, const QString& ziel, QLineEdit* quellFeld, QLineEdit* zielFeld)
{
    Quelldatei = quelle;
    Zieldatei = ziel;
    quellFeld->setText(quelle);
    zielFeld->setText(ziel);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    kopiereDatei(quelle, ziel);
    KopieErfolgt = 1;
}

void kopiereNachMaske(QLineEdit* quelle, QLineEdit* ziel)
{
    const QString von = Quellverzeichnis;
    const QString nach = Zielverzeichnis;
    for (const QString& name : treffer(von, Dateimaske)) {
        Hilfsname = name;
        KopiereDatei(von + name, nach + name, quelle, ziel);
    }
}
} // namespace sicherung

using namespace sicherung;

TDatensicherung* Datensicherung = nullptr;

TDatensicherung::TDatensicherung(QWidget* parent)
    : TForm(QStringLiteral("Datensicherung"), QStringLiteral("Automatische Datensicherung"), parent),
      Panel1(new QFrame(this)),
      Label1(new QLabel(QStringLiteral("Die automatische Datensicherung wird ausgeführt."), Panel1)),
      Edit1(new QLineEdit(Panel1)),
      Edit2(new QLineEdit(Panel1))
{
    // The window exists once per run: the working state of the backup starts here.
    zuruecksetzen();
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit1->setReadOnly(true);
    Edit2->setReadOnly(true);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    auto* von = new QLabel(QStringLiteral("Quellverzeichniss"), Panel1);
    auto* nach = new QLabel(QStringLiteral("Zielverzeichnis"), Panel1);
    nameByLabel(von, Edit1);
    nameByLabel(nach, Edit2);
    auto* warten = new QLabel(QStringLiteral("Bitte warten . . ."), Panel1);

    auto* inner = new QVBoxLayout(Panel1);
    inner->addWidget(Label1);
    inner->addSpacing(8);
    inner->addWidget(von);
    inner->addWidget(Edit1);
    inner->addWidget(nach);
    inner->addWidget(Edit2);
    inner->addSpacing(8);
    inner->addWidget(warten, 0, Qt::AlignHCenter);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Panel1);
    resize(520, 200);
}

bool TDatensicherung::DiskInDrive(QChar lw, bool Statusanzeige)
{
    QString meldung;
    const bool bereit = laufwerkBereit(lw, meldung);
    if (Statusanzeige && !meldung.isEmpty())
        platform::messages().show(platform::MsgKind::Plain, meldung);
    return bereit;
}

void TDatensicherung::Dir_lesen()
{
    kopiereNachMaske(Edit1, Edit2);
}

void TDatensicherung::Lesen()
{
    // The window goes away however the backup ends; the program is ending anyway.
    struct Schliessen {
        TDatensicherung* w;
        ~Schliessen() { w->Close(); }
    } schliessen{this};

    Diskettenfehler = 0;
    const QString ordner = Optionen.Sicherungsverzeichnis();
    Sicherungslaufwerk = ordner.left(1).toUpper();
    // Only a folder text with the drive letter "A:" names the diskette drive.
    if (istDiskettenlaufwerk(ordner) && !DiskInDrive(QLatin1Char('A'), true))
        Diskettenfehler = 1;
    if (Diskettenfehler != 0 || Optionen.AutoSicherung() != 1)
        return;

    const QRect s = platform::screen().screen();
    const int top = TaskleisteFest == 0 ? int(std::lround((s.height() - height()) / 2.0 + 50))
                                        : int(std::lround((s.height() - height()) / 2.0 - Taskleistenhoehe + 80));
    move(int(std::lround((s.width() - width()) / 2.0)), top);
    for (QLineEdit* edit : {Edit1, Edit2}) {
        QPalette p = edit->palette();
        p.setColor(QPalette::Base, colors::toQColor(Farbschema.listb()));
        p.setColor(QPalette::Text, colors::toQColor(Farbschema.listb_font()));
        edit->setPalette(p);
    }
    Show();
    paintBackground(Panel1, Farbschema.form_umr());

    Sicherungsmodus = 0;
    Zielverzeichnis = mitSchraegstrich(ordner);
    Quellverzeichnis = DatenVerzeichnis;
    Tagesdatum = QDate::currentDate();
    if (!verzeichnisAnlegen(Zielverzeichnis)) {
        platform::messages().show(platform::MsgKind::Plain, QStringLiteral("Beim Anlegen von ") + Zielverzeichnis +
                                                                QStringLiteral(" ist ein Fehler aufgetreten!"));
        return;
    }
    Zielverzeichnis += datumsordner(Tagesdatum) + QLatin1Char('/');
    if (!verzeichnisAnlegen(Zielverzeichnis)) {
        QApplication::beep();
        platform::messages().show(platform::MsgKind::Information,
                                  QStringLiteral("Verzeichnis ") + Zielverzeichnis +
                                      QStringLiteral(" kann nicht erstellt werden. \n\n"
                                                     "Lesen Sie bitte die Hilfedatei über Datensicherung.\n"));
        return;
    }
    // The copy hands the event loop over between files: the window stays until it is done.
    const platform::BusyWindow copying(this);
    for (const QString& mask : automatischeMasken()) {
        Dateimaske = mask;
        Dir_lesen();
    }
}
