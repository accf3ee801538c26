#pragma once
// The participant record of "Adressen.adr": records one after another, no header.
#include "data/fixed_record.h"

class TAdresse : public FixedRecord<960> {
public:
    TextRef Vorname() { return textAt(0, 60); }
    TextRef Name() { return textAt(61, 60); }
    TextRef Strasse() { return textAt(122, 60); }
    TextRef Ort() { return textAt(183, 60); }
    TextRef Email() { return textAt(305, 80); }
    TextRef Telefon() { return textAt(467, 30); }
    TextRef Fax() { return textAt(498, 30); }
    TextRef Mobil() { return textAt(560, 30); }
};

// The record buffer every read and write of the address file goes through.
extern TAdresse Adresse;

inline const QString AdressenDatei = QStringLiteral("Adressen.adr");
