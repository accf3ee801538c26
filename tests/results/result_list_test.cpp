// The result lists through the real windows: result files written byte by byte, chosen
// in "Ergebnisse ansehen", shown in the layout of their mode and exported as CSV.
#include "app/main_window.h"
#include "app/plan_driver.h"
#include "participants/participants_fixture.h"
#include "plans/roundrobin/einzelplan.h"
#include "plans/split/splitplan.h"
#include "platform/errors.h"
#include "result_bytes.h"
#include "plans/common/controls.h"
#include "results/ergebnisse.h"

#include <QLabel>
#include <QPushButton>

#include <QFile>
#include <QImage>

namespace {

using resultbytes::File;
using resultbytes::hashes;

// The colour a cell is painted on, just inside its top left corner, away from its text.
QColor paintedOn(const QImage& shot, const TFilterGrid* grid, int c, int r)
{
    const QRect cell = grid->CellRect(c, r);
    return shot.pixelColor(cell.left() + 2, cell.top() + 1);
}

// Equal but for the shading of the gradient's first lines.
bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 &&
           std::abs(a.blue() - b.blue()) <= 6;
}

// The export's header texts of the slots 5-19 a doubles list keeps hidden, each with its "#".
QByteArray hiddenHeaders()
{
    QByteArray texts;
    for (int k = 5; k <= 19; ++k)
        texts += "Sp" + QByteArray::number(k) + "#";
    return texts;
}

class Lists : public ProgramTest {
protected:
    void startIn(const char* mode)
    {
        driver::prepareSingles(folder, {"Anna", "Bernd", "Clara", "Dirk"});
        Optionen.Spielart() = mode;
        optionen_speichern();
        start();
    }
    // "Ergebnisse ansehen", the file chosen, "Auswahl".
    void choose(const QString& name)
    {
        Form1->Ergebnisseansehen1Click();
        TForm12* chooser = Form12;
        ASSERT_TRUE(driver::choose(chooser, name)) << driver::listed(chooser).join(",").toStdString();
        chooser->Button1->click();
    }
    // A doubles game of one team written and chosen; Form13 lists it.
    void listOneTeam()
    {
        File f;
        f.name(1, "Anna / Bernd").total(1, "3");
        folder.write(OneTeam, f.bytes);
        choose(OneTeam);
    }
    static constexpr const char* OneTeam = "D1_Gr02_03_05_2024.grp";
    // "Export" into "liste" of the program folder; the bytes written.
    QByteArray exported(ResultList* list)
    {
        doubles.fileDialogs->saveAnswers.push_back(folder.file("liste"));
        list->Button2->click();
        return folder.read("liste.csv");
    }
    static QStringList row(const TFilterGrid* grid, int r)
    {
        QStringList cells;
        for (int c = 0; c < grid->ColCount(); ++c)
            cells << grid->Cells(c, r);
        return cells;
    }
    // The same, blanks at either end removed (a sort keeps an empty cell as one blank).
    static QStringList shown(const TFilterGrid* grid, int r)
    {
        QStringList cells = row(grid, r);
        for (QString& c : cells)
            c = c.trimmed();
        return cells;
    }
};

// Three listed players, a " / " row skipped, a name-only row removed, a place slot that
// the list keeps hidden; the export line of the documented example.
TEST_F(Lists, SinglesShowTheStoredTextsAndExportTheDocumentedLines)
{
    startIn("Einzelspiel");
    File f;
    f.name(1, "Anna").game(1, 1, "5").game(1, 2, "3").game(1, 3, "8").total(1, "1");
    f.name(2, "Bernd").game(2, 1, "2").game(2, 2, "4").game(2, 3, "6").total(2, "2").place(2, "x");
    f.name(3, " / ").game(3, 1, "9");
    f.name(4, "J\xFCrgen").game(4, 1, "1").game(4, 2, "1").game(4, 3, "2").total(4, "3");
    f.name(5, "Dora");
    f.game(1, 4, "h"); // beyond the three players' columns
    folder.write("E1_Gr03_03_05_2024.grp", f.bytes);
    choose("E1_Gr03_03_05_2024.grp");

    ASSERT_TRUE(Form11->isVisible());
    EXPECT_TRUE(Form1->Panel5->isHidden());
    EXPECT_EQ(Form11->windowTitle(), "Ergebnisliste ");
    EXPECT_EQ(Form11->Panel2->caption(), "Ergebnisliste vom 03.05.2024");
    const TFilterGrid* g = Form11->FilterGrid1;
    EXPECT_EQ(g->FixedCols(), 1);
    EXPECT_EQ(row(g, 0), (QStringList{"Spieler", "Sp1", "Sp2", "Ges.", "Platz    "}));
    ASSERT_EQ(g->RowCount(), 4);
    EXPECT_EQ(row(g, 1), (QStringList{"Anna", "5", "3", "8", "1"}));
    EXPECT_EQ(row(g, 2), (QStringList{"Bernd", "2", "4", "6", "2"}));
    EXPECT_EQ(row(g, 3), (QStringList{"Jürgen", "1", "1", "2", "3"}));
    EXPECT_EQ(g->ColInfo(0)->Typ, ' ');
    EXPECT_EQ(g->ColInfo(1)->Typ, 'I');
    EXPECT_EQ(g->ColInfo(1)->DatAlign, 37);
    EXPECT_EQ(g->ColWidths(0), 100);
    const int half = doubles.screen->work.width() / 2; // the outer frame's width, the work area's
    EXPECT_EQ(Form11->Button1->x(), half - 127);
    EXPECT_EQ(Form11->Button2->x(), half - 47);
    EXPECT_EQ(Form11->Button3->x(), half + 32);
    // The current group's size, not the file's count.
    EXPECT_EQ(Optionen.Teilnehmerzahl(), 4);
    EXPECT_EQ(PlanGroesse, 4);

    const QByteArray expected = "Spieler#Sp1#Sp2#Ges.#Platz#" + hashes(21) + "\r\n"
                                "Anna#5#3#8#1#" + hashes(21) + "\r\n"
                                "Bernd#2#4#6#2#x#" + hashes(20) + "\r\n"
                                "J\xFCrgen#1#1#2#3#" + hashes(21) + "\r\n";
    EXPECT_EQ(exported(Form11), expected);
    ASSERT_EQ(doubles.fileDialogs->asked.size(), 1u);
    EXPECT_EQ(doubles.fileDialogs->asked[0].filter, "CSV-Dateien (*.csv) (*.CSV)");
    EXPECT_EQ(doubles.messages->texts(), QStringList{" Die Daten wurden exportiert.  "});
    EXPECT_EQ(doubles.messages->shown[0].kind, platform::MsgKind::Information);
}

// A name-only row between two others is removed; the place slot each row keeps unseen
// goes with its own row, not with the row that moves up into its place.
TEST_F(Lists, ARemovedRowTakesItsUnseenPlaceSlotAlong)
{
    startIn("Einzelspiel");
    File f;
    f.name(1, "Anna").game(1, 1, "5").game(1, 2, "3").game(1, 3, "8").total(1, "1").place(1, "x");
    f.name(2, "Bernd").place(2, "y");
    f.name(3, "Clara").game(3, 1, "1").game(3, 2, "1").game(3, 3, "2").total(3, "2").place(3, "z");
    folder.write("E1_Gr03_03_05_2024.grp", f.bytes);
    choose("E1_Gr03_03_05_2024.grp");

    const TFilterGrid* g = Form11->FilterGrid1;
    ASSERT_EQ(g->RowCount(), 3);
    EXPECT_EQ(row(g, 2), (QStringList{"Clara", "1", "1", "2", "2"}));
    const QByteArray expected = "Spieler#Sp1#Sp2#Ges.#Platz#" + hashes(21) + "\r\n"
                                "Anna#5#3#8#1#x#" + hashes(20) + "\r\n"
                                "Clara#1#1#2#2#z#" + hashes(20) + "\r\n";
    EXPECT_EQ(exported(Form11), expected);
}

// Every row carries the game slots 1-19, so the slots after the place stay in the table
// unseen and reach the export; a name-only team is shown.
TEST_F(Lists, DoublesRoundRobinCarriesTheGameSlotsBeyondThePlace)
{
    startIn("Doppelspiel");
    File f;
    f.name(1, "Anna / Bernd").game(1, 1, "1").game(1, 2, "2").game(1, 7, "h").total(1, "3").place(1, "2");
    f.name(2, " / ").game(2, 1, "9");
    f.name(3, "Clara / Dirk");
    f.name(4, "Eva / Fritz").game(4, 1, "4").game(4, 2, "0").total(4, "4").place(4, "1");
    f.game(1, 3, "s3"); // the total's column: the total replaces it
    folder.write("D1_Gr03_03_05_2024.grp", f.bytes);
    choose("D1_Gr03_03_05_2024.grp");

    ASSERT_NE(Form13, nullptr);
    TForm13* list = Form13;
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->Panel2->caption(), "Ergebnisliste vom 03.05.2024");
    const TFilterGrid* g = list->FilterGrid1;
    EXPECT_EQ(g->FixedCols(), 0);
    EXPECT_EQ(row(g, 0), (QStringList{"Spieler", "Sp1", "Sp2", "Ges.", "Platz    "}));
    ASSERT_EQ(g->RowCount(), 4);
    EXPECT_EQ(row(g, 1), (QStringList{"Anna / Bernd", "1", "2", "3", "2"}));
    EXPECT_EQ(row(g, 2), (QStringList{"Clara / Dirk", "", "", "", ""}));
    EXPECT_EQ(row(g, 3), (QStringList{"Eva / Fritz", "4", "0", "4", "1"}));
    EXPECT_EQ(Auswahldatei, "D1_Gr03_03_05_2024.grp");
    EXPECT_EQ(Spieldatei, "D1_Gr03_03_05_2024.grp");

    const QByteArray expected = "Spieler#Sp1#Sp2#Ges.#Platz#" + hiddenHeaders() + hashes(6) + "\r\n"
                                "Anna / Bernd#1#2#3#2###h#" + hashes(18) + "\r\n"
                                "Clara / Dirk#" + hashes(25) + "\r\n"
                                "Eva / Fritz#4#0#4#1#" + hashes(21) + "\r\n";
    EXPECT_EQ(exported(list), expected);
}

// Group 1 first, then group 2; only an empty name or exactly "/" is left out, and a
// game slot beyond the players' count is neither shown nor exported.
TEST_F(Lists, SplitSinglesListBothGroups)
{
    startIn("Splittspiel");
    File f;
    f.name(1, "Anna").game(1, 1, "3").game(1, 2, "4").game(1, 5, "h").total(1, "7").place(1, "1");
    f.name(2, "/");
    f.name(11, "Bernd").game(11, 1, "1").game(11, 2, "2").total(11, "3").place(11, "2");
    f.name(12, "Carl");
    f.name(13, " / ");
    folder.write("E2_Gr02_03_05_2024.grp", f.bytes);
    choose("E2_Gr02_03_05_2024.grp");

    ASSERT_NE(Form13, nullptr);
    const TFilterGrid* g = Form13->FilterGrid1;
    EXPECT_EQ(row(g, 0), (QStringList{"Spieler", "Sp1", "Sp2", "Ges.", "Platz    "}));
    ASSERT_EQ(g->RowCount(), 5);
    EXPECT_EQ(row(g, 1), (QStringList{"Anna", "3", "4", "7", "1"}));
    EXPECT_EQ(row(g, 2), (QStringList{"Bernd", "1", "2", "3", "2"}));
    EXPECT_EQ(row(g, 3), (QStringList{"Carl", "", "", "", ""}));
    EXPECT_EQ(row(g, 4), (QStringList{" / ", "", "", "", ""}));
    const int w = doubles.screen->work.width(); // the outer frame's width
    EXPECT_EQ(Form13->RxSpinEdit2->x(), w - 80); // the spin edits at the bar's right end
    EXPECT_EQ(Form13->Label3->x(), w - 300);

    const QByteArray expected = "Spieler#Sp1#Sp2#Ges.#Platz#" + hashes(21) + "\r\n"
                                "Anna#3#4#7#1#" + hashes(21) + "\r\n"
                                "Bernd#1#2#3#2#" + hashes(21) + "\r\n"
                                "Carl#" + hashes(25) + "\r\n"
                                "/#" + hashes(25) + "\r\n";
    EXPECT_EQ(exported(Form13), expected);
}

// Record rows 1-10 are group 1 and 11-20 group 2, the empty teams " / " skipped; the
// total of row 11 stands in its own slot.
TEST_F(Lists, SplitDoublesListBothGroups)
{
    startIn("Doppelsplittspiel");
    File f;
    f.name(1, "Anna / Bernd").game(1, 1, "1").game(1, 2, "2").total(1, "3").place(1, "1");
    f.name(2, "Clara / Dirk");
    for (int r = 3; r <= 10; ++r)
        f.name(r, " / ");
    f.name(11, "Eva / Fritz").game(11, 1, "0").game(11, 2, "2").game(11, 9, "h").total(11, "2").place(11, "2");
    for (int r = 12; r <= 20; ++r)
        f.name(r, " / ");
    folder.write("D2_Gr02_03_05_2024.grp", f.bytes);
    choose("D2_Gr02_03_05_2024.grp");

    ASSERT_NE(Form13, nullptr);
    const TFilterGrid* g = Form13->FilterGrid1;
    EXPECT_EQ(row(g, 0), (QStringList{"Spieler", "Sp1", "Sp2", "Ges.", "Platz    "}));
    ASSERT_EQ(g->RowCount(), 4);
    EXPECT_EQ(row(g, 1), (QStringList{"Anna / Bernd", "1", "2", "3", "1"}));
    EXPECT_EQ(row(g, 2), (QStringList{"Clara / Dirk", "", "", "", ""}));
    EXPECT_EQ(row(g, 3), (QStringList{"Eva / Fritz", "0", "2", "2", "2"}));

    const QByteArray expected = "Spieler#Sp1#Sp2#Ges.#Platz#" + hiddenHeaders() + hashes(6) + "\r\n"
                                "Anna / Bernd#1#2#3#1#" + hashes(21) + "\r\n"
                                "Clara / Dirk#" + hashes(25) + "\r\n"
                                "Eva / Fritz#0#2#2#2#####h#" + hashes(16) + "\r\n";
    EXPECT_EQ(exported(Form13), expected);
    EXPECT_EQ(Optionen.Teilnehmerzahl(), 4); // the list's count serves the list alone
}

// The one singles window is filled anew: nothing of a wider earlier list stays.
TEST_F(Lists, TheSinglesWindowKeepsNothingOfTheListBefore)
{
    startIn("Einzelspiel");
    File wide;
    for (int r = 1; r <= 20; ++r) {
        wide.name(r, "P" + QByteArray::number(r));
        for (int k = 1; k <= 19; ++k)
            wide.game(r, k, "1");
        wide.total(r, QByteArray::number(r));
    }
    folder.write("E1_Gr20_01_05_2024.grp", wide.bytes);
    File narrow;
    narrow.name(1, "Anna").game(1, 1, "2").total(1, "1");
    folder.write("E1_Gr02_02_05_2024.grp", narrow.bytes);

    choose("E1_Gr20_01_05_2024.grp");
    const TFilterGrid* g = Form11->FilterGrid1;
    EXPECT_EQ(g->ColCount(), 22);
    EXPECT_EQ(g->Cells(19, 0), "Sp19");
    EXPECT_EQ(g->Cells(20, 0), "Ges.");
    EXPECT_EQ(g->Cells(20, 1), ""); // the record holds no total for 20 players
    EXPECT_EQ(g->Cells(21, 1), "1");
    EXPECT_EQ(g->RowCount(), 21);

    choose("E1_Gr02_02_05_2024.grp");
    EXPECT_EQ(row(g, 0), (QStringList{"Spieler", "Sp1", "Ges.", "Platz    "}));
    EXPECT_EQ(g->RowCount(), 2);
    EXPECT_EQ(exported(Form11), "Spieler#Sp1#Ges.#Platz#" + hashes(22) + "\r\n" + "Anna#2##1#" + hashes(22) + "\r\n");
}

// A bad count, a missing and a short file show a message and no list.
TEST_F(Lists, AFileThatCannotBeShownOpensNoList)
{
    startIn("Doppelsplittspiel");
    File f;
    f.name(1, "Anna / Bernd");
    folder.write("D2_Gr11_03_05_2024.grp", f.bytes);
    folder.write("D2_Gr02_04_05_2024.grp", f.bytes.left(5440));
    folder.write("D2_Gr02_05_05_2024.grp", f.bytes);
    folder.write("D2_Grxx_05_05_2024.grp", f.bytes);

    choose("D2_Gr11_03_05_2024.grp");
    choose("D2_Grxx_05_05_2024.grp");
    choose("D2_Gr02_04_05_2024.grp");
    Form1->Ergebnisseansehen1Click();
    ASSERT_TRUE(driver::choose(Form12, "D2_Gr02_05_05_2024.grp"));
    QFile::remove(folder.file("D2_Gr02_05_05_2024.grp")); // gone before "Auswahl"
    Form12->Button1->click();
    EXPECT_EQ(doubles.messages->texts(),
              (QStringList{"'11' ist kein gültiger Integerwert.", "'xx' ist kein gültiger Integerwert.",
                           "Die Datei " + folder.file("D2_Gr02_04_05_2024.grp") + " konnte nicht gelesen werden.",
                           "Die Datei " + folder.file("D2_Gr02_05_05_2024.grp") + " konnte nicht gelesen werden."}));
    EXPECT_EQ(Form13, nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TForm13*>(w) && w->isVisible());
}

TEST_F(Lists, ExportNeedsTheShownFileAndAWritableTarget)
{
    startIn("Doppelspiel");
    listOneTeam();
    TForm13* list = Form13;

    list->Button2->click(); // the dialog cancelled
    doubles.fileDialogs->saveAnswers.push_back(" ");
    list->Button2->click(); // a single blank
    EXPECT_EQ(doubles.fileDialogs->asked.size(), 2u);
    folder.write("taken", "x");
    doubles.fileDialogs->saveAnswers.push_back(folder.file("taken/liste"));
    list->Button2->click();
    EXPECT_EQ(doubles.messages->texts(),
              QStringList{"Die Datei " + folder.file("taken/liste.csv") + " konnte nicht gespeichert werden."});
    EXPECT_EQ(doubles.messages->shown[0].kind, platform::MsgKind::Exception);

    QFile::remove(folder.file(OneTeam));
    list->Button2->click(); // the file is gone: no dialog, no message
    EXPECT_EQ(doubles.fileDialogs->asked.size(), 3u);
    EXPECT_EQ(doubles.messages->shown.size(), 1u);
}

TEST_F(Lists, SpinEditsAndBeenden)
{
    startIn("Doppelspiel");
    Optionen.SchriftgroesseErgebnis2() = 12;
    Optionen.ZeilenhoeheErgebnis2() = 30;
    optionen_speichern();
    listOneTeam();
    TForm13* older = Form13;
    EXPECT_EQ(older->RxSpinEdit3->value(), 12);
    EXPECT_EQ(older->FilterGrid1->Font().Size, 12);
    EXPECT_EQ(older->FilterGrid1->DefaultRowHeight(), 30);
    choose(OneTeam);
    TForm13* newer = Form13;
    ASSERT_NE(older, newer);

    older->RxSpinEdit3->setValue(9);
    older->RxSpinEdit2->setValue(25);
    EXPECT_EQ(older->FilterGrid1->Font().Size, 9);
    EXPECT_EQ(older->FilterGrid1->DefaultRowHeight(), 25);
    EXPECT_EQ(newer->FilterGrid1->Font().Size, 12);
    const QByteArray options = folder.read("Zarpeln.opt");
    EXPECT_EQ(options.mid(236, 4), QByteArray("\x09\0\0\0", 4));
    EXPECT_EQ(options.mid(184, 4), QByteArray("\x19\0\0\0", 4));

    older->Button1->click(); // "Beenden"
    EXPECT_FALSE(older->isVisible());
    EXPECT_EQ(Form13, nullptr);
    EXPECT_FALSE(Form1->Panel5->isHidden());
    EXPECT_TRUE(newer->isVisible());
    doubles.fileDialogs->saveAnswers.push_back(folder.file("neu"));
    newer->Button2->click();
    EXPECT_TRUE(folder.exists("neu.csv"));
    doubles.fileDialogs->saveAnswers.push_back(folder.file("bild"));
    newer->Button3->click(); // "Screenshot"
    EXPECT_TRUE(folder.read("bild.jpg").startsWith("\xFF\xD8"));
}

// Both windows as "Ergebnisse ansehen" opens them: row 1 is the current row, marked as a
// whole in the list's own colours (never the desktop's highlight) before anything was
// painted, and the outer frame, borders included, fills the work area.
TEST_F(Lists, AnOpenedListMarksRowOneWholeAndItsFrameFillsTheWorkArea)
{
    startIn("Einzelspiel");
    File f;
    f.name(1, "Anna").game(1, 1, "5").game(1, 2, "3").total(1, "8").place(1, "1");
    f.name(2, "Bernd").game(2, 1, "2").game(2, 2, "4").total(2, "6").place(2, "2");
    f.name(3, "Clara").game(3, 1, "1").game(3, 2, "1").total(3, "2").place(3, "3");
    folder.write("E1_Gr03_03_05_2024.grp", f.bytes);
    folder.write("D1_Gr03_03_05_2024.grp", f.bytes);
    const struct {
        const char* mode;
        QString file;
        ResultList* (*window)();
    } cases[] = {
        {"Einzelspiel", "E1_Gr03_03_05_2024.grp", []() -> ResultList* { return Form11; }},
        {"Doppelspiel", "D1_Gr03_03_05_2024.grp", []() -> ResultList* { return Form13; }},
        // The one singles window again, after its current row had moved to row 3.
        {"Einzelspiel", "E1_Gr03_03_05_2024.grp", []() -> ResultList* { return Form11; }},
    };
    const QColor marked = colors::toQColor(colors::clGradientInactiveCaption);
    const QColor unmarked = colors::toQColor(colors::clWindow);
    for (const auto& opened : cases) {
        SCOPED_TRACE(opened.mode);
        Optionen.Spielart() = opened.mode;
        optionen_speichern();
        choose(opened.file);
        ResultList* list = opened.window();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->isVisible());
        const TFilterGrid* g = list->FilterGrid1;
        EXPECT_EQ(g->Row(), 1);
        EXPECT_EQ(g->Selection(), (TGridRect{g->FixedCols(), 1, g->ColCount() - 1, 1}));
        const QImage shot = list->FilterGrid1->grab().toImage();
        for (int c = g->FixedCols(); c < g->ColCount(); ++c) {
            EXPECT_TRUE(near(paintedOn(shot, g, c, 1), marked)) << "column " << c << " of row 1";
            EXPECT_TRUE(near(paintedOn(shot, g, c, 2), unmarked)) << "column " << c << " of row 2";
        }
        EXPECT_EQ(list->frameGeometry(), doubles.screen->work);
        if (QGuiApplication::platformName() == "offscreen") // it frames windows as a window manager does
            EXPECT_NE(list->frameGeometry(), list->geometry());
        list->FilterGrid1->setRow(3); // as a click on the last player does
    }
}

// The singles list's boxes in the heading take the labels' 12 pixels; the other modes'
// boxes at the bottom stay at 11 pixels, bold.
TEST_F(Lists, TheSizeBoxesUseTheirWindowsFonts)
{
    startIn("Doppelspiel");
    listOneTeam();
    Form11->ensureBuilt();
    const struct {
        ResultList* list;
        int boxPixels;
        bool bold;
    } cases[] = {{Form11, 12, false}, {Form13, 11, true}};
    for (const auto& w : cases) {
        SCOPED_TRACE(w.list->objectName().toStdString());
        for (const QWidget* box : {static_cast<QWidget*>(w.list->RxSpinEdit2), static_cast<QWidget*>(w.list->RxSpinEdit3)}) {
            EXPECT_EQ(box->font().family(), "Microsoft Sans Serif");
            EXPECT_EQ(box->font().pixelSize(), w.boxPixels);
            EXPECT_EQ(box->font().bold(), w.bold);
        }
        for (const QLabel* label : {w.list->Label2, w.list->Label3}) {
            EXPECT_EQ(label->font().pixelSize(), 12);
            EXPECT_FALSE(label->font().bold());
        }
    }
}

// A click on a header sorts the rows (places as numbers); the export follows the shown
// order, each row with the game slot it keeps unseen.
TEST_F(Lists, AHeaderClickSortsAndTheExportFollows)
{
    startIn("Doppelspiel");
    File f;
    f.name(1, "A / B").place(1, "2").game(1, 12, "a");
    f.name(2, "C / D").place(2, "10").game(2, 12, "c");
    f.name(3, "E / F").place(3, "1").game(3, 12, "e");
    folder.write("D1_Gr10_03_05_2024.grp", f.bytes);
    choose("D1_Gr10_03_05_2024.grp");
    TFilterGrid* g = Form13->FilterGrid1;
    ASSERT_EQ(g->Cells(11, 0), "Platz    ");
    const QRect title = g->CellRect(11, 0);
    g->KopfKlickSortieren(title.center().x(), title.center().y());
    EXPECT_EQ(g->Cells(0, 1).trimmed(), "E / F");
    EXPECT_EQ(g->Cells(0, 2).trimmed(), "A / B");
    EXPECT_EQ(g->Cells(0, 3).trimmed(), "C / D");
    const QByteArray csv = exported(Form13);
    const QList<QByteArray> lines = csv.split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1], "E / F#" + hashes(10) + "1#e#" + hashes(13) + "\r");
    EXPECT_EQ(lines[3], "C / D#" + hashes(10) + "10#c#" + hashes(13) + "\r");
}

// A header click moves every row whole: the game slots a split doubles list keeps unseen
// beyond its place column are exported before the sort and after it, each in its row.
TEST_F(Lists, AHeaderSortKeepsTheUnseenCellsOfEveryRow)
{
    startIn("Doppelsplittspiel");
    File f;
    f.name(1, "Anna / Bernd").game(1, 1, "1").game(1, 2, "2").game(1, 7, "H1").total(1, "3").place(1, "2");
    f.name(2, "Clara / Dirk").game(2, 5, "H2").total(2, "1").place(2, "4");
    f.name(11, "Eva / Fritz").game(11, 9, "H11").total(11, "4").place(11, "1");
    f.name(12, "Gerd / Hans").game(12, 19, "H12").total(12, "2").place(12, "3");
    for (int r : {3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19, 20})
        f.name(r, " / ");
    folder.write("D2_Gr02_03_05_2024.grp", f.bytes);
    choose("D2_Gr02_03_05_2024.grp");
    ASSERT_NE(Form13, nullptr);
    TFilterGrid* g = Form13->FilterGrid1;
    ASSERT_EQ(g->Cells(4, 0), "Platz    ");

    const QByteArray header = "Spieler#Sp1#Sp2#Ges.#Platz#" + hiddenHeaders() + hashes(6) + "\r\n";
    const QByteArray anna = "Anna / Bernd#1#2#3#2###H1#" + hashes(18) + "\r\n";
    const QByteArray clara = "Clara / Dirk###1#4#H2#" + hashes(20) + "\r\n";
    const QByteArray eva = "Eva / Fritz###4#1#####H11#" + hashes(16) + "\r\n";
    const QByteArray gerd = "Gerd / Hans###2#3#" + hashes(14) + "H12#" + hashes(6) + "\r\n";
    EXPECT_EQ(exported(Form13), header + anna + clara + eva + gerd);

    participants_test::clickCell(g, 4, 0); // "Platz", ascending
    EXPECT_EQ(g->Cells(0, 1), "Eva / Fritz");
    EXPECT_EQ(exported(Form13), header + eva + anna + gerd + clara);
}

// A singles game played and saved in its plan window, and a split game's result file,
// both opened through "Ergebnisse ansehen" and exported.
TEST_F(Lists, SavedGamesThroughTheWindows)
{
    driver::prepareSingles(folder, {"Anna", "Bernd", "Clara"});
    start();
    Form1->urnierplananzeigen1Click();
    ASSERT_NE(Form6, nullptr);
    // Cell (c, r) holds "goals of r : goals of c".
    driver::typeScore(Form6->FilterGrid2, 1, 2, "5:3");
    driver::typeScore(Form6->FilterGrid2, 1, 3, "2:6");
    driver::typeScore(Form6->FilterGrid2, 2, 3, "3:1");
    Form6->Button1->click(); // "Speichern"
    Form6->Button3->click(); // "Beenden"
    const QString singles = driver::today("grp", 3);
    choose(singles);
    ASSERT_TRUE(Form11->isVisible());
    EXPECT_EQ(exported(Form11), "Spieler#Sp1#Sp2#Ges.#Platz#" + hashes(21) + "\r\n"
                                "Anna#3#6#9#1#" + hashes(21) + "\r\n"
                                "Bernd#5#1#6#2#" + hashes(21) + "\r\n"
                                "Clara#2#3#5#3#" + hashes(21) + "\r\n");

    // A split singles game of two players per group, played and saved in its window.
    Form11->Button1->click();
    Optionen.Spielart() = "Splittspiel";
    Optionen.Teilnehmerzahl() = 2;
    optionen_speichern();
    Gruppe.Namen(1) = "Anton";
    Gruppe.Namen(2) = "Berta";
    Gruppe.Namen(3).clear();
    Gruppe.Namen(11) = "Cäsar";
    Gruppe.Namen(12) = "Dora";
    gruppe_speichern();
    Form1->urnierplananzeigen1Click();
    // Cell (c, r) holds "goals of group-2 entrant r : goals of group-1 entrant c".
    driver::typeScore(Form16->FilterGrid2, 1, 1, "3:1");
    driver::typeScore(Form16->FilterGrid2, 2, 1, "2:0");
    driver::typeScore(Form16->FilterGrid2, 1, 2, "4:2");
    driver::typeScore(Form16->FilterGrid2, 2, 2, "1:1");
    Form16->Button1->click(); // "Speichern"
    Form16->hide();
    const QString splitName = "E2_Gr02_" + savednames::datePart(QDate::currentDate()) + ".grp";
    choose(splitName);
    ASSERT_NE(Form13, nullptr);
    doubles.fileDialogs->saveAnswers.push_back(folder.file("split.csv"));
    Form13->Button2->click();
    EXPECT_EQ(folder.read("split.csv"), "Spieler#Sp1#Sp2#Ges.#Platz#" + hashes(21) + "\r\n"
                                        "Anton#1#2#3#3#" + hashes(21) + "\r\n"
                                        "Berta#0#1#1#4#" + hashes(21) + "\r\n"
                                        "C\xE4sar#3#2#5#1#" + hashes(21) + "\r\n"
                                        "Dora#4#1#5#1#" + hashes(21) + "\r\n");
    EXPECT_TRUE(doubles.messages->texts().contains(" Die Daten wurden exportiert.  "));
}

// The two-group doubles layout with rounds: no window calls it; run on a list directly.
class Rounds : public Lists {
protected:
    TForm13* show(const QByteArray& bytes, const QString& chosenName)
    {
        folder.write("rounds.grp", bytes);
        Spieldatei = "rounds.grp";
        Auswahldatei = chosenName;
        auto* list = new TForm13(Form1);
        list->gruppenD1_ansehen();
        return list;
    }
};

TEST_F(Rounds, TeamsOfBothGroupsSortedByPlace)
{
    startIn("Doppelsplittspiel");
    File f;
    f.name(1, "Anna").name(2, "Bernd").game(1, 1, "4").game(1, 10, "9").game(1, 11, "x");
    f.round(1, 1, "r1").round(1, 2, "r2").round(1, 3, "r3").total(1, "13").place(1, "3");
    f.name(4, "Clara"); // team 2: one player, listed among teams 1-7
    f.total(2, "0").place(2, "4");
    f.name(15, "Dirk"); // team 8: one player, not listed
    f.name(21, "Eva").name(22, "Fritz").total(11, "20").place(11, "1");
    f.name(39, "Gina").name(40, "Hans").total(20, "15").place(20, "2");
    const TForm13* list = show(f.bytes, "E1_R1Gr10_03_05_2024.grp");

    const TFilterGrid* g = list->FilterGrid1;
    QStringList header = {"Gr", "Spieler 1", "Spieler 2"};
    for (int k = 1; k <= 10; ++k)
        header << "Sp." + QString::number(k);
    header << "Rd.1" << "Rd.2" << "Rd.3" << "Ges." << " Platz      ";
    EXPECT_EQ(row(g, 0), header);
    EXPECT_EQ(list->Panel2->caption(), "Ergebnisliste vom 03.05.2024");
    ASSERT_EQ(g->RowCount(), 5);
    EXPECT_EQ(shown(g, 1).mid(0, 3) << shown(g, 1).mid(16), (QStringList{"2", "Eva", "Fritz", "20", "1"}));
    EXPECT_EQ(shown(g, 2).mid(0, 3) << shown(g, 2).mid(16), (QStringList{"2", "Gina", "Hans", "15", "2"}));
    EXPECT_EQ(shown(g, 3), (QStringList{"1", "Anna", "Bernd", "4", "", "", "", "", "", "", "", "", "9", "r1", "r2", "r3",
                                      "13", "3"}));
    EXPECT_EQ(shown(g, 4).mid(0, 3) << shown(g, 4).mid(16), (QStringList{"1", "", "Clara", "0", "4"}));
    EXPECT_EQ(g->ColInfo(0)->Typ, 'I');
    EXPECT_EQ(g->ColInfo(1)->Typ, ' ');
    EXPECT_EQ(g->ColInfo(16)->Typ, 'I');
}

TEST_F(Rounds, TwentyGamesAndNoTeam)
{
    startIn("Doppelsplittspiel");
    const TForm13* list = show(File().bytes, "E1_R1Gr20_03_05_2024.grp");
    const TFilterGrid* g = list->FilterGrid1;
    EXPECT_EQ(g->ColCount(), 28);
    EXPECT_EQ(g->Cells(21, 0), "Sp.19");
    EXPECT_EQ(g->Cells(22, 0), "");
    EXPECT_EQ(g->Cells(23, 0), "Rd.1");
    EXPECT_EQ(g->Cells(27, 0), " Platz      ");
    EXPECT_EQ(g->RowCount(), 20); // the header and 19 empty rows

    Auswahldatei = "E1_R1Gr21_03_05_2024.grp";
    EXPECT_THROW(TForm13(Form1).gruppenD1_ansehen(), EConvertError);
}

} // namespace
