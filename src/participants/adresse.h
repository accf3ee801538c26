#pragma once
// The participant record of "Adressen.adr": records one after another, no header, no
// count; a new or changed record always goes to the end.
#include "data/fixed_record.h"

#include <QString>
#include <QStringList>
#include <vector>

class TAdresse : public FixedRecord<960> {
public:
    TextRef Vorname() { return lineAt(0, 60); }
    TextRef Name() { return lineAt(61, 60); }
    TextRef Strasse() { return lineAt(122, 60); }
    TextRef Ort() { return lineAt(183, 60); }
    TextRef Email() { return lineAt(305, 80); }
    TextRef Telefon() { return lineAt(467, 30); }
    TextRef Fax() { return lineAt(498, 30); }
    TextRef Mobil() { return lineAt(560, 30); }
    // The reserved ranges 244-304, 386-466, 529-559 and 591-959 are kept as the buffer holds them.

    // The text of the list "Bereits vorhandene Namen": Name + ", " + Vorname, as stored
    // (each field on one line, as every field of this record).
    QString Listentext() const;
};

// The record buffer every read and write of the address file goes through.
extern TAdresse Adresse;

inline const QString AdressenDatei = QStringLiteral("Adressen.adr");

// "Adressen.adr" of the program folder, without a window. Errors are never reported:
// a file that cannot be opened reads as empty and takes no records.
namespace adressbuch {

QString pfad();
bool vorhanden();
// Whole records in the file.
int anzahl();
// Record `nummer` (1-based) into `puffer`; false when there is none.
bool lesen(int nummer, TAdresse& puffer);
// Appends after the last whole record, creating the file when it is missing.
bool anhaengen(const TAdresse& satz);
// Creates the file empty, replacing any file of that name.
bool anlegen();
// Removes record `nummer`; the records behind it move up by one.
bool loeschen(int nummer);
// One rewrite of the whole book: record `nummer` (none when 0) removed and `satz`, when
// given, appended; a missing file is created.
bool ersetzen(int nummer, const TAdresse* satz);

struct Suche {
    bool gefunden = false;
    int nummer = 0; // the record found, else the number of records read
};
// The first record whose Name and Vorname equal the given ones after vergleichsform().
// `puffer` holds the last record read.
Suche suchen(const QString& name, const QString& vorname, TAdresse& puffer);

// Blanks and control characters off both ends, the letters a to z in capitals;
// every other letter (umlauts too) compares as it is.
QString vergleichsform(const QString& text);
// The text as a record field of that capacity keeps it (code page, length).
QString feldform(const QString& text, int capacity);
// All whole records in file order, read in one go.
std::vector<TAdresse> saetze();
// The list texts of all records in file order.
QStringList listentexte();

} // namespace adressbuch
