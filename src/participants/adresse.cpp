#include "adresse.h"

#include "data/shared_data.h"

#include <QFile>
#include <vector>

TAdresse Adresse;

QString TAdresse::Listentext() const
{
    return textAt(61, 60) + QStringLiteral(", ") + textAt(0, 60);
}

namespace adressbuch {

namespace {

constexpr qint64 Groesse = TAdresse::size;

QByteArray allesLesen()
{
    QFile file(pfad());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QString pfad()
{
    return DatenVerzeichnis + AdressenDatei;
}

bool vorhanden()
{
    return QFile::exists(pfad());
}

int anzahl()
{
    return int(QFile(pfad()).size() / Groesse);
}

bool lesen(int nummer, TAdresse& puffer)
{
    QFile file(pfad());
    if (nummer < 1 || !file.open(QIODevice::ReadOnly) || file.size() < nummer * Groesse)
        return false;
    return file.seek((nummer - 1) * Groesse) && file.read(puffer.data(), Groesse) == Groesse;
}

bool anhaengen(const TAdresse& satz)
{
    QFile file(pfad());
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // A torn last record is overwritten: the file holds whole records only.
    const qint64 ende = file.size() / Groesse * Groesse;
    return file.seek(ende) && file.write(satz.data(), Groesse) == Groesse && file.resize(ende + Groesse);
}

bool anlegen()
{
    QFile file(pfad());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool loeschen(int nummer)
{
    QFile file(pfad());
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const qint64 s = file.size() / Groesse;
    if (nummer < 1 || nummer > s)
        return false;
    file.seek(nummer * Groesse);
    const QByteArray hinten = file.read((s - nummer) * Groesse);
    return file.seek((nummer - 1) * Groesse) && file.write(hinten) == hinten.size() &&
           file.resize((s - 1) * Groesse);
}

Suche suchen(const QString& name, const QString& vorname, TAdresse& puffer)
{
    Suche ergebnis;
    const QByteArray alles = allesLesen();
    const QString n = vergleichsform(name), v = vergleichsform(vorname);
    for (qint64 at = 0; at + Groesse <= alles.size(); at += Groesse) {
        std::memcpy(puffer.data(), alles.constData() + at, Groesse);
        ++ergebnis.nummer;
        if (vergleichsform(puffer.Name()) == n && vergleichsform(puffer.Vorname()) == v) {
            ergebnis.gefunden = true;
            break;
        }
    }
    return ergebnis;
}

QString vergleichsform(const QString& text)
{
    qsizetype anfang = 0, ende = text.size();
    while (anfang < ende && text.at(anfang).unicode() <= 32)
        ++anfang;
    while (ende > anfang && text.at(ende - 1).unicode() <= 32)
        --ende;
    QString form = text.mid(anfang, ende - anfang);
    for (QChar& c : form)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return form;
}

QString feldform(const QString& text, int capacity)
{
    std::vector<char> feld(size_t(capacity) + 1, 0);
    TextRef::store(feld.data(), capacity, text);
    return TextRef::read(feld.data(), capacity);
}

QStringList listentexte()
{
    QStringList texte;
    const QByteArray alles = allesLesen();
    TAdresse satz;
    for (qint64 at = 0; at + Groesse <= alles.size(); at += Groesse) {
        std::memcpy(satz.data(), alles.constData() + at, Groesse);
        texte << satz.Listentext();
    }
    return texte;
}

} // namespace adressbuch
