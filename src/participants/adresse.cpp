#include "adresse.h"

#include "data/record_file.h"
#include "data/shared_data.h"
#include "platform/safe_save.h"

#include <QFile>
#include <vector>

TAdresse Adresse;

QString TAdresse::Listentext() const
{
    return lineAt(61, 60) + QStringLiteral(", ") + lineAt(0, 60);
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
    const QString n = vergleichsform(name), v = vergleichsform(vorname);
    for (const TAdresse& satz : saetze()) {
        puffer = satz;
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
    TextRef::store(feld.data(), capacity, text, TextRef::OneLine);
    return TextRef::read(feld.data(), capacity, TextRef::OneLine);
}

std::vector<TAdresse> saetze()
{
    const QByteArray alles = allesLesen();
    std::vector<TAdresse> alle(size_t(alles.size() / Groesse));
    for (size_t k = 0; k < alle.size(); ++k)
        std::memcpy(alle[k].data(), alles.constData() + k * Groesse, Groesse);
    return alle;
}

QStringList listentexte()
{
    QStringList texte;
    for (const TAdresse& satz : saetze())
        texte << satz.Listentext();
    return texte;
}

} // namespace adressbuch
