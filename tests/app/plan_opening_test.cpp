// "Turnierplan anzeigen" and the view controls and clock of the plan windows.
#include "app/main_window.h"
#include "plan_driver.h"
#include "plans/common/match_clock.h"
#include "plans/roundrobin/doppelplan.h"
#include "plans/roundrobin/einzelplan.h"
#include "plans/split/splitplan.h"
#include "platform/errors.h"
#include "platform/forms/fonts.h"
#include "platform/services.h"
#include "platform/forms/styles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QtEndian>

namespace {

int storedInt(const TempFolder& folder, int offset)
{
    return qFromLittleEndian<qint32>(folder.read("Zarpeln.opt").constData() + offset);
}

QStringList names(int n)
{
    QStringList list;
    for (int k = 1; k <= n; ++k)
        list << QStringLiteral("Spieler %1").arg(k);
    return list;
}

QColor shownColour(QLabel* display)
{
    return display->palette().color(QPalette::Window);
}

class PlanOpening : public ProgramTest {
protected:
    void open(int players)
    {
        driver::prepareSingles(folder, names(players));
        start();
        Form1->urnierplananzeigen1Click();
    }
    void withStartSound()
    {
        QDir(folder.path()).mkdir("Wav-Dateien");
        folder.write("Wav-Dateien/start.wav", "RIFF");
        Optionen.StartWav() = "start.wav";
    }
    // Eight players and a start sound; the program started on them.
    void startWithSound()
    {
        driver::prepareSingles(folder, names(8));
        withStartSound();
        optionen_speichern();
        start();
    }
    // "Turnierplan anzeigen" in `mode` for four entrants (per group in the split modes),
    // with the options as they are in memory; the window it opened.
    PlanWindow* openMode(const char* mode)
    {
        Optionen.Spielart() = mode;
        Optionen.Teilnehmerzahl() = 4;
        optionen_speichern();
        Form1->urnierplananzeigen1Click();
        const QString m = mode;
        PlanWindow* w = m == "Einzelspiel"   ? static_cast<PlanWindow*>(Form6)
                        : m == "Doppelspiel" ? static_cast<PlanWindow*>(Form5)
                        : m == "Splittspiel" ? static_cast<PlanWindow*>(Form16)
                                             : static_cast<PlanWindow*>(Form17);
        EXPECT_TRUE(w && w->isVisible()) << mode;
        return w;
    }
};

const char* const Modes[] = {"Einzelspiel", "Doppelspiel", "Splittspiel", "Doppelsplittspiel"};

// The options each mode's plan window keeps its table height and first-column width in.
const struct ViewOptions {
    const char* mode;
    OptionField tableHeight, firstColumn;
} ViewOptionsOf[] = {
    {"Einzelspiel", &TOptionen::HoeheTabelle1E1, &TOptionen::Spalte1BreiteE1},
    {"Doppelspiel", &TOptionen::HoeheTabelle1D1, &TOptionen::Spalte1BreiteD1},
    {"Splittspiel", &TOptionen::HoeheTabelle1E2, &TOptionen::Spalte1BreiteE2},
    {"Doppelsplittspiel", &TOptionen::HoeheTabelle1D2, &TOptionen::Spalte1BreiteD2},
};

// The colour painted at the top of cell (c, r), where its background starts.
QColor paintedAt(TFilterGrid* grid, int c, int r)
{
    const QImage shot = grid->grab().toImage();
    const QRect cell = grid->CellRect(c, r);
    return shot.pixelColor(cell.left() + 3, cell.top() + 2);
}

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8
           && std::abs(a.blue() - b.blue()) <= 8;
}

TEST_F(PlanOpening, FreshOptionsStoreFontEightAndFirstColumnHundred)
{
    open(5);
    ASSERT_NE(Form6, nullptr);
    EXPECT_TRUE(Form1->Panel5->isHidden());
    EXPECT_EQ(storedInt(folder, 244), 8);    // SchriftgroesseE1, saved at once
    EXPECT_EQ(Optionen.Spalte1BreiteE1(), 100);
    EXPECT_EQ(storedInt(folder, 176), 22);   // ZeilenhoeheE1 as it was
    EXPECT_EQ(Form6->FilterGrid1->Font().Size, 8);
    EXPECT_EQ(Form6->FilterGrid1->ColWidths(0), 100);
    EXPECT_EQ(Form6->FilterGrid2->ColWidths(0), 100);
    EXPECT_EQ(Form6->FilterGrid1->DefaultRowHeight(), 22);
    EXPECT_EQ(Form6->RzSpinner2->value(), 100);
    EXPECT_EQ(Form6->windowTitle(), "Spielplan für 5 Spieler");
    EXPECT_EQ(Form6->RzPanel1->caption(), "Turnierplan vom " + Form6->DateEdit2->text()
                                              + " für: \n\rVereinsmeisterschaft");
    EXPECT_EQ(Form6->DateEdit2->date(), QDate::currentDate());
    EXPECT_EQ(doubles.windows->opened.back(), Form6);
    Form6->Button3->click(); // "Beenden" saves the options
    EXPECT_EQ(storedInt(folder, 1188), 100); // Spalte1BreiteE1
}

TEST_F(PlanOpening, OpeningAgainDiscardsTheEarlierWindow)
{
    open(5);
    QPointer<TForm6> first = Form6;
    ASSERT_FALSE(first.isNull());
    Form6->Button3->click(); // "Beenden"
    Form1->urnierplananzeigen1Click();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(Form1->findChildren<TForm6*>().size(), 1);
    EXPECT_EQ(doubles.windows->opened.back(), Form6);
}

// The marked cell of each table is painted in its window's colour: light grey-blue (split:
// light yellow) in the standings, money green in the cross table; the cross table alone takes input.
TEST_F(PlanOpening, EachPlanMarksRowsInItsOwnColours)
{
    driver::prepareSingles(folder, names(8));
    start();
    for (const char* mode : Modes) {
        SCOPED_TRACE(mode);
        PlanWindow* w = openMode(mode);
        const bool split = w == Form16 || w == Form17;
        const QColor standingsMark = colors::toQColor(split ? TColor(0x8FE2E4) : colors::clGradientInactiveCaption);
        EXPECT_FALSE(w->FilterGrid1->Options.Editing);
        EXPECT_TRUE(w->FilterGrid2->Options.Editing);
        struct Marked { TFilterGrid* grid; int c, r; QColor colour; };
        for (const Marked& m : {Marked{w->FilterGrid1, 1, 2, standingsMark},
                                Marked{w->FilterGrid2, 1, 2, colors::toQColor(TColor(0xC0DCC0))}}) {
            SCOPED_TRACE(m.grid->objectName().toStdString());
            const QColor unmarked = paintedAt(m.grid, m.c, m.r);
            m.grid->setCol(m.c);
            m.grid->setRow(m.r);
            ASSERT_EQ(m.grid->Selection().Left, m.c);
            ASSERT_EQ(m.grid->Selection().Top, m.r);
            const QColor marked = paintedAt(m.grid, m.c, m.r);
            EXPECT_TRUE(near(marked, m.colour))
                << marked.name().toStdString() << " for " << m.colour.name().toStdString();
            EXPECT_FALSE(near(unmarked, m.colour)) << unmarked.name().toStdString();
        }
        w->hide();
    }
}

TEST_F(PlanOpening, ZeroRowHeightIsShownAsTheDesignedHeight)
{
    driver::prepareSingles(folder, names(4));
    Optionen.ZeilenhoeheE1() = 0;
    optionen_speichern();
    start();
    Form1->urnierplananzeigen1Click();
    EXPECT_EQ(Form6->RxSpinEdit2->value(), 0);
    EXPECT_EQ(Form6->FilterGrid1->DefaultRowHeight(), 24);
    EXPECT_EQ(storedInt(folder, 176), 0); // the file keeps what it holds
}

TEST_F(PlanOpening, LayoutForEightAndTwentyPlayers)
{
    open(8);
    EXPECT_EQ(Form6->FilterGrid1->RowCount(), 9);
    EXPECT_EQ(Form6->FilterGrid1->ColCount(), 10);
    EXPECT_EQ(Form6->FilterGrid2->ColCount(), 9);
    EXPECT_EQ(Form6->FilterGrid1->Cells(0, 0), "8 Spieler");
    EXPECT_EQ(Form6->FilterGrid1->Cells(7, 0), "Sp.7");
    EXPECT_EQ(Form6->FilterGrid1->Cells(8, 0), "Ges.");
    EXPECT_EQ(Form6->FilterGrid1->Cells(9, 0), "Platz");
    EXPECT_EQ(AnzahlSpiele, 28);
    EXPECT_EQ(Form6->Label8->text(), "28");

    Optionen.Teilnehmerzahl() = 20;
    for (int k = 1; k <= 20; ++k)
        Gruppe.Namen(k) = QStringLiteral("S%1").arg(k);
    optionen_speichern();
    gruppe_speichern();
    TForm6* first = Form6;
    Form1->urnierplananzeigen1Click();
    EXPECT_NE(Form6, first);
    EXPECT_EQ(Form6->FilterGrid1->Cells(19, 0), "Sp.19");
    EXPECT_EQ(Form6->FilterGrid1->Cells(20, 0), "Ges.");
    EXPECT_EQ(Form6->FilterGrid1->Cells(21, 0), "Platz");
    EXPECT_EQ(Form6->FilterGrid1->Font().Size, 8);
    EXPECT_EQ(Form6->RxSpinEdit3->value(), 8);
    EXPECT_EQ(AnzahlSpiele, 190);
    EXPECT_EQ(Form6->Label6->text(), "3:10");
    EXPECT_EQ(Form6->Label7->text(), "Std.");
}

TEST_F(PlanOpening, MatchCountAlsoBelowFourAndNoPlanBeyondTwenty)
{
    open(3);
    EXPECT_EQ(AnzahlSpiele, 3);
    EXPECT_EQ(Form6->Label8->text(), "3");
    Optionen.Teilnehmerzahl() = 25;
    optionen_speichern();
    TForm6* before = Form6;
    const size_t opened = doubles.windows->opened.size();
    doubles.messages->shown.clear();
    platform::guardHandler([] { Form1->urnierplananzeigen1Click(); }); // as the menu runs it
    EXPECT_EQ(doubles.messages->texts().value(0), "'25' ist kein gültiger Integerwert.");
    EXPECT_EQ(Form6, before); // no plan is made for a count no group can have
    EXPECT_EQ(doubles.windows->opened.size(), opened);
    EXPECT_EQ(Form6->FilterGrid1->RowCount(), 4);
}

TEST_F(PlanOpening, NoModeOpensNothing)
{
    start();
    Form1->urnierplananzeigen1Click();
    EXPECT_TRUE(Form1->Panel5->isHidden());
    EXPECT_EQ(Form6, nullptr);
    EXPECT_TRUE(doubles.windows->opened.empty());
}

TEST_F(PlanOpening, OpeningTwiceGivesAFreshWindowAndStopsTheOldClock)
{
    open(4);
    withStartSound();
    Form6->Button7->click();
    TForm6* first = Form6;
    QPointer<QTimer> oldTimer = first->Timer1;
    EXPECT_TRUE(oldTimer->isActive());
    driver::typeScore(Form6->FilterGrid2, 1, 2, "3:1");
    Form1->urnierplananzeigen1Click();
    EXPECT_NE(Form6, first);
    EXPECT_TRUE(!oldTimer || !oldTimer->isActive());
    EXPECT_EQ(Form6->FilterGrid2->Cells(1, 2), "");
    EXPECT_EQ(Form6->RzSpinner1->value(), 1);
    EXPECT_EQ(Form6->Panel5->text(), "01 : 00");
    EXPECT_EQ(UhrGestartet, 0);
    EXPECT_FALSE(Form6->Timer1->isActive());
}

TEST_F(PlanOpening, ClockStartsOnlyAfterAStartSound)
{
    open(10);
    Form6->RzSpinner1->setValue(5);
    EXPECT_EQ(Form6->Label6->text(), "3:45"); // 45 matches of 5 minutes
    EXPECT_EQ(Form6->Label7->text(), "Std.");
    EXPECT_EQ(Optionen.Spieldauer(), 5);
    Form6->Button7->click();
    EXPECT_FALSE(Form6->Timer1->isActive());
    EXPECT_TRUE(doubles.sound->played.isEmpty());
    Form6->SpeedButton4->click(); // no sound file: nothing
    EXPECT_TRUE(doubles.sound->played.isEmpty());

    withStartSound();
    Form6->SpeedButton4->click();
    EXPECT_EQ(doubles.sound->played.size(), 1);
    EXPECT_EQ(UhrGestartet, 0); // the test sets nothing going
    Form6->RzSpinner1->setValue(1);
    Form6->Button7->click();
    EXPECT_EQ(UhrGestartet, 1);
    EXPECT_TRUE(Form6->Timer1->isActive());
    EXPECT_EQ(Form6->Panel5->text(), "01 : 00");
    EXPECT_EQ(shownColour(Form6->Panel5), colors::toQColor(colors::clLime));
    Form6->clock->tick();
    EXPECT_EQ(Form6->Panel5->text(), "00 : 59");
    EXPECT_EQ(shownColour(Form6->Panel5), colors::toQColor(colors::clYellow));
    for (int k = 0; k < 45; ++k)
        Form6->clock->tick();
    EXPECT_EQ(Form6->Panel5->text(), "00 : 14");
    EXPECT_EQ(shownColour(Form6->Panel5), colors::toQColor(colors::clRed));
    for (int k = 0; k < 14; ++k)
        Form6->clock->tick();
    EXPECT_EQ(Form6->Panel5->text(), "00 : 00");
    EXPECT_FALSE(Form6->Timer1->isActive());
    EXPECT_EQ(doubles.sound->played.size(), 3); // test, start, end
    EXPECT_EQ(doubles.sound->played.back(), folder.file("Wav-Dateien/start.wav"));
    Form6->Button7->click(); // run out: "Start" counts the minutes down again
    EXPECT_TRUE(Form6->Timer1->isActive());
    EXPECT_EQ(doubles.sound->played.size(), 4);
    EXPECT_EQ(Form6->Panel5->text(), "01 : 00");
}

// The button right of the clock display resets the clock as the doubles window's does, with
// the same picture: the countdown stops and the clock is armed for one minute again.
TEST_F(PlanOpening, TheButtonBesideTheClockResetsIt)
{
    open(10);
    QToolButton* reset = Form6->SpeedButton3;
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->objectName(), "SpeedButton3");
    EXPECT_GE(reset->x(), Form6->Panel5->geometry().right());
    Form5->ensureBuilt();
    EXPECT_EQ(reset->icon().pixmap(16).toImage(), Form5->SpeedButton2->icon().pixmap(16).toImage());

    withStartSound();
    Form6->RzSpinner1->setValue(5);
    Form6->Button7->click();
    for (int k = 0; k < 3; ++k)
        Form6->clock->tick();
    ASSERT_TRUE(Form6->Timer1->isActive());
    ASSERT_EQ(Form6->Panel5->text(), "04 : 57");
    reset->click();
    EXPECT_FALSE(Form6->Timer1->isActive());
    EXPECT_EQ(Form6->RzSpinner1->value(), 1);
    EXPECT_EQ(Form6->Panel5->text(), "01 : 00");
    EXPECT_EQ(shownColour(Form6->Panel5), colors::toQColor(colors::clBtnFace));
    EXPECT_EQ(Form6->Label6->text(), ":45"); // the total for one minute a match
    EXPECT_EQ(matchclock::remainingSeconds(), 60);
    Form6->Button7->click(); // armed: "Start" counts the one minute down
    EXPECT_TRUE(Form6->Timer1->isActive());
    Form6->clock->tick();
    EXPECT_EQ(Form6->Panel5->text(), "00 : 59");
}

// "Start", when it is enabled, always starts a countdown: after one ran out it counts down
// from the minutes box again, in every plan window, with the start sound as before.
TEST_F(PlanOpening, StartAfterACountdownRanOutStartsTheNextOne)
{
    startWithSound();
    for (const char* mode : Modes) {
        SCOPED_TRACE(mode);
        PlanWindow* w = openMode(mode);
        ASSERT_NE(w, nullptr);
        w->RzSpinner1->setValue(2);
        w->RzSpinner1->setValue(1);
        w->Button7->click();
        for (int k = 0; k < 60; ++k)
            w->clock->tick();
        ASSERT_FALSE(w->Timer1->isActive());
        ASSERT_EQ(w->clockDisplay->text(), "00 : 00");
        doubles.sound->played.clear();
        w->Button7->click();
        EXPECT_TRUE(w->Timer1->isActive());
        EXPECT_EQ(doubles.sound->played.size(), 1u); // the start sound
        EXPECT_EQ(matchclock::remainingSeconds(), 60);
        w->clock->tick();
        EXPECT_EQ(w->clockDisplay->text(), "00 : 59");
        w->clock->reset();
        w->hide();
    }
}

// Where no countdown was prepared, "Start" counts down from the minutes box: the doubles
// window shown by a reload before any plan was opened, the split window after its reset. It
// still needs the start sound.
TEST_F(PlanOpening, StartWithoutAPreparedCountdownCountsFromTheMinutesBox)
{
    driver::prepareSingles(folder, names(8));
    optionen_speichern();
    start();
    Optionen.Spielart() = "Doppelspiel";
    Form5->ensureBuilt();
    Form5->show(); // as "Altes Spiel laden" shows it
    ASSERT_EQ(matchclock::remainingSeconds(), 0);
    Form5->Button7->click(); // no start sound yet: nothing starts
    EXPECT_FALSE(Form5->Timer1->isActive());
    EXPECT_EQ(matchclock::remainingSeconds(), 0);

    withStartSound();
    Form5->Button7->click();
    EXPECT_TRUE(Form5->Timer1->isActive());
    EXPECT_EQ(matchclock::remainingSeconds(), 60 * Form5->RzSpinner1->value());
    Form5->clock->reset();
    Form5->hide();

    PlanWindow* split = openMode("Splittspiel");
    ASSERT_NE(split, nullptr);
    split->RzSpinner1->setValue(4);
    split->clock->reset(); // the split windows' reset leaves the minutes and clears the clock
    ASSERT_EQ(matchclock::remainingSeconds(), 0);
    split->Button7->click();
    EXPECT_TRUE(split->Timer1->isActive());
    EXPECT_EQ(split->clockDisplay->text(), "04 : 00");
    split->clock->tick();
    EXPECT_EQ(split->clockDisplay->text(), "03 : 59");
}

// PageUp and PageDown step the table height by ten, and the table follows the value in every
// plan window, as it does for the arrows.
TEST_F(PlanOpening, TheTableFollowsTheHeightValueWhateverTheStep)
{
    driver::prepareSingles(folder, names(4));
    start();
    for (const ViewOptions& c : ViewOptionsOf) {
        SCOPED_TRACE(c.mode);
        PlanWindow* w = openMode(c.mode);
        ASSERT_NE(w, nullptr);
        const int value = w->RxSpinEdit1->value(), height = w->FilterGrid1->height();
        QTest::keyClick(w->RxSpinEdit1, Qt::Key_PageUp);
        EXPECT_EQ(w->RxSpinEdit1->value(), value + 10);
        EXPECT_EQ(w->FilterGrid1->height(), height + 10);
        QTest::keyClick(w->RxSpinEdit1, Qt::Key_PageDown);
        QTest::keyClick(w->RxSpinEdit1, Qt::Key_PageDown);
        QTest::keyClick(w->RxSpinEdit1, Qt::Key_Down);
        EXPECT_EQ(w->RxSpinEdit1->value(), value - 11);
        EXPECT_EQ(w->FilterGrid1->height(), height - 11);
        EXPECT_EQ(int((Optionen.*c.tableHeight)()), value - 11);
        w->hide();
    }
}

TEST_F(PlanOpening, TableHeightArrowsAndBeenden)
{
    open(4);
    const int before = Form6->FilterGrid1->height();
    for (int k = 0; k < 3; ++k)
        Form6->RxSpinEdit1->stepUp();
    EXPECT_EQ(Form6->RxSpinEdit1->value(), 3);
    EXPECT_EQ(Form6->FilterGrid1->height(), before + 3);
    withStartSound();
    Form6->Button7->click();
    Form6->Button3->click(); // "Beenden"
    EXPECT_FALSE(Form6->isVisible());
    EXPECT_FALSE(Form1->Panel5->isHidden());
    EXPECT_EQ(storedInt(folder, 1156), 3); // HoeheTabelle1E1
    EXPECT_TRUE(Form6->Timer1->isActive()); // the clock goes on
    Form1->urnierplananzeigen1Click();
    EXPECT_EQ(Form6->FilterGrid1->height(), Form6->Panel8->height() / 2 + 3);
}

TEST_F(PlanOpening, DatenLoeschenEmptiesScoresButKeepsNames)
{
    open(4);
    driver::typeScore(Form6->FilterGrid2, 1, 3, "5:3");
    Form6->Button4->click();
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c) {
            EXPECT_TRUE(Form6->FilterGrid1->Cells(c, r).trimmed().isEmpty()) << c << "," << r;
            EXPECT_TRUE(Form6->FilterGrid2->Cells(std::min(c, 4), r).isEmpty());
        }
    EXPECT_EQ(Form6->FilterGrid1->Cells(0, 3), "Spieler 3");
    EXPECT_EQ(Form6->FilterGrid1->Cells(4, 0), "Ges.");
    Form6->Button6->click();
    EXPECT_EQ(doubles.help->contexts, std::vector<int>{600});
}

// The clock's counters are shared by every plan window: a countdown left running behind
// its window while another mode is current stands still there, so it cannot shorten the
// clock of the plan now shown (nor run out and sound in its place).
TEST_F(PlanOpening, ACountdownStandsStillWhileAnotherModeIsSet)
{
    startWithSound();
    for (const char* mode : Modes) {
        SCOPED_TRACE(mode);
        PlanWindow* w = openMode(mode);
        ASSERT_NE(w, nullptr);
        UhrGestartet = 0;
        doubles.sound->played.clear();
        w->RzSpinner1->setValue(2);
        w->Button7->click();
        ASSERT_TRUE(w->Timer1->isActive());
        for (int k = 0; k < 5; ++k)
            w->clock->tick();
        EXPECT_EQ(matchclock::remainingSeconds(), 115); // its own mode: it counts

        Optionen.Spielart() = QString(mode) == "Einzelspiel" ? "Doppelspiel" : "Einzelspiel";
        const QString shown = w->clockDisplay->text();
        for (int k = 0; k < 30; ++k)
            w->clock->tick();
        EXPECT_EQ(matchclock::remainingSeconds(), 115);
        EXPECT_EQ(w->clockDisplay->text(), shown);
        EXPECT_TRUE(w->Timer1->isActive());
        EXPECT_EQ(doubles.sound->played.size(), 1); // the start only

        Optionen.Spielart() = mode;
        w->clock->tick();
        EXPECT_EQ(matchclock::remainingSeconds(), 114);
        EXPECT_EQ(w->clockDisplay->text(), "01 : 54");
        w->clock->reset();
        w->hide();
    }
}

TEST_F(PlanOpening, DoublesSplitAndSplitDoublesOpenTheirWindows)
{
    driver::prepareSingles(folder, names(8));
    Optionen.Spielart() = "Doppelspiel";
    Optionen.Teilnehmerzahl() = 4;
    Optionen.SchriftgroesseE2() = 6;
    optionen_speichern();
    start();
    Form1->urnierplananzeigen1Click();
    EXPECT_EQ(doubles.windows->opened.back(), Form5);
    EXPECT_EQ(Form5->FilterGrid1->ColCount(), 6);
    EXPECT_EQ(Form5->FilterGrid1->Cells(0, 0), "Gruppen");
    EXPECT_EQ(Form5->FilterGrid1->Cells(5, 0), " Plz.");
    EXPECT_EQ(Form5->FilterGrid1->Cells(0, 2), "Spieler 3 / Spieler 4");
    EXPECT_EQ(Form5->RzPanel1->caption(),
              "Turnierplan vom " + Form5->DateEdit1->text() + " für: \r\nVereinsmeisterschaft");
    EXPECT_EQ(Form5->FilterGrid1->ColWidths(0), 160);
    EXPECT_EQ(Optionen.Spalte1BreiteD1(), 160);
    EXPECT_EQ(AnzahlSpiele, 6);

    Optionen.Spielart() = "Splittspiel";
    optionen_speichern();
    Form1->urnierplananzeigen1Click();
    EXPECT_EQ(doubles.windows->opened.back(), Form16);
    EXPECT_EQ(Form16->FilterGrid1->Font().Size, 10);
    EXPECT_EQ(storedInt(folder, 248), 10); // SchriftgroesseE2
    EXPECT_EQ(Form16->FilterGrid1->ColCount(), 7);
    EXPECT_EQ(Form16->FilterGrid1->Cells(0, 11), "        Gruppe 2");
    EXPECT_EQ(Form16->FilterGrid1->Cells(0, 12), "/");
    EXPECT_EQ(AnzahlSpiele, 16);
    Form16->Button4->click(); // "Ergebnis löschen" opens the plan again
    QApplication::processEvents();
    EXPECT_EQ(doubles.windows->opened.back(), Form16);
    EXPECT_TRUE(Form16->isVisible());

    Optionen.Spielart() = "Doppelsplittspiel";
    optionen_speichern();
    Form1->urnierplananzeigen1Click();
    TForm17* first = Form17;
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->Label3->text(), "16");
    EXPECT_EQ(first->Panel4->text(), "01 : 00");
    EXPECT_EQ(first->FilterGrid1->Cells(0, 1), "Spieler 1 / Spieler 2");
    EXPECT_EQ(first->FilterGrid1->Cells(0, 12), " / ");
    Form1->urnierplananzeigen1Click();
    EXPECT_NE(Form17, first);
}

// A stored table height of a million pixels, as a damaged or mistyped option leaves it:
// every plan opens at once, its standings table within the plan area and the window's frame
// as large as the screen's work area. The doubles spin edit holds at most 1000.
TEST_F(PlanOpening, AMillionPixelTableHeightOpensEveryPlanAtOnce)
{
    driver::prepareSingles(folder, names(8));
    start();
    for (const ViewOptions& c : ViewOptionsOf) {
        SCOPED_TRACE(c.mode);
        const int kept = QString(c.mode) == "Doppelspiel" ? 1000 : 1000000;
        (Optionen.*c.tableHeight)() = 1000000;
        QElapsedTimer clock;
        clock.start();
        PlanWindow* w = openMode(c.mode);
        EXPECT_LT(clock.elapsed(), 2000);
        EXPECT_EQ(w->frameGeometry(), platform::screen().workArea());
        EXPECT_EQ(w->FilterGrid1->height(), w->planArea->height() - w->RzPanel1->height());
        EXPECT_EQ(w->RxSpinEdit1->value(), kept);
        EXPECT_EQ(int((Optionen.*c.tableHeight)()), kept);
        w->hide();
    }
}

// A plan window whose inner area changes size, as when the window manager frames it or the
// organiser resizes it: the standings table takes its share of the new plan area (half, two
// thirds in the split windows) plus the stored table height and the arrow clicks made since,
// while a typed table height still waits for the next opening; the bottom buttons stand
// around half the new outer width and the sound button keeps its place beside the view
// controls.
TEST_F(PlanOpening, APlanWindowOfANewSizeIsLaidOutForIt)
{
    driver::prepareSingles(folder, names(4));
    start();
    const struct { const char* mode; OptionField height; bool split; } cases[] = {
        {"Einzelspiel", &TOptionen::HoeheTabelle1E1, false},
        {"Doppelspiel", &TOptionen::HoeheTabelle1D1, false},
        {"Splittspiel", &TOptionen::HoeheTabelle1E2, true},
        {"Doppelsplittspiel", &TOptionen::HoeheTabelle1D2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        (Optionen.*c.height)() = 7;
        PlanWindow* w = openMode(c.mode);
        w->RxSpinEdit1->stepUp();
        w->RxSpinEdit1->stepUp();
        w->RxSpinEdit1->setValue(50);
        const int besideViewControls = w->viewPanel->x() - w->soundButton->x();
        w->resize(w->width() - 200, w->height() - 101);
        QApplication::processEvents();
        const int area = w->planArea->height();
        EXPECT_EQ(area, w->height() - w->Panel1->height());
        EXPECT_EQ(w->FilterGrid1->height(), (c.split ? area * 2 / 3 : area / 2) + 7 + 2);
        EXPECT_EQ(w->FilterGrid2->geometry().bottom(), area - 1);
        const int h = w->frameGeometry().width() / 2;
        EXPECT_EQ(w->Button1->x(), h - 3 * w->Button1->width() - 20);
        EXPECT_EQ(w->Button4->x(), h - 5);
        EXPECT_EQ(w->viewPanel->x() - w->soundButton->x(), besideViewControls);
        w->hide();
    }
}

// The spin edits and spinners keep the ranges of their windows: the view spin edits have no
// limits but the doubles table height (at most 1000, where an arrow still moves the table),
// the first-column spinner runs from 0 to 500 and starts at 1, the match minutes from 1 to 100.
TEST_F(PlanOpening, EachSpinEditKeepsItsRange)
{
    driver::prepareSingles(folder, names(8));
    start();
    constexpr int Min = std::numeric_limits<int>::min(), Max = std::numeric_limits<int>::max();
    for (PlanWindow* w : std::initializer_list<PlanWindow*>{Form5, Form16, Form17}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->ensureBuilt();
        EXPECT_EQ(w->RzSpinner2->value(), 1);
    }
    for (const char* mode : Modes) {
        SCOPED_TRACE(mode);
        PlanWindow* w = openMode(mode);
        const bool doubles = w == Form5;
        EXPECT_EQ(std::pair(w->RxSpinEdit1->minimum(), w->RxSpinEdit1->maximum()),
                  std::pair(Min, doubles ? 1000 : Max));
        for (QSpinBox* edit : {static_cast<QSpinBox*>(w->RxSpinEdit2), static_cast<QSpinBox*>(w->RxSpinEdit3)})
            EXPECT_EQ(std::pair(edit->minimum(), edit->maximum()), std::pair(Min, Max));
        EXPECT_EQ(std::pair(w->RzSpinner2->minimum(), w->RzSpinner2->maximum()), std::pair(0, 500));
        EXPECT_EQ(std::pair(w->RzSpinner1->minimum(), w->RzSpinner1->maximum()), std::pair(1, 100));
        w->hide();
    }
    Optionen.HoeheTabelle1D1() = 0;
    TForm5* doubles = static_cast<TForm5*>(openMode("Doppelspiel"));
    const int before = doubles->FilterGrid1->height();
    doubles->RxSpinEdit1->setValue(1001); // a typed value moves the table at the next opening
    EXPECT_EQ(doubles->RxSpinEdit1->value(), 1000);
    doubles->RxSpinEdit1->stepUp();
    doubles->RxSpinEdit1->stepUp();
    EXPECT_EQ(doubles->RxSpinEdit1->value(), 1000);
    EXPECT_EQ(int(Optionen.HoeheTabelle1D1()), 1000);
    EXPECT_EQ(doubles->FilterGrid1->height(), before + 2);
}

// A first-column width near the integer's limit in the options file is read as the most the
// width spinner shows, 500, so no sum of the grids' widths passes the integer.
TEST_F(PlanOpening, AStoredFirstColumnWidthIsBoundedByItsSpinner)
{
    driver::prepareSingles(folder, names(8));
    start();
    for (const ViewOptions& c : ViewOptionsOf) {
        SCOPED_TRACE(c.mode);
        (Optionen.*c.firstColumn)() = std::numeric_limits<int>::max();
        PlanWindow* w = openMode(c.mode);
        for (TFilterGrid* grid : {w->FilterGrid1, w->FilterGrid2}) {
            EXPECT_EQ(grid->ColWidths(0), 500);
            EXPECT_GT(grid->CellRect(1, 0).left(), grid->CellRect(0, 0).left());
        }
        EXPECT_EQ(w->RzSpinner2->value(), 500);
        EXPECT_EQ(int((Optionen.*c.firstColumn)()), 500);
        w->hide();
    }
}

// The organiser's first-column width, 0 included, is the width of column 0 of both tables;
// the designed width stands in only for a fresh options file at the opening.
TEST_F(PlanOpening, TheFirstColumnTakesTheSpinnersValueAlsoZero)
{
    driver::prepareSingles(folder, names(8));
    start();
    const struct { const char* mode; OptionField width; int designed; } cases[] = {
        {"Doppelspiel", &TOptionen::Spalte1BreiteD1, 160},
        {"Splittspiel", &TOptionen::Spalte1BreiteE2, 120},
        {"Doppelsplittspiel", &TOptionen::Spalte1BreiteD2, 160},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        (Optionen.*c.width)() = 0;
        PlanWindow* w = openMode(c.mode);
        EXPECT_EQ(w->FilterGrid1->ColWidths(0), c.designed);
        for (int width : {0, 200, 0}) {
            w->RzSpinner2->setValue(width);
            EXPECT_EQ(w->FilterGrid1->ColWidths(0), width);
            EXPECT_EQ(w->FilterGrid2->ColWidths(0), width);
            EXPECT_EQ(int((Optionen.*c.width)()), width);
        }
        w->hide();
    }
}

// Every plan shows its total playing time in maroon, and under a dark style, where maroon
// would not read, in a lighter shade of it; the split plans' standings table is set in
// "Microsoft Sans Serif"; the bottom bar is 40 pixels high in the round robins and 41 in the
// split plans.
TEST_F(PlanOpening, EveryPlanKeepsItsDesignedLook)
{
    driver::prepareSingles(folder, names(8));
    start();
    const struct { const char* mode; int bar; const char* standingsFont; } cases[] = {
        {"Einzelspiel", 40, nullptr},
        {"Doppelspiel", 40, nullptr},
        {"Splittspiel", 41, "Microsoft Sans Serif"},
        {"Doppelsplittspiel", 41, "Microsoft Sans Serif"},
    };
    for (const char* style : {"Tablet Light", "Tablet Dark", "Tablet Light"}) {
        platform::applyStyle(style);
        QCoreApplication::processEvents(); // the style's colours reach the windows
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.mode) + " " + style);
            PlanWindow* w = openMode(c.mode);
            const QColor total = w->Label6->palette().color(QPalette::WindowText);
            if (QLatin1String(style) == QLatin1String("Tablet Light")) {
                EXPECT_EQ(total, QColor(128, 0, 0));
            } else {
                EXPECT_EQ(total.hue(), 0); // still a red
                EXPECT_GT(total.lightness(), QColor(128, 0, 0).lightness() + 60);
            }
            EXPECT_EQ(w->Panel1->height(), c.bar);
            if (c.standingsFont)
                EXPECT_EQ(w->FilterGrid1->Font().Name, c.standingsFont);
            w->hide();
        }
    }
}

// With the fonts the program puts in place of the Windows ones, the caption of every button
// of the bottom bar stands whole inside its button ("Ergebnis löschen" in the 90 pixels of
// the split windows, "Daten löschen" in the 80 of the singles window).
TEST_F(PlanOpening, EveryBottomButtonShowsItsWholeCaption)
{
    platform::substituteWindowsFonts();
    driver::prepareSingles(folder, names(8));
    start();
    constexpr int frameAndMargin = 6; // the button's frame and a pixel of air on each side
    for (const char* mode : {"Einzelspiel", "Doppelspiel", "Splittspiel", "Doppelsplittspiel"}) {
        SCOPED_TRACE(mode);
        PlanWindow* w = openMode(mode);
        for (QPushButton* b : {w->Button1, w->Button2, w->Button3, w->Button4, w->Button5, w->Button6})
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + frameAndMargin, b->width())
                << b->text().toStdString();
        w->hide();
    }
}

} // namespace
