// The windows the program creates but never shows, and what their controls still do.
#include "app/app_fixture.h"
#include "app/color_button.h"
#include "app/main_window.h"
#include "participants/dormant_windows.h"
#include "participants/dual_list.h"
#include "participants/participants_fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

class DormantTest : public ProgramTest {
protected:
    void SetUp() override
    {
        folder.write("Zarpel_Turnier-Hilfe.chm", "");
        start();
    }
};

TEST_F(DormantTest, AllThreeExistHidden)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Anleg, n_eingeben, n_erfassen})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(Anleg->windowTitle(), "Daten anlegen.");
    EXPECT_EQ(n_eingeben->windowTitle(), "Namen erfassen");
    EXPECT_EQ(n_erfassen->windowTitle(), "Namen einer Gruppe zuordnen.");
}

TEST_F(DormantTest, AnlegChecksTheNameAndWritesNothing)
{
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    Anleg->Button1->click();
    EXPECT_EQ(doubles.messages->texts(),
              QStringList{" Sie müssen Ihrem Zarpeltunierbuch zuerst einen \n"
                          " Namen geben bevor Sie es speichern könnnen.    \n"});
    folder.write("Stadtturnier.zqt", "");
    Anleg->Edit1->setText("Stadtturnier");
    doubles.messages->answers = {platform::Answer::Yes};
    Anleg->Button1->click();
    ASSERT_EQ(doubles.messages->shown.size(), 2u);
    EXPECT_EQ(doubles.messages->shown[1].text, "Dieser Dateiname ist bereits vorhanden \n"
                                               "     Möchten Sie trotzdem speichern?   \n");
    EXPECT_EQ(doubles.messages->shown[1].buttons, platform::ButtonYes | platform::ButtonNo);
    EXPECT_EQ(Anleg->Dateiname, "Stadtturnier");
    QStringList after = QDir(folder.path()).entryList(QDir::Files);
    after.removeOne("Stadtturnier.zqt");
    EXPECT_EQ(after, before);

    Anleg->Edit1->setText("Neu");
    Anleg->Button1->click();
    EXPECT_EQ(doubles.messages->shown.size(), 2u); // a new name asks nothing
    Anleg->Button3->click();
    Anleg->Button2->click();
    EXPECT_EQ(doubles.help->contexts, std::vector<int>{350});
    EXPECT_EQ(doubles.help->quits, 1);
}

TEST_F(DormantTest, NamesClickedAreCopiedToTheSecondList)
{
    n_erfassen->ListBox1->addItems({"Meier, Anna", "Schulz, Bernd"});
    n_erfassen->ListBox1->setCurrentRow(1);
    n_erfassen->ListBox1Click();
    n_erfassen->ListBox1Click();
    EXPECT_EQ(n_erfassen->ListBox2->count(), 2);
    EXPECT_EQ(n_erfassen->ListBox2->item(1)->text(), "Schulz, Bernd");
    n_erfassen->Button3->click();
    EXPECT_EQ(doubles.help->contexts, std::vector<int>{1150});
}

TEST_F(DormantTest, TheAddressListFillingAlsoFillsTheUnreadLists)
{
    programm_beenden();
    QByteArray book;
    for (const auto& [name, vorname] : {std::pair<QByteArray, QByteArray>{"Zander", "Anna"},
                                        {"Berg", "Bernd"}, {"berg", "bernd"}, {"", "Ohne"}})
        book += participants_test::addressRecord(name, vorname);
    folder.write("Adressen.adr", book);
    start();
    Form1->Namenerfassen1Click();
    const QStringList expected = {"Berg, Bernd", "Zander, Anna"};
    for (QListWidget* list : {n_erfassen->ListBox1, DualListDlg->DstList})
        EXPECT_EQ(participants_test::entries(list), expected) << list->objectName().toStdString();
    EXPECT_EQ(DualListDlg->Label6->text(), "2");
    EXPECT_GE(DualListDlg->Label6->x(), DualListDlg->width()); // off the window's edge
}

TEST_F(DormantTest, GroupColourButtonsOpenTheDualList)
{
    n_eingeben->Button1->click(); // "Namen erfassen" does nothing
    EXPECT_FALSE(DualListDlg->isVisible());
    n_eingeben->ColorButton1->click();
    EXPECT_TRUE(DualListDlg->isVisible());
    EXPECT_FALSE(Form1->Panel5->isVisibleTo(Form1));
    EXPECT_FALSE(n_eingeben->isVisible());
    DualListDlg->hide();
    n_eingeben->ColorButton2->click();
    EXPECT_TRUE(DualListDlg->isVisible());
    n_eingeben->Button3->click();
    n_eingeben->Button2->click();
    EXPECT_EQ(doubles.help->contexts, std::vector<int>{350});
    EXPECT_EQ(doubles.help->quits, 1);
}

} // namespace
