#include "app/farbwahl.h"
#include "app/main_window.h"
#include "app_fixture.h"
#include "data/colour_scheme.h"
#include "participants/participants_fixture.h"
#include "platform/forms/styles.h"

#include <QTest>
#include <QToolButton>

using participants_test::entries;

namespace {

TEST_F(ProgramTest, StyleListIsSortedWithEachNameOnce)
{
    start();
    const QStringList names = entries(Farbe->ListBox1);
    QStringList sorted = names;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(names, sorted);
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size());
    EXPECT_TRUE(names.contains("Windows"));
    EXPECT_TRUE(names.contains("Emerald Light Slate"));
    EXPECT_EQ(Farbe->Panel1->text(), "Aktiver Style > Windows");
}

TEST_F(ProgramTest, DoubleClickAppliesAndStoresButStaysOpen)
{
    start();
    Form1->SpeedButton10->click();
    EXPECT_TRUE(Farbe->isVisible());
    QListWidgetItem* item = Farbe->ListBox1->findItems("Amakrits", Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr);
    participants_test::clickEntry(Farbe->ListBox1, "Amakrits");
    QTest::mouseDClick(Farbe->ListBox1->viewport(), Qt::LeftButton, {}, Farbe->ListBox1->visualItemRect(item).center());
    EXPECT_EQ(platform::activeStyle(), "Amakrits");
    EXPECT_EQ(folder.read("Styledat.txt"), QByteArray("Amakrits"));
    EXPECT_TRUE(Farbe->isVisible());
}

TEST_F(ProgramTest, ActivatingAStyleStoresItClosesAndAppliesAtNextStart)
{
    start();
    Form1->SpeedButton10Click();
    Farbe->ListBox1->setCurrentItem(Farbe->ListBox1->findItems("Sky", Qt::MatchExactly).value(0));
    Farbe->ListBox1Click();
    Farbe->Style_Button->click();
    EXPECT_FALSE(Farbe->isVisible());
    EXPECT_TRUE(Form1->Panel5->isVisibleTo(Form1));
    EXPECT_EQ(folder.read("Styledat.txt"), QByteArray("Sky"));

    programm_beenden();
    start();
    EXPECT_EQ(platform::activeStyle(), "Sky");
}

TEST_F(ProgramTest, AStyleChosenWithTheKeysIsTheOneActivated)
{
    start();
    Form1->SpeedButton10->click();
    QListWidget* list = Farbe->ListBox1;
    const int at = list->row(list->findItems("Amakrits", Qt::MatchExactly).value(0));
    ASSERT_GE(at, 0);
    ASSERT_LT(at + 2, list->count());
    participants_test::clickEntry(list, "Amakrits");
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    const QString chosen = list->item(at + 2)->text();
    Farbe->Style_Button->click();
    EXPECT_EQ(platform::activeStyle(), chosen);
    EXPECT_EQ(folder.read("Styledat.txt"), chosen.toUtf8());
}

TEST_F(ProgramTest, SavingTheSchemeLeavesTheFileAsItWas)
{
    start();
    const QByteArray before = folder.read("farben.frb");
    Farbe->Button1->click();
    EXPECT_EQ(folder.read("farben.frb"), before);
    EXPECT_FALSE(Farbe->isVisible());
}

TEST_F(ProgramTest, SpeichernWritesTheSchemeOverTheFirstRecordAndKeepsTheTail)
{
    start();
    QByteArray file = folder.read("farben.frb");
    ASSERT_EQ(file.size(), 3168);
    file += "Rest";
    folder.write("farben.frb", file);
    Farbschema.form_umr() = 0x00123456; // a colour the file does not hold
    Form1->SpeedButton10->click();
    Farbe->Button1->click();

    QByteArray expected = file;
    expected.replace(64, 4, QByteArray("\x56\x34\x12\x00", 4));
    EXPECT_EQ(folder.read("farben.frb"), expected);
    EXPECT_EQ(int(Farbschema.form_umr()), 0x00123456); // read back after saving
    EXPECT_FALSE(Farbe->isVisible());
    EXPECT_TRUE(Form1->Panel5->isVisibleTo(Form1));
}

} // namespace
