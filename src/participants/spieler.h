#pragma once
// The selected-player record of "Zarpeln.zqt": one per ticked row of the selection, in
// grid order, no header, no count. Only the selection's "Speichern" writes the file.
#include "data/fixed_record.h"

#include <QString>
#include <vector>

class TSpieler : public FixedRecord<153> {
public:
    TextRef Nr() { return lineAt(0, 50); }
    TextRef Name() { return lineAt(51, 50); }
    TextRef Vorname() { return lineAt(102, 50); }
};

// The buffer that holds the record read or written last.
extern TSpieler Spieler;

inline const QString SpielerDatei = QStringLiteral("Zarpeln.zqt");

namespace spielerdatei {

QString pfad();
bool vorhanden();
// Every whole record in file order; each passes through the buffer `Spieler`.
std::vector<TSpieler> lesen();

} // namespace spielerdatei

// The name a group slot shows by `Namensanzeige`: 1 the first name, 2 the surname,
// anything else the first name, a blank and the surname; at most 50 characters.
QString anzeigename(const QString& vorname, const QString& name, int namensanzeige);
