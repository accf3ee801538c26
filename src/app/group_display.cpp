#include "group_display.h"

#include "data/shared_data.h"
#include "losziehung.h"
#include "participants/gruppen_fenster.h"

#include <QFile>

using namespace losziehung;

void gruppen_anzeigen()
{
    if (QFile::exists(DatenVerzeichnis + GruppenDatei)) {
        gruppe_lesen();
        const QString art = Optionen.Spielart();
        auto zaehlen = [](int n) {
            if (n > 0)
                Optionen.Teilnehmerzahl() = n;
        };
        if (art == QLatin1String("Doppelspiel")) {
            Form7->EditsAusGruppe();
            zaehlen(hoechstesPaar(Gruppe, 20));
        } else if (art == QLatin1String("Einzelspiel")) {
            Form8->EditsAusGruppe();
            zaehlen(hoechsterSlot(Gruppe, 20));
            optionen_speichern();
        } else if (art == QLatin1String("Splittspiel")) {
            Form15->EditsAusGruppe();
            zaehlen(hoechsterSlot(Gruppe, 10));
            optionen_speichern();
            // A new draw from the open window only refreshes it.
            if (!Form15->isVisible())
                Form15->ShowModal();
        } else if (art == QLatin1String("Doppelsplittspiel")) {
            Form18->EditsLeeren();
            Form18->EditsAusGruppe();
            zaehlen(hoechstesPaar(Gruppe, 10));
        }
    }
    PlanGroesse = Optionen.Teilnehmerzahl();
}
