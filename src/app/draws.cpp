// The four draws of the main window: the draw itself is losziehung::gruppeZiehen; here
// the group windows and the hidden working lists are brought up to date and the files saved.
#include "group_display.h"
#include "losziehung.h"
#include "main_window.h"

#include "data/shared_data.h"
#include "participants/gruppen_fenster.h"
#include "platform/services.h"

#include <QListWidget>

using namespace losziehung;

void TForm1::StrList()
{
    listeSchreiben();
}

namespace {

// Without a fresh draw list the file error is shown and the draw stops: the slots it
// cleared stay cleared in memory and nothing is saved. The caller goes on.
std::optional<Ziehung> ziehen(Modus modus)
{
    Abbruch abbruch = Abbruch::ListeNichtGelesen;
    const std::optional<Ziehung> z = gruppeZiehen(modus, &abbruch);
    if (!z) {
        const QString text = abbruch == Abbruch::ListeNichtGeschrieben
                                 ? QStringLiteral("Datei %1 kann nicht erstellt werden.")
                                 : QStringLiteral("Datei %1 kann nicht geöffnet werden.");
        platform::messages().show(platform::MsgKind::Error, text.arg(DatenVerzeichnis + ZiehungslisteDatei));
    }
    return z;
}

// ListBox1 the drawn indices, ListBox2 and ListBox3 the two split groups.
void arbeitslistenZeigen(const Ziehung& z, bool geteilt)
{
    Form1->ListBox1->clear();
    for (int x : z.indizes)
        Form1->ListBox1->addItem(QString::number(x));
    if (geteilt) {
        Form1->ListBox2->clear();
        Form1->ListBox2->addItems(z.teilung.gruppe1);
        Form1->ListBox3->clear();
        Form1->ListBox3->addItems(z.teilung.gruppe2);
    }
}

} // namespace

void TForm1::Einzelspiel()
{
    Form8->EditsLeeren();
    const std::optional<Ziehung> z = ziehen(Modus::Einzelspiel);
    if (!z)
        return;
    arbeitslistenZeigen(*z, false);
    Form8->EditsAusNamen(z->namen);
    optionen_speichern();
    gruppe_speichern();
}

void TForm1::Doppelspiel()
{
    Form7->EditsLeeren();
    const std::optional<Ziehung> z = ziehen(Modus::Doppelspiel);
    if (!z)
        return;
    arbeitslistenZeigen(*z, false);
    Form7->EditsAusNamen(z->namen);
    optionen_speichern();
    gruppe_speichern();
}

// The count and the options are saved by gruppen_anzeigen, which also shows the window.
void TForm1::Splittspiel()
{
    const std::optional<Ziehung> z = ziehen(Modus::Splittspiel);
    if (!z)
        return;
    arbeitslistenZeigen(*z, true);
    gruppe_speichern();
    gruppen_anzeigen();
}

void TForm1::Doppelsplittspiel()
{
    Form18->EditsLeeren();
    const std::optional<Ziehung> z = ziehen(Modus::Doppelsplittspiel);
    if (!z)
        return;
    arbeitslistenZeigen(*z, true);
    gruppe_speichern();
    gruppen_anzeigen();
    if (const int n = hoechstesPaar(Gruppe, 10))
        Optionen.Teilnehmerzahl() = n;
    optionen_speichern();
    gruppe_speichern();
}
