#include "spieler.h"

#include "data/shared_data.h"

#include <QFile>

TSpieler Spieler;

namespace spielerdatei {

QString pfad()
{
    return DatenVerzeichnis + SpielerDatei;
}

bool vorhanden()
{
    return QFile::exists(pfad());
}

std::vector<TSpieler> lesen()
{
    std::vector<TSpieler> saetze;
    QFile file(pfad());
    if (!file.open(QIODevice::ReadOnly))
        return saetze;
    while (file.read(Spieler.data(), TSpieler::size) == TSpieler::size)
        saetze.push_back(Spieler);
    return saetze;
}

} // namespace spielerdatei

QString anzeigename(const QString& vorname, const QString& name, int namensanzeige)
{
    switch (namensanzeige) {
    case 1: return vorname.left(50);
    case 2: return name.left(50);
    default: return (vorname + QLatin1Char(' ') + name).left(50);
    }
}
