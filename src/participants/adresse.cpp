#include "adresse.h"

#include "data/record_file.h"
#include "data/shared_data.h"
#include "platform/safe_save.h"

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
    return ersetzen(0, &satz);
}

bool anlegen()
{
    return !safesave::write(pfad(), QByteArray());
}

bool loeschen(int nummer)
{
    return nummer >= 1 && nummer <= anzahl() && ersetzen(nummer, nullptr);
}

// The book is always written whole, so a failed write leaves the old one.
bool ersetzen(int nummer, const TAdresse* satz)
{
    QByteArray buch;
    if (vorhanden()) {
        const std::optional<QByteArray> gelesen = recordfile::readAll(pfad());
        if (!gelesen)
            return false;
        // A torn last record is dropped: the file holds whole records only.
        buch = gelesen->left(gelesen->size() / Groesse * Groesse);
    }
    if (nummer >= 1 && nummer * Groesse <= buch.size())
        buch.remove((nummer - 1) * Groesse, Groesse);
    if (satz)
        buch.append(satz->data(), Groesse);
    return !safesave::write(pfad(), buch);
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
