// The random draw without windows: the draw list, the outcome of each mode for 7, 25 and
// 40 players with a fixed seed, and the invariants every draw keeps.
#include "app/losziehung.h"
#include "app/main_window.h"
#include "app_fixture.h"
#include "data/shared_data.h"
#include "participants/gruppen_fenster.h"
#include "participants/spieler.h"
#include "platform/safe_save.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace losziehung;

namespace {

class Draw : public ::testing::Test {
protected:
    void SetUp() override
    {
        daten_zuruecksetzen();
        DatenVerzeichnis = folder.path();
        Losanzahl = Listenanzahl = 0;
        zufallSetzen(20240601);
    }
    // "Zarpeln.zqt" with players "Vn<k> Nn<k>", k = 1 … n.
    void spielerSchreiben(int n)
    {
        QByteArray datei;
        for (int k = 1; k <= n; ++k) {
            TSpieler s;
            s.Nr() = QString::number(k);
            s.Vorname() = QStringLiteral("Vn%1").arg(k);
            s.Name() = QStringLiteral("Nn%1").arg(k);
            datei.append(s.data(), TSpieler::size);
        }
        folder.write("Zarpeln.zqt", datei);
    }
    QStringList slotNamen(int von, int bis)
    {
        QStringList namen;
        for (int k = von; k <= bis; ++k)
            namen << Gruppe.Namen(k).text();
        return namen;
    }
    TempFolder folder;
};

TEST_F(Draw, TheDrawListHoldsFirstNameBlankSurnameInTheCodePage)
{
    TSpieler a, b;
    a.Vorname() = "Jürgen";
    a.Name() = "Groß";
    b.Name() = "Solo"; // an empty first name still leaves its blank
    folder.write("Zarpeln.zqt", QByteArray(a.data(), 153) + QByteArray(b.data(), 153));
    ASSERT_EQ(listeSchreiben(), Liste::Geschrieben);
    EXPECT_EQ(folder.read("Str_list.txt"), QByteArray("J\xFCrgen Gro\xDF\r\n Solo\r\n"));
    EXPECT_EQ(Losanzahl, 2);
    EXPECT_EQ(Listenanzahl, 2);
    EXPECT_EQ(*listeLesen(), (QStringList{"Jürgen Groß", " Solo"}));
}

struct Case {
    Modus modus;
    int spieler;
    std::vector<std::pair<int, int>> belegt; // filled slot ranges; every other slot is empty
    int teilnehmer;
};

class DrawOutcome : public Draw, public ::testing::WithParamInterface<Case> {};

TEST_P(DrawOutcome, FillsTheSlotsOfItsModeAndCounts)
{
    const Case c = GetParam();
    spielerSchreiben(c.spieler);
    Optionen.Teilnehmerzahl() = 99;
    const std::optional<Ziehung> z = gruppeZiehen(c.modus);
    ASSERT_TRUE(z);

    QSet<QString> alle;
    for (int k = 1; k <= c.spieler; ++k)
        alle << QStringLiteral("Vn%1 Nn%1").arg(k);
    // Every name drawn once, and a full draw takes every player.
    EXPECT_EQ(int(z->namen.size()), c.spieler);
    EXPECT_EQ(QSet<QString>(z->namen.begin(), z->namen.end()), alle);

    std::vector<bool> soll(41, false);
    for (auto [von, bis] : c.belegt)
        for (int k = von; k <= bis; ++k)
            soll[size_t(k)] = true;
    QSet<QString> gesehen;
    for (int k = 1; k <= 40; ++k) {
        const QString name = Gruppe.Namen(k);
        EXPECT_EQ(!name.isEmpty(), soll[size_t(k)]) << "slot " << k;
        if (!name.isEmpty()) {
            EXPECT_TRUE(alle.contains(name)) << name.toStdString();
            EXPECT_FALSE(gesehen.contains(name)) << "twice: " << name.toStdString();
            gesehen << name;
        }
    }
    EXPECT_EQ(int(Optionen.Teilnehmerzahl()), c.teilnehmer);

    // Where each draw position goes.
    const QStringList& n = z->namen;
    auto position = [&](int i) { return n.value(i - 1); };
    switch (c.modus) {
    case Modus::Einzelspiel:
    case Modus::Doppelspiel:
        for (int k = 1; k <= 40 && soll[size_t(k)]; ++k)
            EXPECT_EQ(Gruppe.Namen(k).text(), position(k));
        break;
    case Modus::Splittspiel:
        for (int k = 1; k <= 10; ++k) { // group 1: positions 1, 3, … 19; group 2: 2, 4, … then 21, 22, …
            EXPECT_EQ(Gruppe.Namen(k).text(), position(2 * k - 1));
            EXPECT_EQ(Gruppe.Namen(10 + k).text(), position(2 * k));
        }
        break;
    case Modus::Doppelsplittspiel:
        for (int k = 1; k <= 20; ++k) {
            EXPECT_EQ(Gruppe.Namen(k).text(), position(2 * k - 1));
            EXPECT_EQ(Gruppe.Namen(20 + k).text(), position(2 * k));
        }
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DrawOutcome,
    ::testing::Values(Case{Modus::Einzelspiel, 7, {{1, 7}}, 7},
                      Case{Modus::Einzelspiel, 25, {{1, 20}}, 20},
                      Case{Modus::Einzelspiel, 40, {{1, 20}}, 20},
                      Case{Modus::Doppelspiel, 7, {{1, 7}}, 3}, // the seventh name belongs to no team
                      Case{Modus::Doppelspiel, 25, {{1, 25}}, 12},
                      Case{Modus::Doppelspiel, 40, {{1, 40}}, 20},
                      Case{Modus::Splittspiel, 7, {{1, 4}, {11, 13}}, 4},
                      Case{Modus::Splittspiel, 25, {{1, 20}}, 10},
                      Case{Modus::Splittspiel, 40, {{1, 20}}, 10},
                      Case{Modus::Doppelsplittspiel, 7, {{1, 4}, {21, 23}}, 2},
                      Case{Modus::Doppelsplittspiel, 10, {{1, 5}, {21, 25}}, 2},
                      Case{Modus::Doppelsplittspiel, 25, {{1, 13}, {21, 32}}, 6},
                      Case{Modus::Doppelsplittspiel, 40, {{1, 40}}, 10},
                      // More than 255 players still fill every slot: the rounds are not cut to 8 bits.
                      Case{Modus::Doppelspiel, 257, {{1, 40}}, 20}));

TEST_F(Draw, TheSplitSinglesDrawLeavesSlots21To40)
{
    Gruppe.Namen(21) = "aus dem Doppel";
    Gruppe.Namen(40) = "letzter";
    spielerSchreiben(7);
    ASSERT_TRUE(gruppeZiehen(Modus::Splittspiel));
    EXPECT_EQ(Gruppe.Namen(21).text(), "aus dem Doppel");
    EXPECT_EQ(Gruppe.Namen(40).text(), "letzter");
    ASSERT_TRUE(gruppeZiehen(Modus::Einzelspiel)); // every other draw clears all 40
    EXPECT_TRUE(Gruppe.Namen(21).isEmpty());
}

TEST_F(Draw, AFixedSeedGivesTheSameDrawAndTwoEqualNamesBothTakePart)
{
    spielerSchreiben(24);
    QByteArray datei = folder.read("Zarpeln.zqt");
    datei += datei.mid(0, 153); // player 1 once more: two equal lines
    folder.write("Zarpeln.zqt", datei);

    zufallSetzen(7);
    const QStringList erste = gruppeZiehen(Modus::Doppelspiel)->namen;
    zufallSetzen(7);
    const QStringList zweite = gruppeZiehen(Modus::Doppelspiel)->namen;
    EXPECT_EQ(erste, zweite);
    EXPECT_EQ(erste.count("Vn1 Nn1"), 2);
    EXPECT_EQ(slotNamen(1, 25).count("Vn1 Nn1"), 2);
    zufallSetzen(8);
    EXPECT_NE(gruppeZiehen(Modus::Doppelspiel)->namen, erste);
}

TEST_F(Draw, WithoutPlayerFileAnEarlierListIsUsedWithTheEarlierCounts)
{
    folder.write("Str_list.txt", "Alt Eins\r\nAlt Zwei\r\n");
    Gruppe.Namen(1) = "vorher";
    Optionen.Teilnehmerzahl() = 5;
    const std::optional<Ziehung> z = gruppeZiehen(Modus::Einzelspiel); // first draw of the run: counts 0
    ASSERT_TRUE(z);
    EXPECT_TRUE(z->namen.isEmpty());
    EXPECT_TRUE(Gruppe.Namen(1).isEmpty());
    EXPECT_EQ(int(Optionen.Teilnehmerzahl()), 5); // nothing counts: the old value stays

    Losanzahl = Listenanzahl = 2; // as an earlier draw of this run left them
    EXPECT_EQ(gruppeZiehen(Modus::Einzelspiel)->namen.size(), 2);
    EXPECT_EQ(int(Optionen.Teilnehmerzahl()), 2);
}

TEST_F(Draw, AListThatCannotBeRewrittenStopsTheDrawBeforeTheOldLinesAreUsed)
{
    folder.write("Str_list.txt", "Fremd Eins\r\nFremd Zwei\r\nFremd Drei\r\n");
    Losanzahl = Listenanzahl = 3; // as the earlier draw left them
    spielerSchreiben(2);
    safesave::setFailureForTests([](const QString& path) { return path.endsWith("Str_list.txt"); });
    Abbruch abbruch = Abbruch::ListeNichtGelesen;
    const std::optional<Ziehung> z = gruppeZiehen(Modus::Einzelspiel, &abbruch);
    safesave::setFailureForTests({});
    EXPECT_FALSE(z);
    EXPECT_EQ(abbruch, Abbruch::ListeNichtGeschrieben);
    EXPECT_EQ(slotNamen(1, 3), QStringList({"", "", ""}));
    EXPECT_EQ(Losanzahl, 3); // the counts still describe the list that is there
    EXPECT_EQ(folder.read("Str_list.txt"), QByteArray("Fremd Eins\r\nFremd Zwei\r\nFremd Drei\r\n"));
}

TEST_F(Draw, WithoutAnyListTheDrawStopsAfterClearing)
{
    Gruppe.Namen(3) = "bleibt nicht";
    EXPECT_FALSE(gruppeZiehen(Modus::Doppelspiel));
    EXPECT_TRUE(Gruppe.Namen(3).isEmpty());
    EXPECT_FALSE(folder.exists("Gruppe.grup")); // nothing saved
}

// The draws of the main window, which save what they drew: a draw list that cannot be
// written or read stops them with the file's message before anything is saved.
class DrawWindows : public ProgramTest {};

TEST_F(DrawWindows, TheGroupEditsShowTheWholeDrawnNameAndTheSlotKeepsFifty)
{
    start();
    TSpieler lang;
    lang.Vorname() = QString(50, 'V');
    lang.Name() = QString(50, 'N');
    folder.write("Zarpeln.zqt", QByteArray(lang.data(), TSpieler::size));
    const QString ganz = QString(50, 'V') + " " + QString(50, 'N');
    Form1->Einzelspiel();
    EXPECT_EQ(Form8->Edit(1)->text(), ganz);
    EXPECT_EQ(Gruppe.Namen(1).text(), ganz.left(50));
    Form1->Doppelspiel();
    EXPECT_EQ(Form7->Edit(1)->text(), ganz);
    EXPECT_EQ(Gruppe.Namen(1).text(), ganz.left(50));
}

TEST_F(DrawWindows, ADrawWithoutAFreshListSavesNothing)
{
    using Draw = void (TForm1::*)();
    const std::vector<std::pair<const char*, Draw>> draws = {{"Einzelspiel", &TForm1::Einzelspiel},
                                                             {"Doppelspiel", &TForm1::Doppelspiel},
                                                             {"Splittspiel", &TForm1::Splittspiel},
                                                             {"Doppelsplittspiel", &TForm1::Doppelsplittspiel}};
    struct Fall {
        const char* name;
        bool spieler;       // "Zarpeln.zqt" present
        bool listeBlockiert; // "Str_list.txt" cannot be written
        QString meldung;
    };
    const std::vector<Fall> faelle = {
        {"no list at all", false, false, "Datei %1 kann nicht geöffnet werden."},
        {"list cannot be rewritten", true, true, "Datei %1 kann nicht erstellt werden."},
    };
    for (const Fall& f : faelle)
        for (const auto& [name, draw] : draws) {
            SCOPED_TRACE(std::string(f.name) + ", " + name);
            start();
            TSpieler alt;
            alt.Vorname() = "Alt";
            alt.Name() = "Spieler";
            if (f.spieler)
                folder.write("Zarpeln.zqt", QByteArray(alt.data(), TSpieler::size));
            if (f.listeBlockiert)
                QDir(folder.path()).mkdir("Str_list.txt");
            Gruppe.Namen(1) = "Vorher";
            Gruppe.Namen(21) = "Vorher";
            gruppe_speichern();
            optionen_speichern();
            const QByteArray gruppeVorher = folder.read("Gruppe.grup");
            const QByteArray optionenVorher = folder.read("Zarpeln.opt");
            doubles.messages->shown.clear();

            (Form1->*draw)();
            EXPECT_EQ(doubles.messages->texts(), QStringList{f.meldung.arg(folder.file("Str_list.txt"))});
            EXPECT_EQ(folder.read("Gruppe.grup"), gruppeVorher);
            EXPECT_EQ(folder.read("Zarpeln.opt"), optionenVorher);
            EXPECT_TRUE(Gruppe.Namen(1).isEmpty());

            programm_beenden();
            QDir(folder.path()).rmdir("Str_list.txt");
            QFile::remove(folder.file("Zarpeln.zqt"));
        }
}

TEST(DrawRandom, EveryValueBelowTheLimitComesUp)
{
    zufallSetzen(1);
    std::vector<int> gesehen(7, 0);
    for (int i = 0; i < 7000; ++i)
        ++gesehen[size_t(zufall(7))];
    for (int n : gesehen)
        EXPECT_GT(n, 800); // about 1000 each
    EXPECT_EQ(zufall(0), 0);
}

} // namespace
