// The other-products window and the picture window of the main screen.
#include "app/hauptbildschirm.h"
#include "app/main_window.h"
#include "app/maker.h"
#include "app/programm.h"
#include "app_fixture.h"
#include "data/colour_scheme.h"
#include "grid/colors.h"
#include "platform/forms/file_list_box.h"

#include <QDir>
#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <QTest>

namespace {

class ProgramWindowsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        folder.write("Zarpel_Turnier-Hilfe.chm", "");
        start();
    }
};

TEST_F(ProgramWindowsTest, OtherProductsOpenWithTheSchemeColours)
{
    Farbschema.form_umr() = 0x0000FF;
    Farbschema.D_bs_fa() = 0x00FF00;
    Form1->WeitereProgrammedesAutors1Click();
    EXPECT_TRUE(Programm->isVisible());
    EXPECT_FALSE(Form1->Panel5->isVisibleTo(Form1));
    EXPECT_EQ(Programm->Panel4->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(Programm->Panel1->palette().color(QPalette::Window), QColor(Qt::green));
    EXPECT_EQ(Programm->windowTitle(), "Weitere Software des Autors.");
    // Centred 70 pixels below the middle; the three buttons around the middle.
    EXPECT_EQ(Programm->pos(), QPoint((1280 - 760) / 2, (1024 - 480) / 2 + 70));
    EXPECT_EQ(Programm->Button1->x(), 380 - 150 - 15);
    EXPECT_EQ(Programm->Button2->x(), 380 - 50 - 10);
    EXPECT_EQ(Programm->Button15->x(), 380 + 50 - 5);

    Programm->Button2->click();
    EXPECT_FALSE(Programm->isVisible());
    EXPECT_TRUE(Form1->Panel5->isVisibleTo(Form1));
}

TEST_F(ProgramWindowsTest, EachProductButtonOpensItsPage)
{
    const QList<TProdukt> produkte = weitereProdukte();
    ASSERT_EQ(produkte.size(), 21);
    ASSERT_EQ(Programm->InfoButtons.size(), 21);
    for (int i = 0; i < 21; ++i) {
        Programm->InfoButtons[i]->click();
        Programm->BestellButtons[i]->click();
        EXPECT_TRUE(Programm->BestellButtons[i]->text() == "Bestformular" ||
                    Programm->BestellButtons[i]->text() == "Bestellformular");
    }
    const QStringList urls = doubles.shell->urls;
    ASSERT_EQ(urls.size(), 42);
    EXPECT_EQ(urls[0], produkte[0].info);
    EXPECT_EQ(urls[41], produkte[20].bestellung);
    for (const QString& url : urls)
        EXPECT_TRUE(url.startsWith(makerHomepage())) << url.toStdString();
    // Four buttons open a page that another button opens too.
    EXPECT_EQ(QSet<QString>(urls.begin(), urls.end()).size(), 42 - 4);
    EXPECT_TRUE(doubles.messages->texts().isEmpty());

    Programm->Button1->click();
    EXPECT_EQ(doubles.shell->urls.last(), makerHomepage());
    Programm->Button15->click();
    EXPECT_EQ(doubles.help->file, folder.file("Zarpel_Turnier-Hilfe.chm"));
    EXPECT_EQ(doubles.help->contexts, std::vector<int>{1050});
}

TEST_F(ProgramWindowsTest, PictureWindowNotesTheClickedPicture)
{
    programm_beenden();
    QDir().mkpath(folder.file("Hintergrund"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(folder.file("Hintergrund/Wiese.bmp"), "BMP");
    picture.save(folder.file("Hintergrund/Strand.BMP"), "BMP");
    picture.save(folder.file("Hintergrund/Foto.png"), "PNG");
    start();
    EXPECT_FALSE(F_Hb->isVisible());
    ASSERT_EQ(F_Hb->ListBox1->count(), 2);
    const QByteArray scheme = folder.read("farben.frb");
    F_Hb->ListBox1->setCurrentRow(1);
    F_Hb->ListBox1Click();
    EXPECT_EQ(Farbschema.hg_bild().text(), "Wiese.bmp");
    EXPECT_EQ(folder.read("farben.frb"), scheme); // noted in memory only
}

} // namespace
