#include "app/main_window.h"
#include "app_fixture.h"
#include "data/colour_scheme.h"
#include "plan_driver.h"
#include "participants/auswahl.h"
#include "participants/gruppen_fenster.h"
#include "plans/split/splitplan.h"
#include "platform/german.h"
#include "platform/forms/styles.h"
#include "results/dateiwahl.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {

QColor fromStored(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

TEST_F(ProgramTest, FirstStartInAnEmptyFolder)
{
    start();
    EXPECT_EQ(folder.read("Zarpeln.opt").size(), 1224);
    EXPECT_EQ(folder.read("farben.frb").size(), 3168);
    EXPECT_FALSE(folder.exists("Styledat.txt"));

    // The missing help file is reported once, before the main window shows.
    EXPECT_EQ(doubles.messages->texts(),
              QStringList{"Hilfe-Datei nicht gefunden\n" + folder.file("Zarpel_Turnier-Hilfe.chm")});
    EXPECT_EQ(doubles.help->file, folder.file("Zarpel_Turnier-Hilfe.chm"));

    const QDate today = QDate::currentDate();
    EXPECT_EQ(Form1->windowTitle(), "Zarpel Zozuvad-Vantor V  1.20      -      Heute ist  " +
                                        german::weekdayName(today) + " der  " + german::formatDate(today));
    EXPECT_EQ(platform::activeStyle(), "Windows");
    EXPECT_EQ(Form1->palette().color(QPalette::Window), fromStored(0xDBF2E4));
    EXPECT_EQ(Form1->Panel1->palette().color(QPalette::Window), fromStored(0xC1E3E8));
}

TEST_F(ProgramTest, EveryWindowOfTheCreationOrderExistsHidden)
{
    start();
    const char* names[] = {"F_Hb", "Anleg", "n_eingeben", "n_erfassen", "Adressen", "DualListDlg",
                           "Form2", "Farbe", "Datensicherung", "Form7", "Form10", "Form11", "Form8",
                           "Form5", "Programm", "Form9", "Form15", "Form16", "Form18", "Form17"};
    for (const char* name : names) {
        auto* window = Form1->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(window, nullptr) << name;
        EXPECT_FALSE(window->isVisible()) << name;
    }
    // What a window needs only when shown waits for that: the group windows' edits, the
    // tables of the selection, the plans and the result list.
    for (const char* name : {"Form2", "Form7", "Form8", "Form15", "Form18", "Form5", "Form16", "Form17", "Form11"}) {
        auto* window = Form1->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        EXPECT_TRUE(window->findChildren<QLineEdit*>().isEmpty()) << name;
        EXPECT_TRUE(window->findChildren<QAbstractItemView*>().isEmpty()) << name;
    }
}

TEST_F(ProgramTest, NoHelpMessageWhenTheHelpFileIsThere)
{
    folder.write("Zarpel_Turnier-Hilfe.chm", "x");
    start();
    EXPECT_TRUE(doubles.messages->shown.empty());
    Form1->Hilfe1Click();
    EXPECT_EQ(doubles.help->contexts, std::vector<int>{150});
}

TEST_F(ProgramTest, TitleAndTaskbarFollowTheScreen)
{
    Optionen.clear();
    QByteArray options(1224, '\0');
    options[1200] = 120; // Titelposition
    options[267] = 6;
    options.replace(268, 6, "Pokal!");
    folder.write("Zarpeln.opt", options);
    start();
    EXPECT_EQ(Taskleistenhoehe, 40);
    EXPECT_EQ(TaskleisteFest, 1);
    EXPECT_EQ(Form1->Label1->text(), "Pokal!");
    EXPECT_EQ(Form1->Label1->y(), 120);
    EXPECT_EQ(Form1->Label1->x(), 4);
    const QPixmap picture = Form1->Image3->pixmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(Form1->Image3->x(), 640 - picture.width() / 2);
    EXPECT_EQ(Form1->Image3->y(), 512 - (picture.height() / 2 + 65));
}

TEST_F(ProgramTest, TaskbarAtTheTopOrHiddenGivesNoHeight)
{
    doubles.screen->work = QRect(0, 30, 1280, 994);
    doubles.screen->bar = QRect(0, 0, 1280, 30);
    doubles.screen->autoHide = true;
    start();
    EXPECT_EQ(Taskleistenhoehe, 0);
    EXPECT_EQ(TaskleisteFest, 0);
}

TEST_F(ProgramTest, StoredStyleIsAppliedAndAnUnknownOneReported)
{
    folder.write("Styledat.txt", "Sky");
    start();
    EXPECT_EQ(platform::activeStyle(), "Sky");
    programm_beenden();

    folder.write("Styledat.txt", "Kein Stil");
    doubles.messages->shown.clear();
    start();
    EXPECT_TRUE(doubles.messages->texts().contains("Stil 'Kein Stil' nicht gefunden"));
    EXPECT_EQ(platform::activeStyle(), "Emerald Light Slate");
    EXPECT_FALSE(Form1->windowState() & Qt::WindowMaximized);
}

// "Update" with an updater that did not start: its error is shown and the program goes on,
// with the split doubles plan open beside the main window and its unsaved score.
TEST_F(ProgramTest, UpdateReportsAStartErrorAndTheProgramGoesOn)
{
    const struct { int code; QString message; } failures[] = {
        {2, "Datei wurde nicht gefunden."},
        {3, "Verzeichnis wurde nicht gefunden."},
        {0, "Zuwenig Speicher, ausführbare Datei war zerstört, Relokationswerte waren ungültig"},
        {5, "Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim Zugriff auf eine gesperrte "
            "Datei im Netz."},
        {11, "Ungültige ausführbare Datei. Entweder keine Windows-Anwendung oder Fehler in der EXE-Datei."},
        {32, ""},
    };
    driver::prepareSingles(folder, {"A", "B", "C", "D"});
    Optionen.Spielart() = "Doppelsplittspiel";
    Optionen.Teilnehmerzahl() = 1;
    optionen_speichern();
    start();
    Form1->show();
    Form1->urnierplananzeigen1Click();
    ASSERT_NE(Form17, nullptr);
    Form17->FilterGrid2->setCells(1, 1, "5:3");
    for (const auto& f : failures) {
        SCOPED_TRACE(f.code);
        doubles.messages->shown.clear();
        doubles.shell->started.clear();
        doubles.shell->startResult = f.code;
        Form1->findChild<QAction*>("Update1")->trigger();
        EXPECT_EQ(doubles.messages->texts(), QStringList{f.message});
        EXPECT_EQ(doubles.shell->started, QStringList{folder.file("Update.Exe")});
        EXPECT_TRUE(Form1->isVisible());
        EXPECT_TRUE(Form17->isVisible());
        EXPECT_EQ(Form17->FilterGrid2->Cells(1, 1), "5:3");
    }
}

TEST_F(ProgramTest, AnUpdaterThatStartsShowsNothingAndEndsTheProgram)
{
    start();
    Form1->show();
    doubles.messages->shown.clear();
    doubles.shell->startResult = 42;
    Form1->AufverfgbareUpdateprfen1Click();
    EXPECT_TRUE(doubles.messages->shown.empty());
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(ProgramTest, ResultChooserListsTheFilesOfTheMode)
{
    for (const char* name : {"D2_Tab1_Gr04_01_01_2026.grp", "d2x.GRP", "D1_Gr04_01_01_2026.grp", "D2.txt"})
        folder.write(name, "x");
    start();
    Optionen.Spielart() = "Doppelsplittspiel";
    Form1->SpeedButton6->click();
    TForm12* first = Form12;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(Form1->Panel5->isVisible());
    EXPECT_EQ(Dateiauswahlzweck, 1);
    EXPECT_EQ(driver::listed(first), (QStringList{"D2_Tab1_Gr04_01_01_2026.grp", "d2x.GRP"}));

    Optionen.Spielart().clear(); // no mask: the chooser keeps its own
    Form1->Ergebnisseansehen1Click();
    EXPECT_NE(Form12, first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(Form12->FileListBox1->mask(), "*.Tab"); // the designed mask
}

TEST_F(ProgramTest, DoublesGroupsAreMadeWithoutShowingAWindow)
{
    start();
    Optionen.Spielart() = "Doppelspiel";
    Form1->Gruppenerstellen1Click();
    EXPECT_TRUE(doubles.windows->opened.empty());
    EXPECT_EQ(Form7->windowTitle(), "Gruppe für Doppelspiel erstellen.");
    EXPECT_EQ(Form7->Label11->text(), "Doppelspiel");
    EXPECT_FALSE(Form7->Button3->isEnabled()); // no names drawn

    Optionen.Spielart() = "Einzelspiel";
    Form1->Gruppenerstellen1Click();
    ASSERT_EQ(doubles.windows->opened.size(), 1u);
    EXPECT_EQ(doubles.windows->opened[0].data(), Form8);
    EXPECT_EQ(Form8->windowTitle(), "Gruppe für Einzelspiel erstellen.");
}

TEST_F(ProgramTest, WebsiteQuestionOpensThePageOnlyOnYes)
{
    start();
    doubles.messages->shown.clear();
    doubles.messages->answers = {platform::Answer::No, platform::Answer::Yes};
    Form1->Websitebesuchen1Click();
    EXPECT_TRUE(doubles.shell->urls.isEmpty());
    Form1->Websitebesuchen1Click();
    EXPECT_EQ(doubles.shell->urls.size(), 1);
    EXPECT_TRUE(doubles.shell->urls[0].startsWith("https://"));
    ASSERT_EQ(doubles.messages->shown.size(), 2u);
    EXPECT_EQ(doubles.messages->shown[0].buttons, platform::ButtonYes | platform::ButtonNo);
    EXPECT_TRUE(doubles.messages->shown[0].text.startsWith("  Im Internet finden Sie immer die neusten Versionen  \n"));
    EXPECT_TRUE(doubles.messages->shown[0].text.endsWith("\n\n  Möchten Sie jetzt unsere Website aufrufen?         \n"));
    EXPECT_TRUE(Form1->Panel5->isVisibleTo(Form1));
}

TEST_F(ProgramTest, ClearingTheAddressListEmptiesOnlyAnExistingFile)
{
    start();
    Form1->Adresslistelschen1Click();
    EXPECT_FALSE(folder.exists("Adressen.adr"));
    folder.write("Adressen.adr", QByteArray(960 * 2, 'a'));
    Form1->Adresslistelschen1Click();
    EXPECT_TRUE(folder.exists("Adressen.adr"));
    EXPECT_EQ(folder.read("Adressen.adr").size(), 0);
}

TEST_F(ProgramTest, EndingClosesHelpAndTheMainWindow)
{
    start();
    Form1->show();
    Form1->SpeedButton11->click();
    EXPECT_EQ(doubles.help->quits, 1);
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_TRUE(doubles.windows->opened.empty()); // no automatic backup window
}

TEST_F(ProgramTest, TheToolStripStaysAtTheTopWhileThePictureIsHidden)
{
    start();
    Form1->resize(1000, 700);
    Form1->show();
    for (bool picture : {true, false}) {
        Form1->Panel5->setVisible(picture);
        Form1->centralWidget()->layout()->activate();
        EXPECT_EQ(Form1->Panel1->geometry(), QRect(0, 0, Form1->centralWidget()->width(), 65)) << picture;
    }
}

TEST_F(ProgramTest, SelectionShowsTheActivePlayersCount)
{
    QByteArray options(1224, '\0');
    options[1204] = 7; // AnzahlSpieler
    folder.write("Zarpeln.opt", options);
    start();
    Optionen.AnzahlSpieler() = 3; // the count is read from the file when the button is pressed
    Form2->ensureBuilt();         // as after an earlier opening
    Form2->Label2->setText("Aktive Spieler 3");
    Form1->SpeedButton3->click();
    EXPECT_EQ(Form2->Label2->text(), "Aktive Spieler 7");
    ASSERT_EQ(doubles.windows->opened.size(), 1u);
    EXPECT_EQ(doubles.windows->opened[0].data(), Form2);
    EXPECT_FALSE(Form2->Button3->isEnabled());
    EXPECT_FALSE(Form1->Panel5->isVisibleTo(Form1));
}

TEST_F(ProgramTest, MenuHasEveryEntry)
{
    start();
    const char* entries[] = {"Namenerfassen1", "Spielladen1", "Adresslistelschen1", "Personenfestlegen1",
                             "Gruppenanzeigen1", "urnierplananzeigen1", "Ergebnisseansehen1",
                             "Gruppenerstellen1", "Adressendrucken1", "Einstellungen1",
                             "DatensichernWiederherstellen1", "AufverfgbareUpdateprfen1", "Autor1",
                             "WeitereProgrammedesAutors1", "Websitebesuchen1", "Update1", "Hilfe1",
                             "WeitereSoftwaredesAutors1"};
    for (const char* name : entries)
        EXPECT_NE(Form1->findChild<QAction*>(name), nullptr) << name;
    const char* tools[] = {"Erfassen", "Auswählen", "Gruppen", "Turnierplan", "Tabelle",
                           "Adressen", "Farben", "Backup", "Einstellung", "Beenden"};
    const auto buttons = Form1->Panel1->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(buttons[i]->text(), QString::fromUtf8(tools[i]));
        EXPECT_EQ(buttons[i]->size(), QSize(70, 63));
    }
}

// All ten pictures are of one size: none of them a 16-pixel picture beside the others.
TEST_F(ProgramTest, ToolButtonsShowPicturesOfOneSize)
{
    start();
    for (QToolButton* button : Form1->Panel1->findChildren<QToolButton*>()) {
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_EQ(button->iconSize(), QSize(32, 32));
        const QPixmap shown = button->icon().pixmap(button->iconSize());
        EXPECT_EQ(shown.deviceIndependentSize().toSize(), QSize(32, 32));
    }
}

} // namespace
