#include "losziehung.h"

#include "data/shared_data.h"
#include "participants/spieler.h"
#include "platform/codepage.h"
#include "platform/safe_save.h"

#include <QDateTime>
#include <QFile>
#include <random>
#include <unordered_set>

int Losanzahl = 0;
int Listenanzahl = 0;

namespace losziehung {

namespace {

// mt19937 is fully specified, so a seed gives the same draw on every platform.
std::mt19937& generator()
{
    static std::mt19937 g(5489u);
    return g;
}

QString listenpfad()
{
    return DatenVerzeichnis + ZiehungslisteDatei;
}

} // namespace

void zufallStarten()
{
    zufallSetzen(std::uint32_t(QDateTime::currentMSecsSinceEpoch()));
}

void zufallSetzen(std::uint32_t seed)
{
    generator().seed(seed);
}

int zufall(int n)
{
    if (n < 1)
        return 0;
    // Rejection keeps every value equally likely.
    const std::uint32_t range = std::uint32_t(n);
    const std::uint32_t limit = std::uint32_t(0xFFFFFFFFu) - std::uint32_t(0xFFFFFFFFu) % range;
    std::uint32_t x;
    do
        x = std::uint32_t(generator()());
    while (x >= limit);
    return int(x % range);
}

Liste listeSchreiben()
{
    if (!spielerdatei::vorhanden())
        return Liste::OhneSpieler;
    std::vector<TSpieler> saetze = spielerdatei::lesen();
    QByteArray text;
    // One line per player: the record's names are read on one line.
    for (TSpieler& s : saetze)
        text += cp1252::encode(s.Vorname().text() + QLatin1Char(' ') + s.Name().text()) + "\r\n";
    if (safesave::write(listenpfad(), text))
        return Liste::NichtGeschrieben;
    Losanzahl = int(saetze.size());
    Listenanzahl = int(saetze.size());
    return Liste::Geschrieben;
}

std::optional<QStringList> listeLesen()
{
    QFile file(listenpfad());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList zeilen;
    for (QByteArray zeile : file.readAll().split('\n')) {
        if (zeile.endsWith('\r'))
            zeile.chop(1);
        zeilen << cp1252::decode(zeile);
    }
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast(); // after the last line break
    return zeilen;
}

std::vector<int> ziehen(int losanzahl, int runden)
{
    std::vector<int> gezogen;
    std::unordered_set<int> schon;
    for (int runde = 0; runde < runden && int(gezogen.size()) < losanzahl; ++runde) {
        int x = zufall(losanzahl);
        while (schon.count(x))
            x = zufall(losanzahl);
        schon.insert(x);
        gezogen.push_back(x);
    }
    return gezogen;
}

QStringList namenInZiehungsfolge(const std::vector<int>& indizes, const QStringList& liste)
{
    QStringList namen;
    for (int x : indizes)
        namen << liste.value(x);
    return namen;
}

Zweiteilung teilen(const QStringList& namen, int letzteUngerade)
{
    Zweiteilung t;
    for (int i = 1; i <= namen.size(); ++i)
        (i % 2 == 1 && i <= letzteUngerade ? t.gruppe1 : t.gruppe2) << namen[i - 1];
    return t;
}

void slotsBelegen(TGruppe& gruppe, int von, int bis, const QStringList& namen)
{
    for (int k = von; k <= bis && k - von < namen.size(); ++k)
        gruppe.Namen(k) = namen[k - von].left(50);
}

void slotsLeeren(TGruppe& gruppe, int von, int bis)
{
    for (int k = von; k <= bis; ++k)
        gruppe.Namen(k).clear();
}

int hoechsterSlot(TGruppe& gruppe, int grenze)
{
    for (int k = grenze; k >= 1; --k)
        if (!gruppe.Namen(k).isEmpty())
            return k;
    return 0;
}

int hoechstesPaar(TGruppe& gruppe, int grenze)
{
    for (int k = grenze; k >= 1; --k)
        if (!gruppe.Namen(2 * k - 1).isEmpty() && !gruppe.Namen(2 * k).isEmpty())
            return k;
    return 0;
}

std::optional<Ziehung> gruppeZiehen(Modus modus, Abbruch* abbruch)
{
    const auto abbrechen = [abbruch](Abbruch grund) {
        if (abbruch)
            *abbruch = grund;
        return std::nullopt;
    };
    // The split singles draw leaves slots 21-40 as they are.
    slotsLeeren(Gruppe, 1, modus == Modus::Splittspiel ? 20 : TGruppe::Slots);
    // An old list would put the players of an earlier selection into the slots.
    if (listeSchreiben() == Liste::NichtGeschrieben)
        return abbrechen(Abbruch::ListeNichtGeschrieben);
    const std::optional<QStringList> liste = listeLesen();
    if (!liste)
        return abbrechen(Abbruch::ListeNichtGelesen);
    Ziehung z;
    z.indizes = ziehen(Losanzahl, Listenanzahl);
    z.namen = namenInZiehungsfolge(z.indizes, *liste);
    int anzahl = 0;
    switch (modus) {
    case Modus::Einzelspiel:
        slotsBelegen(Gruppe, 1, 20, z.namen);
        anzahl = hoechsterSlot(Gruppe, 20);
        break;
    case Modus::Doppelspiel:
        slotsBelegen(Gruppe, 1, 40, z.namen);
        anzahl = hoechstesPaar(Gruppe, 20);
        break;
    case Modus::Splittspiel:
        z.teilung = teilen(z.namen, 19);
        slotsBelegen(Gruppe, 1, 10, z.teilung.gruppe1);
        slotsBelegen(Gruppe, 11, 20, z.teilung.gruppe2);
        anzahl = hoechsterSlot(Gruppe, 10);
        break;
    case Modus::Doppelsplittspiel:
        z.teilung = teilen(z.namen, 39);
        slotsBelegen(Gruppe, 1, 20, z.teilung.gruppe1);
        slotsBelegen(Gruppe, 21, 40, z.teilung.gruppe2);
        anzahl = hoechstesPaar(Gruppe, 10);
        break;
    }
    if (anzahl > 0)
        Optionen.Teilnehmerzahl() = anzahl;
    return z;
}

} // namespace losziehung
