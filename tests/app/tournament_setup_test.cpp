// A whole tournament set-up through the real windows: participants entered, players
// ticked, mode chosen, groups drawn.
#include "app/main_window.h"
#include "data/shared_data.h"
#include "participants/adressen.h"
#include "participants/auswahl.h"
#include "participants/gruppen_fenster.h"
#include "participants/participants_fixture.h"

#include <QSet>
#include <QToolButton>

using namespace participants_test;

namespace {

QStringList storedSlots(const QByteArray& grup)
{
    QStringList slotTexte;
    for (int k = 1; k <= 40; ++k) {
        const int at = 42 + 51 * (k - 1);
        slotTexte << QString::fromLatin1(grup.mid(at + 1, quint8(grup[at])));
    }
    return slotTexte;
}

TEST_F(ProgramTest, NineParticipantsEightTickedDoublesThenSplit)
{
    start();
    Form1->SpeedButton1->click(); // "Erfassen"
    ASSERT_TRUE(Adressen->isVisible());
    const char* vornamen[] = {"Anna", "Bernd", "Cem", "Dora", "Emil", "Fritz", "Gabi", "Hugo", "Ines"};
    for (int k = 0; k < 9; ++k) {
        type(editByLabel(Adressen, "Name"), QStringLiteral("Spieler%1").arg(k + 1));
        type(editByLabel(Adressen, "Vorname"), QString::fromLatin1(vornamen[k]));
        type(editByLabel(Adressen, "Plz/Ort"), "12345 Ort");
        Adressen->Button1->click();
    }
    EXPECT_EQ(folder.read("Adressen.adr").size(), 9 * 960);
    EXPECT_EQ(entries(Adressen->ListBox1).size(), 9);
    Adressen->Button2->click();

    auto waehlen = [&](QRadioButton* modus, QRadioButton* gruppierung) {
        Form1->SpeedButton3->click(); // "Auswählen"
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
        ASSERT_EQ(Form2->FilterGrid1->RowCount(), 10);
        for (int r = 1; r <= 8; ++r)
            clickCell(Form2->FilterGrid1, 0, r);
        choose(modus);
        choose(gruppierung);
        clickCell(Form2->FilterGrid1, 2, 9);
        Form2->Button3->click();
        settle();
    };
    QSet<QString> acht;
    for (int k = 0; k < 8; ++k)
        acht << QStringLiteral("%1 Spieler%2").arg(QString::fromLatin1(vornamen[k])).arg(k + 1);

    Form2->ensureBuilt(); // its buttons are named before it first opens
    waehlen(Form2->RadioButton2, Form2->RadioButton5); // "Doppelspiel", round robin
    ASSERT_EQ(doubles.windows->opened.back().data(), Form7);
    EXPECT_EQ(Form7->Label11->text(), "Doppelspiel");
    QStringList slotTexte = storedSlots(folder.read("Gruppe.grup"));
    QSet<QString> teams;
    for (int t = 1; t <= 4; ++t) {
        EXPECT_TRUE(acht.contains(Form7->Edit(2 * t - 1)->text()));
        EXPECT_TRUE(acht.contains(Form7->Edit(2 * t)->text()));
        EXPECT_EQ(Form7->Edit(2 * t - 1)->text(), slotTexte[2 * t - 2]);
        EXPECT_EQ(Form7->Edit(2 * t)->text(), slotTexte[2 * t - 1]);
        teams << slotTexte[2 * t - 2] << slotTexte[2 * t - 1];
    }
    EXPECT_EQ(teams, acht);
    for (int k = 9; k <= 40; ++k)
        EXPECT_TRUE(slotTexte[k - 1].isEmpty()) << k;
    EXPECT_EQ(int(Optionen.Teilnehmerzahl()), 4);
    EXPECT_EQ(PlanGroesse, 4);
    Form7->Button2->click();

    waehlen(Form2->RadioButton1, Form2->RadioButton3); // the same players, "Splittspiel" drawn
    ASSERT_EQ(doubles.windows->opened.back().data(), Form15);
    slotTexte = storedSlots(folder.read("Gruppe.grup"));
    QSet<QString> beide;
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(Form15->Edit(k)->text(), slotTexte[k - 1]);
        EXPECT_EQ(Form15->Edit(10 + k)->text(), slotTexte[9 + k]);
        beide << slotTexte[k - 1] << slotTexte[9 + k];
    }
    EXPECT_EQ(beide, acht);
    EXPECT_TRUE(slotTexte[4].isEmpty());
    EXPECT_TRUE(slotTexte[14].isEmpty());
    EXPECT_EQ(Optionen.Spielart().text(), "Splittspiel");
    EXPECT_EQ(int(Optionen.Teilnehmerzahl()), 4);
    EXPECT_TRUE(Form15->Button3->isEnabled());
}

} // namespace
