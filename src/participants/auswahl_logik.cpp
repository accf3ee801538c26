#include "auswahl_logik.h"

#include "data/record_file.h"
#include "data/shared_data.h"
#include "spieler.h"

#include <QFile>

int auswahlSchreiben(const std::vector<Auswahlzeile>& zeilen, int namensanzeige)
{
    for (int k = 1; k <= TGruppe::Slots; ++k)
        Gruppe.Namen(k).clear();
    QByteArray datei;
    int i = 0;
    for (const Auswahlzeile& z : zeilen) {
        ++i;
        // A fresh buffer per row, and a name the display leaves out is never stored:
        // no earlier text lingers behind a shorter or emptied one.
        Spieler.clear();
        Spieler.Vorname() = z.vorname.trimmed();
        Spieler.Name() = z.name.trimmed();
        const QString vorname = Spieler.Vorname(), name = Spieler.Name();
        const QString anzeige = anzeigename(vorname, name, namensanzeige);
        Spieler.clear();
        Spieler.Nr() = z.nr.trimmed();
        if (namensanzeige != 1)
            Spieler.Name() = name;
        if (namensanzeige != 2)
            Spieler.Vorname() = vorname;
        if (i <= 20)
            Gruppe.Namen(i) = anzeige;
        datei.append(Spieler.data(), TSpieler::size);
    }
    recordfile::write(spielerdatei::pfad(), datei.constData(), int(datei.size()));
    return i;
}

Gruppenschritt gruppenschritt(bool einzel, bool doppel, bool automatisch, bool manuell, bool jederGegenJeden)
{
    if (doppel && jederGegenJeden)
        return Gruppenschritt::DoppelJederGegenJeden;
    if (einzel && automatisch)
        return Gruppenschritt::EinzelAutomatisch;
    if (doppel && automatisch)
        return Gruppenschritt::DoppelAutomatisch;
    if (manuell && (einzel || doppel)) // the mode tells players from teams; without one, no split
        return Gruppenschritt::Manuell;
    if (einzel && jederGegenJeden)
        return Gruppenschritt::EinzelJederGegenJeden;
    return Gruppenschritt::Keiner;
}

Spielmodus spielmodus(Gruppenschritt schritt, bool doppel)
{
    switch (schritt) {
    case Gruppenschritt::DoppelJederGegenJeden: return {QStringLiteral("Doppelspiel"), 1, true};
    case Gruppenschritt::EinzelAutomatisch: return {QStringLiteral("Splittspiel"), 0, true};
    case Gruppenschritt::DoppelAutomatisch: return {QStringLiteral("Doppelsplittspiel"), 1, true};
    case Gruppenschritt::Manuell:
        return doppel ? Spielmodus{QStringLiteral("Doppelsplittspiel"), 1, false}
                      : Spielmodus{QStringLiteral("Splittspiel"), 0, false};
    case Gruppenschritt::EinzelJederGegenJeden: return {QStringLiteral("Einzelspiel"), 0, false};
    case Gruppenschritt::Keiner: break;
    }
    return {};
}
