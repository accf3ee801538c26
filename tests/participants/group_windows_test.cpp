// The four group windows and the dual list of the manual split, driven through their buttons.
#include "app/group_display.h"
#include "app/losziehung.h"
#include "app/main_window.h"
#include "data/shared_data.h"
#include "participants/auswahl.h"
#include "participants/dual_list.h"
#include "participants/gruppen_fenster.h"
#include "participants/spieler.h"
#include "participants_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <QToolButton>

using namespace participants_test;

namespace {

class GroupWindows : public ProgramTest {
protected:
    // "Zarpeln.zqt" with players "Vn<k> Nn<k>".
    void players(int n)
    {
        QByteArray file;
        for (int k = 1; k <= n; ++k) {
            TSpieler s;
            s.Nr() = QString::number(k);
            s.Vorname() = QStringLiteral("Vn%1").arg(k);
            s.Name() = QStringLiteral("Nn%1").arg(k);
            file.append(s.data(), 153);
        }
        folder.write("Zarpeln.zqt", file);
    }
    void begin(const QString& spielart)
    {
        start();
        losziehung::zufallSetzen(4711);
        Optionen.Spielart() = spielart;
        optionen_speichern();
    }
    QString storedSlot(int k) const
    {
        const QByteArray grup = folder.read("Gruppe.grup");
        return QString::fromLatin1(grup.mid(42 + 51 * (k - 1) + 1, quint8(grup[42 + 51 * (k - 1)])));
    }
    int storedInt(int offset) const
    {
        const QByteArray o = folder.read("Zarpeln.opt");
        return quint8(o[offset]) | quint8(o[offset + 1]) << 8;
    }
    QDialog* lastOpened() { return doubles.windows->opened.empty() ? nullptr : doubles.windows->opened.back().data(); }
};

TEST_F(GroupWindows, SinglesNewDrawNeedsANameInTheFirstEdit)
{
    players(7);
    begin("Einzelspiel");
    Form1->Gruppenanzeigen1Click();
    ASSERT_EQ(lastOpened(), Form8);
    Form8->Button3->click(); // first edit empty: nothing happens
    EXPECT_FALSE(folder.exists("Gruppe.grup"));
    EXPECT_FALSE(folder.exists("Str_list.txt"));

    type(Form8->Edit(1), "irgendwer");
    type(Form8->Edit(15), "weg damit");
    Form8->Button3->click();
    QStringList drawn;
    for (int k = 1; k <= 7; ++k) {
        drawn << Form8->Edit(k)->text();
        EXPECT_EQ(storedSlot(k), Form8->Edit(k)->text());
    }
    drawn.sort();
    EXPECT_EQ(drawn, (QStringList{"Vn1 Nn1", "Vn2 Nn2", "Vn3 Nn3", "Vn4 Nn4", "Vn5 Nn5", "Vn6 Nn6", "Vn7 Nn7"}));
    EXPECT_TRUE(Form8->Edit(15)->text().isEmpty());
    EXPECT_EQ(storedInt(1092), 7); // Teilnehmerzahl
    EXPECT_TRUE(Form8->isVisible());
}

TEST_F(GroupWindows, SpeichernWritesEveryEditIntoItsSlot)
{
    begin("Doppelspiel");
    Form1->Gruppenanzeigen1Click();
    ASSERT_EQ(lastOpened(), Form7);
    type(Form7->Edit(1), "Anna");
    type(Form7->Edit(2), "Ben");
    type(Form7->Edit(40), QString(60, 'z')); // an edit takes what a slot holds
    Form7->Button1->click();
    EXPECT_FALSE(Form7->isVisible());
    EXPECT_TRUE(Form1->Panel5->isVisibleTo(Form1));
    const QByteArray grup = folder.read("Gruppe.grup");
    ASSERT_EQ(grup.size(), 2082);
    EXPECT_EQ(grup.mid(42, 5), QByteArray("\x04" "Anna"));
    EXPECT_EQ(grup.mid(93, 4), QByteArray("\x03" "Ben"));
    EXPECT_EQ(grup.mid(42 + 51 * 39, 51), QByteArray(1, 50) + QByteArray(50, 'z'));
    EXPECT_EQ(grup[42 + 51 * 2], '\0');

    Form1->Gruppenanzeigen1Click();
    type(Form7->Edit(1), "nicht gespeichert");
    Form7->Button2->click(); // "Beenden" saves nothing
    EXPECT_EQ(storedSlot(1), "Anna");
    EXPECT_FALSE(Form7->isVisible());
}

TEST_F(GroupWindows, TurnierplanAnzeigenSavesTheCorrectionsFirst)
{
    begin("Doppelspiel");
    for (const char* art : {"Doppelspiel", "Doppelsplittspiel", "Einzelspiel"}) {
        SCOPED_TRACE(art);
        Optionen.Spielart() = art;
        Form1->Gruppenanzeigen1Click();
        auto* fenster = dynamic_cast<TGruppenFenster*>(lastOpened());
        ASSERT_NE(fenster, nullptr);
        ASSERT_NE(fenster->Button4, nullptr);
        type(fenster->Edit(3), QStringLiteral("Korrektur %1").arg(art));
        fenster->Button4->click();
        EXPECT_FALSE(fenster->isVisible());
        EXPECT_EQ(storedSlot(3), QStringLiteral("Korrektur %1").arg(art));
        settle();
    }
    EXPECT_EQ(Form15->Button4, nullptr); // the split singles window has no such button
}

TEST_F(GroupWindows, TheSplitWindowDrawsAnewAndStaysOpen)
{
    players(7);
    begin("Splittspiel");
    Form1->Splittspiel();
    ASSERT_EQ(lastOpened(), Form15);
    const size_t opened = doubles.windows->opened.size();
    const QString before = Form15->Edit(1)->text() + Form15->Edit(2)->text() + Form15->Edit(11)->text();
    for (int versuch = 1; versuch < 5; ++versuch) { // a new draw shows new names in the open window
        Form15->Button3->click();
        if (Form15->Edit(1)->text() + Form15->Edit(2)->text() + Form15->Edit(11)->text() != before)
            break;
    }
    EXPECT_NE(Form15->Edit(1)->text() + Form15->Edit(2)->text() + Form15->Edit(11)->text(), before);
    EXPECT_EQ(doubles.windows->opened.size(), opened); // not opened a second time
    EXPECT_TRUE(Form15->isVisible());
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(Form15->Edit(k)->text(), storedSlot(k)) << k;
    EXPECT_TRUE(Form15->Edit(5)->text().isEmpty());
    EXPECT_FALSE(Form15->Edit(13)->text().isEmpty());
    EXPECT_EQ(storedInt(1112), 1); // NeuGemischt
    EXPECT_EQ(storedInt(1092), 4);

    Form15->Button5->click(); // "Löschen": edits only, and no more new draws
    for (int k = 1; k <= 20; ++k)
        EXPECT_TRUE(Form15->Edit(k)->text().isEmpty());
    EXPECT_FALSE(Form15->Button3->isEnabled());
    EXPECT_FALSE(storedSlot(1).isEmpty());
}

TEST_F(GroupWindows, TheSplitDoublesWindowDrawsAnew)
{
    players(10);
    begin("Doppelsplittspiel");
    Form1->Gruppenanzeigen1Click();
    ASSERT_EQ(lastOpened(), Form18);
    type(Form18->Edit(40), "alt");
    Form18->Button3->click();
    for (int k = 1; k <= 40; ++k)
        EXPECT_EQ(Form18->Edit(k)->text().isEmpty(), !((k >= 1 && k <= 5) || (k >= 21 && k <= 25))) << k;
    EXPECT_EQ(storedInt(1092), 2);
    EXPECT_EQ(PlanGroesse, 2);
}

TEST_F(GroupWindows, NeuAuswaehlenEndsTheWindowAndThenOpensTheSelection)
{
    folder.write("Adressen.adr", addressRecord("Abel", "Udo"));
    begin("Einzelspiel");
    Form1->Gruppenanzeigen1Click();
    Form2->ensureBuilt(); // as after an earlier opening
    Form2->RadioButton1->setChecked(true);
    Form8->Button6->click();
    EXPECT_FALSE(Form8->isVisible());
    EXPECT_NE(lastOpened(), Form2); // not while the group window's handler still runs
    settle();
    EXPECT_EQ(lastOpened(), Form2);
    EXPECT_FALSE(Form2->RadioButton1->isChecked());
    EXPECT_EQ(Form2->FilterGrid1->Cells(2, 1).trimmed(), "Abel");
    EXPECT_FALSE(Form2->Button3->isEnabled());
}

TEST_F(GroupWindows, LoadingWithoutGroupFileFillsNothing)
{
    begin("Splittspiel");
    Optionen.Teilnehmerzahl() = 6;
    Form15->Edit(1)->setText("bleibt");
    gruppen_anzeigen();
    EXPECT_TRUE(doubles.windows->opened.empty());
    EXPECT_EQ(Form15->Edit(1)->text(), "bleibt");
    EXPECT_EQ(PlanGroesse, 6);
}

// The edits are made when first needed, not at start-up; made, they keep the window's design:
// Tab runs through the edits in order and then the buttons, each edit named by its label,
// the window centred the given distance below the screen's middle.
TEST_F(GroupWindows, TheEditsAreMadeWhenFirstNeededWithTheirTabOrderAndPlace)
{
    start();
    struct Case { TGruppenFenster* window; int edits; int offset; QString firstLabel; };
    const Case cases[] = {{Form8, 20, 40, "Spieler 1"}, {Form7, 40, 30, "Gruppe 1"},
                          {Form15, 20, 40, "Sp1"}, {Form18, 40, 30, "Gruppe 1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        EXPECT_TRUE(c.window->findChildren<QLineEdit*>().isEmpty());
        c.window->Show();
        ASSERT_EQ(c.window->findChildren<QLineEdit*>().size(), c.edits);
        EXPECT_EQ(c.window->Edit(1)->accessibleName(), c.firstLabel);

        QStringList expected;
        for (int k = 1; k <= c.edits; ++k)
            expected << QStringLiteral("Edit%1").arg(k);
        for (QPushButton* b : {c.window->Button1, c.window->Button2, c.window->Button3, c.window->Button4,
                               c.window->Button5, c.window->Button6})
            if (b)
                expected << b->objectName();
        // The widgets Tab stops at, from the window's start (its first focus) on; the chain is
        // a circle, so a widget missing from it ends the walk back at the window.
        QStringList order;
        for (QWidget* w = c.window->nextInFocusChain(); w != c.window && order.size() < expected.size();
             w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                order << w->objectName();
        EXPECT_EQ(order, expected);

        const QRect s = doubles.screen->screenRect;
        EXPECT_EQ(c.window->pos(), QPoint((s.width() - c.window->width()) / 2,
                                          (s.height() - c.window->height()) / 2 + c.offset));
        EXPECT_GT(c.window->width(), 2 * 170);
        c.window->Close();
    }
}

// ---- the dual list ----------------------------------------------------------------------------

class DualList : public GroupWindows {
protected:
    // The manual split as the selection starts it, with these players ticked.
    void split(const QList<QByteArray>& names, bool doppel, int namensanzeige = 3)
    {
        QByteArray book;
        for (const QByteArray& n : names)
            book += addressRecord(n.split(' ').last(), n.split(' ').first());
        folder.write("Adressen.adr", book);
        start();
        Optionen.Namensanzeige() = namensanzeige;
        optionen_speichern(); // "Auswählen" reads the options again
        Form1->SpeedButton3->click();
        for (int r = 1; r <= names.size(); ++r)
            clickCell(Form2->FilterGrid1, 0, r);
        QRadioButton* modus = doppel ? Form2->RadioButton2 : Form2->RadioButton1;
        Form2->RadioButton1->click();
        Form2->RadioButton4->click();
        modus->click();
        clickCell(Form2->FilterGrid1, 2, 1);
        Form2->Button3->click();
        settle();
        ASSERT_EQ(lastOpened(), DualListDlg);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(DualListDlg));
    }
};

TEST_F(DualList, TwelveInAThreeInBFillTheSlotsInSortedOrder)
{
    QList<QByteArray> names;
    for (const char* n : {"Olaf O", "Bea B", "Karl K", "Anna A", "Nina N", "Dirk D", "Mia M", "Emil E", "Lea L",
                          "Fritz F", "Ida I", "Hugo H", "Jan J", "Gabi G", "Carl C"})
        names << n;
    split(names, false);
    EXPECT_EQ(DualListDlg->Label1->text(), "15");
    EXPECT_EQ(entries(DualListDlg->SrcList).first(), "Anna A");
    for (const char* n : {"Mia M", "Carl C", "Olaf O"})
        clickEntry(DualListDlg->SrcList, n); // one click moves the entry at once
    EXPECT_EQ(entries(DualListDlg->DstList), (QStringList{"Carl C", "Mia M", "Olaf O"}));
    EXPECT_EQ(DualListDlg->Label1->text(), "12");
    EXPECT_EQ(DualListDlg->Label5->text(), "3");
    ASSERT_TRUE(DualListDlg->Button1->isEnabled());
    DualListDlg->Button1->click();

    const QStringList a = {"Anna A", "Bea B", "Dirk D", "Emil E", "Fritz F", "Gabi G", "Hugo H", "Ida I", "Jan J", "Karl K"};
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(storedSlot(k), a[k - 1]) << k;
    EXPECT_EQ(storedSlot(11), "Carl C");
    EXPECT_EQ(storedSlot(13), "Olaf O");
    for (int k = 14; k <= 40; ++k)
        EXPECT_TRUE(storedSlot(k).isEmpty()) << k;
    EXPECT_EQ(storedInt(1092), 10); // Teilnehmerzahl from the groups saved
    EXPECT_EQ(storedInt(4), 0);     // Doppel
    EXPECT_FALSE(DualListDlg->isVisible());
    EXPECT_TRUE(Form1->Image3->isVisibleTo(Form1));
    settle();
    EXPECT_EQ(lastOpened(), Form15);
    EXPECT_EQ(Form15->Edit(12)->text(), "Mia M");
    EXPECT_TRUE(Form15->Edit(14)->text().isEmpty());
    EXPECT_FALSE(Form15->Button3->isEnabled());
}

TEST_F(DualList, AllOverAndBackLeavesNothingToSave)
{
    split({"Anna A", "Bea B", "Carl C"}, false);
    DualListDlg->Button5->click(); // ">>"
    EXPECT_EQ(entries(DualListDlg->DstList).size(), 3);
    EXPECT_TRUE(DualListDlg->Button1->isEnabled());
    EXPECT_FALSE(DualListDlg->Button4->isEnabled());
    DualListDlg->Button7->click(); // "<<"
    EXPECT_EQ(entries(DualListDlg->SrcList), (QStringList{"Anna A", "Bea B", "Carl C"}));
    EXPECT_FALSE(DualListDlg->Button1->isEnabled());
    EXPECT_FALSE(DualListDlg->Button6->isEnabled());
    EXPECT_EQ(DualListDlg->Label1->text(), "3");
    EXPECT_EQ(DualListDlg->Label5->text(), "0");

    clickEntry(DualListDlg->SrcList, "Bea B");
    clickEntry(DualListDlg->DstList, "Bea B"); // a click in B moves it back at once
    EXPECT_EQ(entries(DualListDlg->SrcList), (QStringList{"Anna A", "Bea B", "Carl C"}));
    EXPECT_TRUE(entries(DualListDlg->DstList).isEmpty());
}

TEST_F(DualList, DoublesTeamsAndTheNamesTheDisplayGives)
{
    // First names only: two players of one surname are still two entries.
    split({"Hans Maier", "Eva Maier", "Olga Roth", "Paul Roth", "Rita Sand", "Tom Sand"}, true, 1);
    EXPECT_EQ(entries(DualListDlg->SrcList), (QStringList{"Eva", "Hans", "Olga", "Paul", "Rita", "Tom"}));
    clickEntry(DualListDlg->SrcList, "Rita");
    clickEntry(DualListDlg->SrcList, "Tom");
    DualListDlg->Button1->click();
    EXPECT_EQ(Optionen.Spielart().text(), "Doppelsplittspiel");
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(storedSlot(k).isEmpty());
    EXPECT_EQ(storedSlot(21), "Rita");
    EXPECT_EQ(storedSlot(22), "Tom");
    EXPECT_EQ(storedInt(1092), 2);
    EXPECT_EQ(storedInt(4), 1);
    settle();
    EXPECT_EQ(lastOpened(), Form18);
    EXPECT_EQ(Form18->Edit(21)->text(), "Rita");
    EXPECT_FALSE(Form18->Button3->isEnabled());
}

// What the dual list's help page says a group of this mode takes ("im „Splittspiel“ …
// höchstens 10 Spieler"), or 0 where it says nothing of that mode.
int groupLimitTheHelpGives(const char* mode)
{
    QFile page(QStringLiteral(TURNIER_SOURCE_DIR "/help/gruppen_manuell.htm"));
    if (!page.open(QIODevice::ReadOnly))
        return 0;
    QTextDocument text;
    text.setHtml(QString::fromLatin1(page.readAll())); // the page is Windows-1252, umlauts as entities
    const QRegularExpression said(QStringLiteral("im „%1“[^.;]*?höchstens (\\d+) Spieler").arg(QLatin1String(mode)),
                                  QRegularExpression::CaseInsensitiveOption);
    const QString plain = text.toPlainText().simplified();
    const QRegularExpressionMatch m = said.match(plain);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// 25 players in group A: the dual list takes as many into the group as its help page says.
class DualListLimit : public DualList {
protected:
    void takesWhatTheHelpSays(bool doppel, const char* mode)
    {
        const int limit = groupLimitTheHelpGives(mode);
        EXPECT_EQ(limit, doppel ? 20 : 10);
        QList<QByteArray> names;
        for (int k = 1; k <= 25; ++k)
            names << QStringLiteral("Sp%1 X").arg(k, 2, 10, QLatin1Char('0')).toLatin1();
        split(names, doppel);
        DualListDlg->Button1->click(); // "Gruppe speichern" with every name in A
        EXPECT_EQ(Optionen.Spielart().text(), mode);
        const int groupSlots = doppel ? 20 : 10;
        for (int k = 1; k <= 2 * groupSlots; ++k)
            EXPECT_EQ(storedSlot(k), k <= limit ? QString::fromLatin1(names[k - 1]) : QString()) << k;
    }
};

TEST_F(DualListLimit, SplittspielTakesIntoAGroupAsManyNamesAsTheHelpSays)
{
    takesWhatTheHelpSays(false, "Splittspiel");
}

TEST_F(DualListLimit, DoppelsplittspielTakesIntoAGroupAsManyNamesAsTheHelpSays)
{
    takesWhatTheHelpSays(true, "Doppelsplittspiel");
}

TEST_F(DualList, AnotherModeFormsNoGroupsAndHelpAndEnd)
{
    split({"Anna A", "Bea B"}, false);
    folder.write("Gruppe.grup", QByteArray(2082, '\0'));
    const QByteArray grup = folder.read("Gruppe.grup");
    Optionen.Spielart() = "Einzelspiel";
    Gruppe.Namen(7) = "weg";
    const size_t opened = doubles.windows->opened.size();
    DualListDlg->Button5->click();
    DualListDlg->Button1->click();
    settle();
    EXPECT_TRUE(Gruppe.Namen(7).isEmpty());
    EXPECT_EQ(folder.read("Gruppe.grup"), grup);
    EXPECT_EQ(doubles.windows->opened.size(), opened);

    DualListDlg->Show();
    DualListDlg->Button3->click();
    EXPECT_EQ(doubles.help->contexts, std::vector<int>{3100});
    Form1->Image3->hide();
    DualListDlg->Button2->click();
    EXPECT_FALSE(DualListDlg->isVisible());
    EXPECT_TRUE(Form1->Image3->isVisibleTo(Form1));
}

} // namespace

namespace {

// Around h, half the window's width: "Hilfe" is placed by the width of "Beenden", not
// by its own; each button gets a width of its own so that a borrowed width shows.
TEST_F(ProgramTest, DualListButtonsSitAroundTheMiddle)
{
    start();
    {
        SCOPED_TRACE("equal widths");
        expectButtonPlaces(DualListDlg, {560, 801}, {
            {DualListDlg->Button1, 75, {153, 273}}, // h - int(1.5 * 75) - 15
            {DualListDlg->Button2, 75, {233, 353}}, // h - 75 / 2 - 10
            {DualListDlg->Button3, 75, {312, 432}}, // h + 75 / 2 - 5
        });
    }
    SCOPED_TRACE("a width of each button's own");
    expectButtonPlaces(DualListDlg, {560, 801}, {
        {DualListDlg->Button1, 91, {129, 249}},  // h - int(1.5 * 91) - 15
        {DualListDlg->Button2, 71, {235, 355}},  // h - 71 / 2 - 10
        {DualListDlg->Button3, 110, {310, 430}}, // h + 71 / 2 - 5: the width of "Beenden"
    });
}

} // namespace
