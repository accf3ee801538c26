// Every list whose entries act when clicked acts alike when the keys move its selection,
// so each step they serve can be done without a mouse.
#include "app/datensicherung.h"
#include "app/folder_controls.h"
#include "app/main_window.h"
#include "participants/adressen.h"
#include "participants/dual_list.h"
#include "participants/participants_fixture.h"
#include "platform/forms/file_list_box.h"

#include <QDir>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <vector>

using namespace participants_test;

namespace {

QByteArray storedFolder(const TempFolder& folder)
{
    const QByteArray bytes = folder.read("Zarpeln.opt");
    return bytes.mid(58, quint8(bytes[57]));
}

class ListKeys : public ProgramTest {
protected:
    void SetUp() override
    {
        folder.write("Zarpel_Turnier-Hilfe.chm", ""); // no start-up message
        folder.write("Adressen.adr", addressRecord("Abel", "Udo") + addressRecord("Berg", "Ute") +
                                         addressRecord("Conrad", "Uwe"));
        QDir().mkpath(folder.file("eins"));
        QDir().mkpath(folder.file("zwei"));
        for (const char* name : {"auswahl.dat", "Gruppe.grup", "Gruppe.txt", "Gruppen.grup"})
            backup.write(name, QByteArray("gesichert ") + name);
        QDir().mkpath(backup.file("aelter"));
        backup.write("aelter/alt.dat", "alt");
        start();
    }
    TBack5* openRestore(QRadioButton* TBack5::*mode)
    {
        Optionen.Sicherungsverzeichnis() = backup.path();
        optionen_speichern();
        Form1->SpeedButton7->click();
        Back5->PageControl1->setCurrentWidget(Back5->TabSheet2);
        (Back5->*mode)->click();
        Back5->FileListBox1->setCurrentRow(0); // set by code: no click handler runs
        return Back5;
    }
    TempFolder backup;
};

struct ListCase {
    const char* name;
    std::function<QListWidget*()> open;
    std::vector<int> keys;
    std::function<void(QListWidget*)> expect;
};

TEST_F(ListKeys, MovingTheSelectionByKeysDoesWhatAClickDoes)
{
    const std::vector<int> downDownUp{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up};
    const auto restored = [this](const QStringList& names) {
        for (const char* name : {"auswahl.dat", "Gruppe.grup", "Gruppe.txt", "Gruppen.grup"})
            EXPECT_EQ(folder.exists(name), names.contains(name)) << name;
        for (const QString& name : names) {
            EXPECT_EQ(folder.read(name), "gesichert " + name.toLatin1());
            QFile::remove(folder.file(name)); // for the next restore
        }
    };
    const ListCase cases[] = {
        {"address book", [this] {
             Form1->SpeedButton1->click();
             Adressen->ListBox1->setCurrentRow(0);
             return Adressen->ListBox1;
         }, downDownUp, [this](QListWidget* list) {
             EXPECT_EQ(list->currentItem()->text(), "Berg, Ute");
             EXPECT_EQ(editByLabel(Adressen, "Name")->text(), "Berg");
             EXPECT_EQ(editByLabel(Adressen, "Vorname")->text(), "Ute");
             doubles.messages->answers = {platform::Answer::Yes};
             Adressen->Button3->click(); // "Löschen", after its question
             EXPECT_EQ(doubles.messages->texts(), QStringList{"Wollen Sie diese Adresse wirklich löschen ??"});
             EXPECT_EQ(folder.read("Adressen.adr"), addressRecord("Abel", "Udo") + addressRecord("Conrad", "Uwe"));
         }},
        {"restore, one file", [this] { return openRestore(&TBack5::RadioButton1)->FileListBox1; },
         downDownUp, [this, restored](QListWidget*) {
             EXPECT_EQ(Back5->Edit3->text(), backup.file("Gruppe.grup"));
             Back5->Button1->click();
             restored({"Gruppe.grup"});
             EXPECT_EQ(doubles.messages->texts(), QStringList{" Die Datei wurde wieder hergestellt.   \n" + QString(42, ' ')});
         }},
        {"restore, all files of a name", [this] { return openRestore(&TBack5::RadioButton2)->FileListBox1; },
         downDownUp, [this, restored](QListWidget*) {
             Back5->Button1->click();
             restored({"Gruppe.grup", "Gruppe.txt"});
         }},
        {"restore, selected files", [this] { return openRestore(&TBack5::RadioButton3)->FileListBox1; },
         downDownUp, [this, restored](QListWidget*) {
             Back5->Button1->click();
             restored({"Gruppe.grup"});
         }},
        {"backup target folders", [this] {
             Form1->SpeedButton7->click();
             return static_cast<QListWidget*>(Back5->DirectoryListBox1); // on the program folder
         }, downDownUp, [this](QListWidget*) {
             EXPECT_EQ(Back5->Edit2->text(), folder.file("eins"));
             EXPECT_EQ(storedFolder(folder), folder.file("eins").toUtf8());
         }},
        {"restore folders", [this] {
             return static_cast<QListWidget*>(openRestore(&TBack5::RadioButton1)->DirectoryListBox2);
         }, {Qt::Key_Down}, [](QListWidget*) {
             EXPECT_EQ(Back5->FileListBox1->directory(), Back5->DirectoryListBox2->clickedDirectory() + "/");
             EXPECT_EQ(entries(Back5->FileListBox1), QStringList{"alt.dat"});
         }},
        {"group A of the dual list", [this] {
             DualListDlg->SrcList->clear();
             DualListDlg->DstList->clear();
             for (const char* name : {"Anna", "Bernd", "Clara", "Dora"})
                 DualListDlg->inGruppeA(name);
             DualListDlg->Show();
             DualListDlg->SrcList->setCurrentRow(0);
             return static_cast<QListWidget*>(DualListDlg->SrcList);
         }, {Qt::Key_Down, Qt::Key_Up}, [](QListWidget*) {
             // Each move takes the entry reached over to group B at once, as a click does.
             EXPECT_EQ(entries(DualListDlg->DstList), (QStringList{"Anna", "Bernd"}));
             EXPECT_EQ(entries(DualListDlg->SrcList), (QStringList{"Clara", "Dora"}));
         }},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        QListWidget* list = c.open();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->isVisible());
        doubles.messages->shown.clear();
        list->setFocus();
        for (int key : c.keys)
            QTest::keyClick(list, Qt::Key(key));
        c.expect(list);
        QWidget* window = list->window();
        if (window->isVisible())
            window->hide();
    }
}

// A click reports once, each key that moves reports once, and neither code nor a key that
// leaves the selection as it is reports anything.
TEST_F(ListKeys, TheListReportsEachChoiceOnce)
{
    TListBox list;
    list.addItems({"a", "b", "c"});
    list.resize(120, 120);
    list.show();
    QSignalSpy chosen(&list, &TListBox::chosen);
    clickEntry(&list, "b");
    EXPECT_EQ(chosen.count(), 1);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(chosen.count(), 2);
    EXPECT_EQ(list.currentRow(), 2);
    QTest::keyClick(&list, Qt::Key_Down); // at the end already
    QTest::keyClick(&list, Qt::Key_Left);
    EXPECT_EQ(chosen.count(), 2);
    list.setCurrentRow(0);
    list.clear();
    EXPECT_EQ(chosen.count(), 2);
}

} // namespace
