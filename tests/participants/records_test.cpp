// The participant and selected-player records against bytes written out by hand.
#include "data/shared_data.h"
#include "participants/adresse.h"
#include "participants/auswahl_logik.h"
#include "participants/spieler.h"
#include "short_read.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// A text field: length byte, then the Windows-1252 bytes.
void feld(QByteArray& satz, int offset, const QByteArray& text)
{
    satz[offset] = char(text.size());
    satz.replace(offset + 1, text.size(), text);
}

class Records : public ::testing::Test {
protected:
    void SetUp() override
    {
        daten_zuruecksetzen();
        DatenVerzeichnis = folder.path();
    }
    TempFolder folder;
};

TEST_F(Records, AnAddressIs960BytesWithEveryFieldAtItsOffset)
{
    TAdresse a;
    a.Vorname() = "Jürgen";
    a.Name() = "Müller";
    a.Strasse() = "Hauptstraße 5";
    a.Ort() = "12345 Köln";
    a.Email() = "j@m.de";
    a.Telefon() = "0221 1";
    a.Fax() = "0221 2";
    a.Mobil() = "0171 3 €"; // the euro sign is 0x80 in the code page
    ASSERT_TRUE(adressbuch::anhaengen(a));

    QByteArray soll(960, '\0');
    feld(soll, 0, "J\xFCrgen");
    feld(soll, 61, "M\xFCller");
    feld(soll, 122, "Hauptstra\xDF" "e 5");
    feld(soll, 183, "12345 K\xF6ln");
    feld(soll, 305, "j@m.de");
    feld(soll, 467, "0221 1");
    feld(soll, 498, "0221 2");
    feld(soll, 560, "0171 3 \x80");
    EXPECT_EQ(folder.read("Adressen.adr"), soll);
}

TEST_F(Records, LongAddressTextsAreCutToTheirFields)
{
    TAdresse a;
    a.Name() = QString(70, 'n');
    a.Email() = QString(90, 'e');
    a.Telefon() = QString(40, 't');
    const QByteArray bytes(a.data(), 960);
    EXPECT_EQ(quint8(bytes[61]), 60);
    EXPECT_EQ(bytes.mid(62, 60), QByteArray(60, 'n'));
    EXPECT_EQ(bytes[122], '\0'); // the street's length byte is untouched
    EXPECT_EQ(quint8(bytes[305]), 80);
    EXPECT_EQ(bytes[386], '\0');
    EXPECT_EQ(quint8(bytes[467]), 30);
    EXPECT_EQ(bytes[498], '\0');
}

TEST_F(Records, SelectedPlayersAre153BytesPerTickedRow)
{
    // Texts as the grid holds them: padded by its formats.
    const std::vector<Auswahlzeile> zeilen = {
        {"1  ", "Müller                        ", "Hans           "},
        {"12 ", QString(55, 'x') + "   ", "Eva"},
    };
    Optionen.Namensanzeige() = 3;
    Gruppe.Namen(40) = "alt";
    EXPECT_EQ(auswahlSchreiben(zeilen, 3), 2);

    QByteArray soll(2 * 153, '\0');
    feld(soll, 0, "1");
    feld(soll, 51, "M\xFCller");
    feld(soll, 102, "Hans");
    feld(soll, 153 + 0, "12");
    feld(soll, 153 + 51, QByteArray(50, 'x'));
    feld(soll, 153 + 102, "Eva");
    EXPECT_EQ(folder.read("Zarpeln.zqt"), soll);

    EXPECT_EQ(Gruppe.Namen(1).text(), "Hans Müller");
    EXPECT_EQ(Gruppe.Namen(2).text(), "Eva " + QString(46, 'x')); // cut to 50
    EXPECT_TRUE(Gruppe.Namen(40).isEmpty()); // all 40 slots are emptied first
}

TEST_F(Records, TheNameDisplayDecidesTheSlotAndWhatTheRecordKeeps)
{
    struct Fall {
        int anzeige;
        const char* slot;
        QByteArray name, vorname;
    };
    // 0 is what a fresh options file holds: it shows both names, as 3 does.
    const Fall faelle[] = {
        {1, "Hans", "", "Hans"},
        {2, "Müller", "M\xFCller", ""},
        {3, "Hans Müller", "M\xFCller", "Hans"},
        {0, "Hans Müller", "M\xFCller", "Hans"},
    };
    for (const Fall& f : faelle) {
        auswahlSchreiben({{"3", "Müller", "Hans"}}, f.anzeige);
        QByteArray soll(153, '\0');
        feld(soll, 0, "3");
        feld(soll, 51, f.name);
        feld(soll, 102, f.vorname);
        EXPECT_EQ(folder.read("Zarpeln.zqt"), soll) << f.anzeige;
        EXPECT_EQ(Gruppe.Namen(1).text(), QString::fromUtf8(f.slot)) << f.anzeige;
    }
}

TEST_F(Records, OnlyTheFirst20PlayersReachTheSlots)
{
    std::vector<Auswahlzeile> zeilen;
    for (int k = 1; k <= 25; ++k)
        zeilen.push_back({QString::number(k), QStringLiteral("N%1").arg(k), QStringLiteral("V%1").arg(k)});
    EXPECT_EQ(auswahlSchreiben(zeilen, 2), 25);
    EXPECT_EQ(folder.read("Zarpeln.zqt").size(), 25 * 153);
    EXPECT_EQ(Gruppe.Namen(20).text(), "N20");
    EXPECT_TRUE(Gruppe.Namen(21).isEmpty());

    EXPECT_EQ(auswahlSchreiben({}, 2), 0); // nothing ticked: an empty file
    EXPECT_TRUE(folder.exists("Zarpeln.zqt"));
    EXPECT_EQ(folder.read("Zarpeln.zqt").size(), 0);
    EXPECT_TRUE(Gruppe.Namen(1).isEmpty());
}

TEST(Selection, TheChoicesStartOneGroupStepAndStoreItsMode)
{
    using G = Gruppenschritt;
    struct Fall {
        bool einzel, doppel, automatisch, manuell, jeder;
        G schritt;
        const char* spielart;
        int doppelWert;
        bool spielcode;
    };
    const Fall faelle[] = {
        {false, true, false, false, true, G::DoppelJederGegenJeden, "Doppelspiel", 1, true},
        {true, false, true, false, false, G::EinzelAutomatisch, "Splittspiel", 0, true},
        {false, true, true, false, false, G::DoppelAutomatisch, "Doppelsplittspiel", 1, true},
        {true, false, false, true, false, G::Manuell, "Splittspiel", 0, false},
        {false, true, false, true, false, G::Manuell, "Doppelsplittspiel", 1, false},
        {false, false, false, true, false, G::Keiner, "", 0, false}, // manual split, no mode
        {true, false, false, false, true, G::EinzelJederGegenJeden, "Einzelspiel", 0, false},
        {true, false, false, false, false, G::Keiner, "", 0, false}, // no grouping
        {false, false, true, false, false, G::Keiner, "", 0, false}, // no mode
    };
    for (const Fall& f : faelle) {
        const G schritt = gruppenschritt(f.einzel, f.doppel, f.automatisch, f.manuell, f.jeder);
        EXPECT_EQ(schritt, f.schritt) << f.spielart;
        const Spielmodus m = spielmodus(schritt, f.doppel);
        EXPECT_EQ(m.spielart, QString::fromLatin1(f.spielart));
        EXPECT_EQ(m.doppel, f.doppelWert) << f.spielart;
        EXPECT_EQ(m.auchSpielcode, f.spielcode) << f.spielart;
    }
}

TEST_F(Records, AddressFileRecordsAreFoundAppendedAndRemoved)
{
    auto satz = [](const char* name, const char* vorname) {
        TAdresse a;
        a.Name() = name;
        a.Vorname() = vorname;
        return a;
    };
    for (auto [n, v] : {std::pair{"Muller ", "Hans"}, {"Schmidt", "Eva"}, {"Müller", "Jürgen"}})
        adressbuch::anhaengen(satz(n, v));
    TAdresse puffer;
    struct Fall {
        const char* name;
        const char* vorname;
        bool gefunden;
        int nummer;
    };
    // Blanks trimmed and a to z in capitals; ü and Ü stay different.
    const Fall faelle[] = {
        {"MULLER", "hans", true, 1},
        {" schmidt\t", "EVA ", true, 2},
        {"MÜLLER", "Jürgen", false, 3},
        {"Müller", "jÜrgen", false, 3},
        {"Müller", "JüRGEN", true, 3},
    };
    for (const Fall& f : faelle) {
        const adressbuch::Suche s = adressbuch::suchen(f.name, f.vorname, puffer);
        EXPECT_EQ(s.gefunden, f.gefunden) << f.name;
        EXPECT_EQ(s.nummer, f.nummer) << f.name;
    }

    const QByteArray vorher = folder.read("Adressen.adr");
    ASSERT_TRUE(adressbuch::loeschen(3)); // the last record: the file only gets shorter
    EXPECT_EQ(folder.read("Adressen.adr"), vorher.left(2 * 960));
    ASSERT_TRUE(adressbuch::loeschen(1));
    EXPECT_EQ(folder.read("Adressen.adr"), vorher.mid(960, 960));

    // A torn tail is not a record: the next one is appended over it.
    folder.write("Adressen.adr", vorher.left(960) + QByteArray(100, 'x'));
    EXPECT_EQ(adressbuch::anzahl(), 1);
    adressbuch::anhaengen(satz("Neu", "Nina"));
    EXPECT_EQ(folder.read("Adressen.adr").size(), 2 * 960);
    EXPECT_EQ(adressbuch::listentexte(), (QStringList{"Muller , Hans", "Neu, Nina"}));
}

// Every change rewrites the whole book from what was read: after a read that comes up
// short the book stays as it was instead of losing the records not read.
TEST_F(Records, ABookThatReadsShortIsNotRewritten)
{
    TAdresse neu;
    neu.Name() = "Neu";
    QByteArray book(2 * 960, '\0');
    feld(book, 61, "Abel");
    feld(book, 960 + 61, "Berg");
    for (ReadFault fault : {ReadFault::EndOfFile, ReadFault::Error}) {
        folder.write("Adressen.adr", book);
        {
            const ShortReads shortReads(folder.file("Adressen.adr"), fault);
            EXPECT_FALSE(adressbuch::anhaengen(neu));
            EXPECT_FALSE(adressbuch::ersetzen(1, &neu));
            EXPECT_FALSE(adressbuch::loeschen(2));
        }
        EXPECT_EQ(folder.read("Adressen.adr"), book) << int(fault);
    }
    // Read whole, the same change does write.
    EXPECT_TRUE(adressbuch::loeschen(2));
    EXPECT_EQ(folder.read("Adressen.adr"), book.left(960));
}

TEST(AddressForms, TheComparisonAndTheFieldFormOfATextInput)
{
    EXPECT_EQ(adressbuch::vergleichsform(" \tmüller-Hans\r\n"), "MüLLER-HANS");
    EXPECT_EQ(adressbuch::feldform(QString(65, 'a'), 60), QString(60, 'a'));
    EXPECT_EQ(adressbuch::feldform("Łukasz", 60), "?ukasz"); // outside the code page
}

} // namespace
