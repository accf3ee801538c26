#include "shared_data.h"

#include "colour_scheme.h"
#include "record_file.h"
#include "platform/german.h"

#include <QFile>

TOptionen Optionen;
TGruppe Gruppe;
TSpiel Spiel;
TVersion Version;

QString DatenVerzeichnis;
QString ProgrammVersion;
QString Spielcode;
QString Spieldatei;
QString Auswahldatei;
int Dateiauswahlzweck = 0;
int PlanGroesse = 0;
int AnzahlSpiele = 0;
int GruppenManuell = 0;
int UhrMinuten = 0;
int UhrSekunden = 0;
int UhrGestartet = 0;
int BelegteZellen = 0;
QDate Tagesdatum;

namespace {

QString inFolder(const QString& name)
{
    return DatenVerzeichnis + name;
}

} // namespace

void optionen_lesen()
{
    if (QFile::exists(inFolder(OptionenDatei)))
        Optionen = gespeicherte_optionen();
    else
        optionen_anlegen();
}

TOptionen gespeicherte_optionen()
{
    TOptionen stored = Optionen;
    if (QFile::exists(inFolder(OptionenDatei)))
        recordfile::read(inFolder(OptionenDatei), stored);
    else
        stored.setDefaults();
    return stored;
}

// A missing file is created from the record in memory: resetting it to the defaults
// would throw away what the caller has just set.
void optionen_speichern()
{
    Optionen.Reserve8() = 0;
    recordfile::write(inFolder(OptionenDatei), Optionen);
}

void optionen_anlegen()
{
    Optionen.setDefaults();
    recordfile::write(inFolder(OptionenDatei), Optionen);
}

void gruppe_lesen()
{
    recordfile::read(inFolder(GruppenDatei), Gruppe);
}

void gruppe_speichern()
{
    recordfile::write(inFolder(GruppenDatei), Gruppe);
}

bool spiel_lesen()
{
    return recordfile::readWhole(inFolder(Spieldatei), Spiel);
}

bool spiel_speichern()
{
    return recordfile::write(inFolder(Spieldatei), Spiel);
}

bool spiel_speichern(std::vector<safesave::File> gameFiles, safesave::Failure* failed)
{
    gameFiles.push_back({inFolder(Spieldatei), QByteArray(Spiel.data(), TSpiel::size)});
    return !safesave::writeAll(gameFiles, failed);
}

void version_lesen()
{
    recordfile::read(inFolder(VersionDatei), Version);
}

int teilnehmerzahlPruefen(int n, int hoechste, const QString& text)
{
    if (n < 1 || n > hoechste)
        german::integerError(text);
    return n;
}

void daten_initialisieren(const QString& programFolder)
{
    DatenVerzeichnis = programFolder.endsWith(QLatin1Char('/')) ? programFolder
                                                                 : programFolder + QLatin1Char('/');
    version_lesen();
    ProgrammVersion = QStringLiteral("1.20");
    optionen_lesen();
    farben_lesen();
    BelegteZellen = 0;
}

void daten_zuruecksetzen()
{
    Optionen.clear();
    Gruppe.clear();
    Spiel.clear();
    Version.clear();
    Farbschema.clear();
    Stilname.clear();
    DatenVerzeichnis.clear();
    ProgrammVersion.clear();
    Spielcode.clear();
    Spieldatei.clear();
    Auswahldatei.clear();
    Dateiauswahlzweck = PlanGroesse = AnzahlSpiele = GruppenManuell = 0;
    UhrMinuten = UhrSekunden = UhrGestartet = BelegteZellen = 0;
    Tagesdatum = QDate();
}
