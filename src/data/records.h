#pragma once
// The shared records of the program, field by field at their offsets in the files.
#include "fixed_record.h"

// The options record, the only record of "Zarpeln.opt".
class TOptionen : public FixedRecord<1224> {
public:
    Int32Ref Kennung() { return int32At(0); }
    Int32Ref Doppel() { return int32At(4); }
    Int32Ref Reserve8() { return int32At(8); }
    Int32Ref AutoSicherungWdh() { return int32At(12); }
    TextRef Reserve16() { return textAt(16, 40); }
    TextRef Sicherungsverzeichnis() { return textAt(57, 80); }
    Int32Ref DruckSchriftgroesse() { return int32At(140); }
    Int32Ref Reserve144() { return int32At(144); }
    Int32Ref Sperrfarbe() { return int32At(148); }
    Int32Ref Hintergrundfarbe() { return int32At(152); }
    Int32Ref Reserve156() { return int32At(156); }
    Int32Ref FarbeGruppe1() { return int32At(160); }
    Int32Ref FarbeGruppe2() { return int32At(164); }
    Int32Ref Reserve168() { return int32At(168); }
    Int32Ref ZeilenhoeheD1() { return int32At(172); }
    Int32Ref ZeilenhoeheE1() { return int32At(176); }
    Int32Ref ZeilenhoeheErgebnis1() { return int32At(180); }
    Int32Ref ZeilenhoeheErgebnis2() { return int32At(184); }
    Int32Ref Reserve188() { return int32At(188); }
    Int32Ref ZeilenhoeheE2() { return int32At(192); }
    Int32Ref ZeilenhoeheD2() { return int32At(196); }
    Int32Ref Reserve200(int i) { return int32At(200 + 4 * i); } // i = 0 … 7
    Int32Ref SchriftgroesseErgebnis1() { return int32At(232); }
    Int32Ref SchriftgroesseErgebnis2() { return int32At(236); }
    Int32Ref SchriftgroesseD1() { return int32At(240); }
    Int32Ref SchriftgroesseE1() { return int32At(244); }
    Int32Ref SchriftgroesseE2() { return int32At(248); }
    Int32Ref SchriftgroesseD2() { return int32At(252); }
    TextRef Turnierdatum() { return textAt(256, 10); }
    TextRef Turniertitel() { return textAt(267, 100); }
    TextRef Reserve368() { return textAt(368, 100); }
    TextRef Spielart() { return textAt(469, 100); }
    TextRef StartWav() { return textAt(570, 100); }
    TextRef EndeWav() { return textAt(671, 100); }
    TextRef DruckSchriftart() { return textAt(772, 40); }
    TextRef Reserve813() { return textAt(813, 40); }
    TextRef Reserve854() { return textAt(854, 40); }
    TextRef Reserve895() { return textAt(895, 40); }
    TextRef Reserve936() { return textAt(936, 40); }
    TextRef Reserve977() { return textAt(977, 40); }
    TextRef Reserve1018() { return textAt(1018, 5); }
    TextRef Buchname() { return textAt(1024, 50); }
    Int32Ref Reserve1076() { return int32At(1076); }
    Int32Ref AutoSicherung() { return int32At(1080); }
    Int32Ref Runde() { return int32At(1084); }
    Int32Ref Reserve1088() { return int32At(1088); }
    Int32Ref Teilnehmerzahl() { return int32At(1092); }
    Int32Ref PlanSchriftgroesse() { return int32At(1096); }
    Int32Ref Reserve1100() { return int32At(1100); }
    Int32Ref Reservefarbe1() { return int32At(1104); }
    Int32Ref Reservefarbe2() { return int32At(1108); }
    Int32Ref NeuGemischt() { return int32At(1112); }
    Int32Ref HoeheTabelle1D1() { return int32At(1148); }
    Int32Ref HoeheTabelle1E1() { return int32At(1156); }
    Int32Ref HoeheTabelle1E2() { return int32At(1164); }
    Int32Ref HoeheTabelle1D2() { return int32At(1172); }
    Int32Ref Spieldauer() { return int32At(1180); }
    Int32Ref Spalte1BreiteD1() { return int32At(1184); }
    Int32Ref Spalte1BreiteE1() { return int32At(1188); }
    Int32Ref Spalte1BreiteE2() { return int32At(1192); }
    Int32Ref Spalte1BreiteD2() { return int32At(1196); }
    Int32Ref Titelposition() { return int32At(1200); }
    Int32Ref AnzahlSpieler() { return int32At(1204); }
    Int32Ref Namensanzeige() { return int32At(1208); }

    // The values optionen_anlegen puts in; fields without a default keep theirs.
    void setDefaults();
};

// The group record, the only record of "Gruppe.grup": a header nobody fills, then 40 name slots.
class TGruppe : public FixedRecord<2082> {
public:
    static constexpr int Slots = 40;
    // k = 1 … 40
    TextRef Namen(int k) { return lineAt(42 + 51 * (k - 1), 50); }
};

// Slot of row r's total in TSpiel::Gesamt (r = 1 … 20); part of the file format.
int GesamtIndex(int r);

// The result record of one saved game (".grp"). Its rows are the standings table's cells,
// one line each; the header keeps the line break between its two lines.
class TSpiel : public FixedRecord<5441> {
public:
    // r = 1 … 40
    TextRef Namen(int r) { return lineAt(51 * (r - 1), 50); }
    // r, k = 1 … 20
    TextRef Ergebnisse(int r, int k) { return lineAt(2040 + 120 * (r - 1) + 6 * (k - 1), 5); }
    // slot = 0 … 69
    TextRef Gesamt(int slot) { return lineAt(4440 + 6 * slot, 5); }
    // r = 1 … 20, j = 1 … 3
    TextRef Runden(int r, int j) { return lineAt(4860 + 18 * (r - 1) + 6 * (j - 1), 5); }
    // r = 1 … 20
    TextRef Platz(int r) { return lineAt(5220 + 6 * (r - 1), 5); }
    TextRef Ueberschrift() { return textAt(5340, 100); }
};

// "Version.ver": read when present, never looked into.
class TVersion : public FixedRecord<168> {};
