// The address book window driven through its edits, list and buttons.
#include "app/main_window.h"
#include "participants/adressen.h"
#include "participants_fixture.h"

#include <QApplication>
#include <QToolButton>

using namespace participants_test;

namespace {

class AddressBook : public ProgramTest {
protected:
    void open()
    {
        start();
        Form1->SpeedButton1->click();
        ASSERT_TRUE(Adressen->isVisible());
    }
    void save(const QString& name, const QString& vorname, const QString& strasse = {})
    {
        type(editByLabel(Adressen, "Name"), name);
        type(editByLabel(Adressen, "Vorname"), vorname);
        type(editByLabel(Adressen, "Strasse"), strasse);
        Adressen->Button1->click();
    }
    // Surname and first name of every record, in file order.
    QStringList book()
    {
        QStringList names;
        const QByteArray all = folder.read("Adressen.adr");
        for (int at = 0; at + 960 <= all.size(); at += 960) {
            TAdresse a;
            std::memcpy(a.data(), all.constData() + at, 960);
            names << a.Name().text() + "|" + a.Vorname().text();
        }
        return names;
    }
};

TEST_F(AddressBook, TheFirstSaveCreatesTheBookAndEveryFieldReachesItsPlace)
{
    open();
    EXPECT_TRUE(entries(Adressen->ListBox1).isEmpty());
    EXPECT_FALSE(Form1->Panel5->isVisibleTo(Form1));
    const std::pair<const char*, const char*> felder[] = {
        {"Name", "Müller"}, {"Vorname", "Jürgen"}, {"Strasse", "Am Hang 3"}, {"Plz/Ort", "50667 Köln"},
        {"Telefon", "0221 1"}, {"Fax", "0221 2"}, {"Mobil", "0171 3"}, {"Email", "j@m.de"},
    };
    for (auto [label, text] : felder)
        type(editByLabel(Adressen, label), QString::fromUtf8(text));
    Adressen->Button1->click();

    QByteArray soll(960, '\0');
    auto feld = [&](int at, const QByteArray& t) {
        soll[at] = char(t.size());
        soll.replace(at + 1, t.size(), t);
    };
    feld(0, "J\xFCrgen");
    feld(61, "M\xFCller");
    feld(122, "Am Hang 3");
    feld(183, "50667 K\xF6ln");
    feld(305, "j@m.de");
    feld(467, "0221 1");
    feld(498, "0221 2");
    feld(560, "0171 3");
    EXPECT_EQ(folder.read("Adressen.adr"), soll);
    EXPECT_EQ(entries(Adressen->ListBox1), QStringList{"Müller, Jürgen"});
    for (auto [label, text] : felder)
        EXPECT_TRUE(editByLabel(Adressen, label)->text().isEmpty()) << label;
}

TEST_F(AddressBook, SavingAPersonAgainReplacesItAndMovesItToTheEnd)
{
    folder.write("Adressen.adr", addressRecord("Muller ", "Hans") + addressRecord("Schmidt", "Eva") +
                                     addressRecord("M\xFCller", "J\xFCrgen") + addressRecord("Abel", "Udo"));
    open();
    save("MULLER", "hans", "Neuweg 1"); // blanks trimmed, a to z compared in capitals
    EXPECT_EQ(book(), (QStringList{"Schmidt|Eva", "Müller|Jürgen", "Abel|Udo", "MULLER|hans"}));
    save("MÜLLER", "Jürgen"); // Ü is not ü: a second record
    EXPECT_EQ(book().size(), 5);
    EXPECT_EQ(book().last(), "MÜLLER|Jürgen");
    EXPECT_EQ(entries(Adressen->ListBox1),
              (QStringList{"Abel, Udo", "MULLER, hans", "Müller, Jürgen", "Schmidt, Eva"})); // one of the Müllers
}

TEST_F(AddressBook, LongAndUnusualNamesStillReplaceTheirOwnRecord)
{
    open();
    const QString lang = QString(70, QLatin1Char('x'));
    save(lang, "Anna");
    save(lang, "Anna");
    save("Łukasz", "Ewa"); // Ł is not in the code page and is stored as "?"
    save("Łukasz", "Ewa");
    EXPECT_EQ(book(), (QStringList{QString(60, 'x') + "|Anna", "?ukasz|Ewa"}));
}

TEST_F(AddressBook, ClickingAnEntryShowsTheLaterOfTwoEqualRecords)
{
    // Equal but for the case of a to z: one list entry for both.
    QByteArray erster = addressRecord("Kurz", "Ida");
    erster.replace(122, 7, QByteArray("\x06" "Alt 1x", 7));
    QByteArray zweiter = addressRecord("KURZ", "Ida");
    zweiter.replace(122, 6, QByteArray("\x05" "Neu 2", 6));
    ASSERT_EQ(zweiter.size(), 960);
    folder.write("Adressen.adr", erster + zweiter);
    open();
    EXPECT_EQ(entries(Adressen->ListBox1), QStringList{"Kurz, Ida"});
    clickEntry(Adressen->ListBox1, "Kurz, Ida");
    EXPECT_EQ(editByLabel(Adressen, "Name")->text(), "KURZ");
    EXPECT_EQ(editByLabel(Adressen, "Strasse")->text(), "Neu 2");

    // A deletion acts on the earlier record.
    Adressen->Button3->click();
    ASSERT_EQ(doubles.messages->shown.size(), 2u); // the help file message, then the question
    EXPECT_EQ(doubles.messages->shown.back().text, "Wollen Sie diese Adresse wirklich löschen ??");
    EXPECT_EQ(doubles.messages->shown.back().kind, platform::MsgKind::Warning);
    EXPECT_EQ(folder.read("Adressen.adr"), zweiter);
}

// A record written elsewhere with a line break in its name is listed, shown and found with
// a blank; "Speichern >>" replaces it so, every other byte as it was, and a record nobody
// saved keeps its line break.
TEST_F(AddressBook, ALineBreakInAStoredNameIsABlankUntilThePersonIsSaved)
{
    const QByteArray eva = addressRecord("Schmidt", "Eva\nMaria");
    QByteArray olaf = addressRecord("Nord\r\nmann", "Olaf");
    olaf.replace(72, 3, "zzz"); // behind the name's text
    olaf[250] = 'R';            // a reserved range
    folder.write("Adressen.adr", eva + olaf);
    open();
    EXPECT_EQ(entries(Adressen->ListBox1), (QStringList{"Nord  mann, Olaf", "Schmidt, Eva Maria"}));
    clickEntry(Adressen->ListBox1, "Nord  mann, Olaf");
    EXPECT_EQ(editByLabel(Adressen, "Name")->text(), "Nord  mann");
    EXPECT_EQ(editByLabel(Adressen, "Vorname")->text(), "Olaf");
    Adressen->Button1->click();
    QByteArray saved = olaf;
    saved.replace(62, 10, "Nord  mann");
    EXPECT_EQ(folder.read("Adressen.adr"), eva + saved);
    EXPECT_EQ(entries(Adressen->ListBox1), (QStringList{"Nord  mann, Olaf", "Schmidt, Eva Maria"}));
}

TEST_F(AddressBook, DeletingAsksAndNoKeepsTheRecordButEmptiesTheEdits)
{
    const QByteArray a = addressRecord("Abel", "Udo"), b = addressRecord("Berg", "Ute"),
                     c = addressRecord("Conrad", "Uwe");
    folder.write("Adressen.adr", a + b + c);
    open();
    doubles.messages->shown.clear();
    type(editByLabel(Adressen, "Name"), "Berg");
    type(editByLabel(Adressen, "Vorname"), "Ute");
    Adressen->Button3->click(); // nothing was clicked in the list yet: nothing happens
    EXPECT_TRUE(doubles.messages->shown.empty());

    clickEntry(Adressen->ListBox1, "Berg, Ute");
    doubles.messages->answers = {platform::Answer::No};
    Adressen->Button3->click();
    EXPECT_EQ(doubles.messages->shown.size(), 1u);
    EXPECT_EQ(folder.read("Adressen.adr"), a + b + c);
    EXPECT_TRUE(editByLabel(Adressen, "Name")->text().isEmpty());
    EXPECT_EQ(entries(Adressen->ListBox1).size(), 3);

    clickEntry(Adressen->ListBox1, "Conrad, Uwe"); // the last record: the file only gets shorter
    doubles.messages->answers = {platform::Answer::Yes};
    Adressen->Button3->click();
    EXPECT_EQ(folder.read("Adressen.adr"), a + b);

    // After the first click, "Löschen" acts on whatever the edits hold.
    type(editByLabel(Adressen, "Name"), "abel");
    type(editByLabel(Adressen, "Vorname"), "udo");
    Adressen->Button3->click();
    EXPECT_EQ(folder.read("Adressen.adr"), b);
    type(editByLabel(Adressen, "Name"), "Niemand");
    doubles.messages->shown.clear();
    Adressen->Button3->click();
    EXPECT_TRUE(doubles.messages->shown.empty());
}

TEST_F(AddressBook, EnterMovesOnAndTheArrowsMoveBetweenTheEdits)
{
    open();
    Adressen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Adressen));
    QLineEdit* name = editByLabel(Adressen, "Name");
    EXPECT_EQ(QApplication::focusWidget(), name);
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), editByLabel(Adressen, "Vorname"));
    EXPECT_TRUE(book().isEmpty()); // Enter saved nothing
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), editByLabel(Adressen, "Strasse"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), editByLabel(Adressen, "Vorname"));
    QLineEdit* email = editByLabel(Adressen, "Email");
    email->setFocus();
    QTest::keyClick(email, Qt::Key_Down); // the last edit answers only the Up key
    EXPECT_EQ(QApplication::focusWidget(), email);
    QTest::keyClick(email, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), Adressen->Button1);
    EXPECT_TRUE(Adressen->isVisible());
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Up); // the first edit answers the Up key too
    EXPECT_NE(QApplication::focusWidget(), name);
    // On a button and in the list Enter moves on as well, and presses nothing.
    const std::pair<QWidget*, QWidget*> steps[] = {{Adressen->Button1, Adressen->Button2},
                                                   {Adressen->Button2, Adressen->Button3},
                                                   {Adressen->Button3, Adressen->Button4},
                                                   {Adressen->Button4, Adressen->ListBox1},
                                                   {Adressen->ListBox1, name}};
    for (const auto& [from, to] : steps)
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            from->setFocus();
            QTest::keyClick(from, key);
            EXPECT_EQ(QApplication::focusWidget(), to) << from->objectName().toStdString();
        }
    EXPECT_TRUE(Adressen->isVisible());
    EXPECT_TRUE(book().isEmpty());
    EXPECT_TRUE(doubles.help->contexts.empty());
}

TEST_F(AddressBook, HelpAndEnd)
{
    open();
    Adressen->Button4->click();
    EXPECT_EQ(doubles.help->contexts, std::vector<int>{1050});
    type(editByLabel(Adressen, "Name"), "Ungespeichert");
    Adressen->Button2->click();
    EXPECT_FALSE(Adressen->isVisible());
    EXPECT_TRUE(Form1->Panel5->isVisibleTo(Form1));
    EXPECT_EQ(doubles.help->quits, 1);
    EXPECT_FALSE(folder.exists("Adressen.adr"));
}

TEST_F(AddressBook, TheButtonsSitAroundTheMiddle)
{
    start();
    expectButtonPlaces(Adressen, {801, 760}, {
        {Adressen->Button1, 75, {235, 215}}, // h - 2 * 75 - 15
        {Adressen->Button2, 80, {310, 290}}, // h - 80 - 10
        {Adressen->Button3, 85, {395, 375}}, // h - 5
        {Adressen->Button4, 90, {490, 470}}, // h + 90
    });
}

} // namespace
