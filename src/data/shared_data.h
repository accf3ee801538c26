#pragma once
// The program's shared state: one instance of each record for the whole run, the
// variables the windows hand to each other, and the only routines that load and save
// the records' files. All of it lives on the window thread.
#include "platform/safe_save.h"
#include "records.h"

#include <QDate>
#include <QString>
#include <vector>

extern TOptionen Optionen;
extern TGruppe Gruppe;
extern TSpiel Spiel;
extern TVersion Version;

extern QString DatenVerzeichnis;   // program folder, ending in "/"
extern QString ProgrammVersion;
extern QString Spielcode;
extern QString Spieldatei;
extern QString Auswahldatei;
extern int Dateiauswahlzweck;
extern int PlanGroesse;
extern int AnzahlSpiele;
extern int GruppenManuell;
extern int UhrMinuten;
extern int UhrSekunden;
extern int UhrGestartet;
extern int BelegteZellen;
extern QDate Tagesdatum;

// File names in the program folder.
inline const QString OptionenDatei = QStringLiteral("Zarpeln.opt");
inline const QString GruppenDatei = QStringLiteral("Gruppe.grup");
inline const QString VersionDatei = QStringLiteral("Version.ver");

void optionen_lesen();
// The options as optionen_lesen would read them; the record in memory and the file stay as they are.
TOptionen gespeicherte_optionen();
void optionen_speichern();
void optionen_anlegen();
void gruppe_lesen();
void gruppe_speichern();
// True when the file held a whole record; otherwise Spiel is left as it was.
bool spiel_lesen();
// False when the file could not be written (callers that must tell the user look at it).
bool spiel_speichern();
// The result file together with the other files of its game: all of them are replaced or
// none (safesave::writeAll); false, and what the failure left in `failed`.
bool spiel_speichern(std::vector<safesave::File> gameFiles, safesave::Failure* failed);
void version_lesen();

// A count read from a file, checked before it sizes anything: `n` when it lies between 1
// and `hoechste`, else the conversion error naming `text` (the number itself when not given).
int teilnehmerzahlPruefen(int n, int hoechste, const QString& text);
inline int teilnehmerzahlPruefen(int n, int hoechste) { return teilnehmerzahlPruefen(n, hoechste, QString::number(n)); }

// Start-up of the shared data, before the first window: program folder, version,
// options, colour scheme. `programFolder` is the executable's folder.
void daten_initialisieren(const QString& programFolder);

// Puts every record and variable back to its state at program start (tests).
void daten_zuruecksetzen();
