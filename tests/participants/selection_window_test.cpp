// "Spieler auswählen" driven with the mouse: ticks, choices, "Speichern" per mode and
// grouping, and the reload of the saved selection.
#include "app/main_window.h"
#include "data/shared_data.h"
#include "participants/adressen.h"
#include "participants/auswahl.h"
#include "participants/dual_list.h"
#include "participants/gruppen_fenster.h"
#include "participants/spieler.h"
#include "participants_fixture.h"

#include <QToolButton>

using namespace participants_test;

namespace {

const std::pair<QByteArray, QByteArray> Buch[] = {
    {"Zander", "Anna"}, {"Berg", "Bernd"}, {"Yilmaz", "Cem"}, {"Abel", "Dora"}, {"Xaver", "Emil"},
    {"Christ", "Fritz"}, {"Wolf", "Gabi"}, {"Dorn", "Hugo"}, {"Vogel", "Ines"}, {"Ernst", "Jan"},
};

class Selection : public ProgramTest {
protected:
    void SetUp() override
    {
        QByteArray book;
        for (const auto& [name, vorname] : Buch)
            book += addressRecord(name, vorname);
        folder.write("Adressen.adr", book);
    }
    void open()
    {
        start();
        Form1->SpeedButton3->click();
        ASSERT_TRUE(Form2->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
    }
    TFilterGrid* grid() { return Form2->FilterGrid1; }
    void tick(int row) { clickCell(grid(), 0, row); }
    void speichern()
    {
        clickCell(grid(), 2, 1); // "Speichern" is enabled by a click into the grid
        ASSERT_TRUE(Form2->Button3->isEnabled());
        Form2->Button3->click();
        settle();
    }
    // Surname and first name of every record of "Zarpeln.zqt".
    QStringList players()
    {
        QStringList names;
        const QByteArray all = folder.read("Zarpeln.zqt");
        for (int at = 0; at + 153 <= all.size(); at += 153) {
            TSpieler s;
            std::memcpy(s.data(), all.constData() + at, 153);
            names << s.Nr().text() + " " + s.Vorname().text() + " " + s.Name().text();
        }
        return names;
    }
    QDialog* lastOpened() { return doubles.windows->opened.empty() ? nullptr : doubles.windows->opened.back().data(); }
    QByteArray storedOptions(int offset, int count) { return folder.read("Zarpeln.opt").mid(offset, count); }
};

TEST_F(Selection, TheGridListsTheBookNobodyTicked)
{
    open();
    EXPECT_EQ(grid()->RowCount(), 11);
    EXPECT_EQ(grid()->ColCount(), 4);
    const QStringList titles = {grid()->Cells(0, 0), grid()->Cells(1, 0), grid()->Cells(2, 0), grid()->Cells(3, 0)};
    EXPECT_EQ(titles, (QStringList{"Ausw.", "Nr.", "Name", "Vorname"}));
    EXPECT_EQ(grid()->Cells(1, 4), "4  ");
    EXPECT_EQ(grid()->Cells(2, 4), "Abel" + QString(26, ' '));
    EXPECT_EQ(grid()->Cells(3, 4), "Dora" + QString(11, ' '));
    EXPECT_EQ(grid()->Cells(1, 10), "10 ");
    for (int r = 1; r <= 10; ++r)
        EXPECT_TRUE(grid()->Cells(0, r).isEmpty());
    EXPECT_EQ(Form2->Label2->text(), "Aktive Spieler 0");
    EXPECT_FALSE(Form2->Button3->isEnabled());
    EXPECT_EQ(grid()->GetColInfo(1)->Typ, QLatin1Char('I'));
    EXPECT_EQ(grid()->GetColInfo(1)->DatAlign, 38);
}

TEST_F(Selection, AClickOnTheTickCellTogglesItAndNeverSelectsIt)
{
    open();
    const int col = grid()->Col(), row = grid()->Row();
    EXPECT_FALSE(grid()->Options.ColSizing);
    tick(3);
    EXPECT_TRUE(grid()->Options.ColSizing); // after a mouse press the columns can be resized
    EXPECT_EQ(grid()->Cells(0, 3), "   ");
    EXPECT_EQ(grid()->Col(), col);
    EXPECT_EQ(grid()->Row(), row);
    EXPECT_TRUE(Form2->Button3->isEnabled()); // ticking is a click into the grid: "Speichern" is ready
    tick(3);
    EXPECT_TRUE(grid()->Cells(0, 3).isEmpty());
    clickCell(grid(), 3, 5);
    EXPECT_TRUE(Form2->Button3->isEnabled());
    EXPECT_EQ(grid()->Row(), 5);
    tick(5); // also in the row that is current
    EXPECT_EQ(grid()->Cells(0, 5), "   ");
    EXPECT_NE(grid()->Col(), 0);
}

TEST_F(Selection, TheTickIsDrawnAsAPictureInTheMiddleOfItsCell)
{
    open();
    const QRect cell = grid()->CellRect(0, 2);
    const QImage leer = grid()->grab(cell).toImage();
    tick(2);
    const QImage angehakt = grid()->grab(cell).toImage();
    EXPECT_NE(leer, angehakt);
    auto gruen = [](const QImage& bild) {
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                if (c.green() > c.red() + 60 && c.green() > c.blue() + 60)
                    return QPoint(x, y);
            }
        return QPoint(-1, -1);
    };
    EXPECT_EQ(gruen(leer), QPoint(-1, -1));
    const QPoint haken = gruen(angehakt); // the green tick, inside the 16 x 16 picture in the middle
    const QRect bild(grid()->ColWidths(0) / 2 - 8, grid()->RowHeights(0) / 2 - 8, 16, 16);
    EXPECT_TRUE(bild.contains(haken)) << haken.x() << "," << haken.y();
    EXPECT_EQ(QColor(leer.pixelColor(bild.center())), QColor(Qt::white)); // the empty box
    tick(2);
    EXPECT_EQ(grid()->grab(cell).toImage(), leer);
}

TEST_F(Selection, TheChoicesShowTheLimitAndTheManualSplitFollowsTheMode)
{
    open();
    choose(Form2->RadioButton1);
    EXPECT_EQ(Form2->Label1->text(), "Sie können bis zu 20 Spieler auswählen.");
    EXPECT_EQ(Form2->windowTitle(), "Sie können bis zu 20 Spieler auswählen.");
    choose(Form2->RadioButton4);
    EXPECT_TRUE(Form2->RadioButton4->isChecked());
    choose(Form2->RadioButton2);
    EXPECT_EQ(Form2->Label1->text(), "Sie können bis zu 40 Spieler auswählen.");
    EXPECT_FALSE(Form2->RadioButton4->isEnabled());
    EXPECT_TRUE(Form2->RadioButton4->isChecked()); // checked though disabled: the manual split it is

    for (int r = 1; r <= 3; ++r)
        tick(r);
    speichern();
    EXPECT_EQ(lastOpened(), DualListDlg);
    EXPECT_EQ(Optionen.Spielart().text(), "Doppelsplittspiel");
    EXPECT_EQ(int(Optionen.Doppel()), 1);
    EXPECT_EQ(entries(DualListDlg->SrcList), (QStringList{"Anna Zander", "Bernd Berg", "Cem Yilmaz"}));
    EXPECT_TRUE(entries(DualListDlg->DstList).isEmpty());
}

TEST_F(Selection, TheManualSplitKeepsEveryTickedPlayerThatSharesAShownName)
{
    QByteArray book;
    for (const auto& [name, vorname] : {std::pair<QByteArray, QByteArray>{"Maier", "Anna"},
                                        {"Maier", "Bernd"}, {"MAIER", "Cem"}, {"Berg", "Dora"}})
        book += addressRecord(name, vorname);
    folder.write("Adressen.adr", book);
    open();
    Optionen.Namensanzeige() = 2; // surnames only
    optionen_speichern();
    choose(Form2->RadioButton1);
    choose(Form2->RadioButton4);
    for (int r = 1; r <= 4; ++r)
        tick(r);
    speichern();
    ASSERT_EQ(lastOpened(), DualListDlg);
    const QStringList a = entries(DualListDlg->SrcList);
    EXPECT_EQ(a.size(), 4) << a.join(", ").toStdString();
    EXPECT_EQ(a.count("Maier"), 2);
    EXPECT_EQ(a.count("MAIER"), 1);
    EXPECT_EQ(a.count("Berg"), 1);

    // All four reach the groups.
    DualListDlg->Button5->click();
    DualListDlg->Button1->click();
    settle();
    int filled = 0;
    for (int k = 11; k <= 20; ++k)
        filled += Gruppe.Namen(k).text().isEmpty() ? 0 : 1;
    EXPECT_EQ(filled, 4);
}

TEST_F(Selection, SpeichernStartsTheGroupStepOfEachModeAndGrouping)
{
    open();
    struct Fall {
        QRadioButton* modus;       // none: no mode chosen
        QRadioButton* gruppierung; // none: no group step
        const char* spielart;
        int doppel;
        QDialog* fenster;
        std::vector<std::pair<int, int>> belegt;
        int teilnehmer;
    };
    Form2->ensureBuilt(); // the cases name its buttons before it first opens
    const Fall faelle[] = {
        {Form2->RadioButton2, Form2->RadioButton5, "Doppelspiel", 1, Form7, {{1, 8}}, 4},
        {Form2->RadioButton1, Form2->RadioButton3, "Splittspiel", 0, Form15, {{1, 4}, {11, 14}}, 4},
        {Form2->RadioButton2, Form2->RadioButton3, "Doppelsplittspiel", 1, Form18, {{1, 4}, {21, 24}}, 2},
        {Form2->RadioButton1, Form2->RadioButton5, "Einzelspiel", 0, Form8, {{1, 8}}, 8},
        {nullptr, Form2->RadioButton4, "Einzelspiel", 0, nullptr, {{1, 8}}, 8}, // mode name stays
        {Form2->RadioButton1, Form2->RadioButton4, "Splittspiel", 0, DualListDlg, {{1, 8}}, 8},
        {Form2->RadioButton2, nullptr, "Splittspiel", 0, nullptr, {{1, 8}}, 8}, // mode name stays
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.spielart) + (f.modus ? "" : " without a mode"));
        Form1->Personenfestlegen1Click();
        const size_t vorher = doubles.windows->opened.size();
        for (int r = 1; r <= 8; ++r)
            tick(r);
        if (f.modus)
            choose(f.modus);
        if (f.gruppierung)
            choose(f.gruppierung);
        speichern();
        EXPECT_FALSE(Form2->isVisible());

        EXPECT_EQ(Optionen.Spielart().text(), f.spielart);
        EXPECT_EQ(int(Optionen.Doppel()), f.doppel);
        EXPECT_EQ(storedOptions(469, 1 + int(strlen(f.spielart))), QByteArray(1, char(strlen(f.spielart))) + f.spielart);
        EXPECT_EQ(storedOptions(4, 4), QByteArray(1, char(f.doppel)) + QByteArray(3, '\0'));
        EXPECT_EQ(storedOptions(1204, 4), QByteArray("\x08\0\0\0", 4)); // AnzahlSpieler
        EXPECT_EQ(players().size(), 8);
        EXPECT_EQ(int(Optionen.Teilnehmerzahl()), f.teilnehmer);
        EXPECT_TRUE(folder.exists("auswahl.dat"));
        if (f.fenster) {
            ASSERT_EQ(doubles.windows->opened.size(), vorher + 1);
            EXPECT_EQ(lastOpened(), f.fenster);
        } else {
            EXPECT_EQ(doubles.windows->opened.size(), vorher);
        }

        // The group file as saved: filled slots where the mode puts its names.
        const QByteArray grup = folder.read("Gruppe.grup");
        ASSERT_EQ(grup.size(), 2082);
        std::vector<bool> soll(41, false);
        for (auto [von, bis] : f.belegt)
            for (int k = von; k <= bis; ++k)
                soll[size_t(k)] = true;
        for (int k = 1; k <= 40; ++k)
            EXPECT_EQ(grup[42 + 51 * (k - 1)] != 0, soll[size_t(k)]) << "slot " << k;
        if (auto* fenster = dynamic_cast<TGruppenFenster*>(f.fenster))
            for (int k = 1; k <= fenster->Editanzahl(); ++k)
                EXPECT_EQ(fenster->Edit(k)->text(), Gruppe.Namen(k).text()) << k;
        if (f.fenster)
            f.fenster->hide();
    }
    EXPECT_EQ(GruppenManuell, 1); // set by the singles round robin and the manual split
}

TEST_F(Selection, TheSinglesRoundRobinTakesTheSelectionInGridOrder)
{
    open();
    for (int r : {2, 4, 7})
        tick(r);
    choose(Form2->RadioButton1);
    choose(Form2->RadioButton5);
    speichern();
    EXPECT_EQ(lastOpened(), Form8);
    EXPECT_EQ(Form8->Edit(1)->text(), "Bernd Berg");
    EXPECT_EQ(Form8->Edit(2)->text(), "Dora Abel");
    EXPECT_EQ(Form8->Edit(3)->text(), "Gabi Wolf");
    EXPECT_TRUE(Form8->Edit(4)->text().isEmpty());
    EXPECT_EQ(players(), (QStringList{"2 Bernd Berg", "4 Dora Abel", "7 Gabi Wolf"}));
    EXPECT_EQ(PlanGroesse, 3);
    EXPECT_TRUE(Form1->Panel5->isVisibleTo(Form1));
}

TEST_F(Selection, NothingTickedStillWritesTheFilesAndStartsTheGroupStep)
{
    folder.write("Gruppe.grup", QByteArray(2082, 'x'));
    open();
    choose(Form2->RadioButton1);
    choose(Form2->RadioButton5);
    speichern();
    EXPECT_TRUE(folder.exists("Zarpeln.zqt"));
    EXPECT_EQ(folder.read("Zarpeln.zqt").size(), 0);
    const QByteArray grup = folder.read("Gruppe.grup");
    for (int k = 1; k <= 40; ++k)
        EXPECT_EQ(grup[42 + 51 * (k - 1)], '\0') << k;
    EXPECT_EQ(int(Optionen.AnzahlSpieler()), 0);
    EXPECT_EQ(lastOpened(), Form8);
}

TEST_F(Selection, TheRecordsFollowTheSortedGrid)
{
    open();
    clickCell(grid(), 2, 0); // the title "Name": sorted by surname
    ASSERT_EQ(grid()->Cells(2, 1).trimmed(), "Abel");
    for (int r = 1; r <= 3; ++r)
        tick(r);
    choose(Form2->RadioButton1);
    speichern();
    EXPECT_EQ(players(), (QStringList{"4 Dora Abel", "2 Bernd Berg", "6 Fritz Christ"}));
    EXPECT_TRUE(doubles.windows->opened.size() == 1); // a mode without grouping opens nothing
}

TEST_F(Selection, TheSavedSelectionComesBackWithParticipantsAddedLater)
{
    open();
    tick(2);
    tick(9);
    choose(Form2->RadioButton1);
    speichern();
    QByteArray book = folder.read("Adressen.adr");
    book += addressRecord("Neu", "Eins") + addressRecord("Neu", "Zwei") + addressRecord("Neu", "Drei");
    folder.write("Adressen.adr", book);

    Form1->SpeedButton3->click();
    EXPECT_EQ(Form2->Label2->text(), "Aktive Spieler 2");
    ASSERT_EQ(grid()->RowCount(), 14);
    EXPECT_FALSE(Form2->Button3->isEnabled());
    Form2->Button1->click();
    EXPECT_TRUE(Form2->Button3->isEnabled());
    for (int r = 1; r <= 13; ++r)
        EXPECT_EQ(grid()->Cells(0, r) == "   ", r == 2 || r == 9) << r;
    EXPECT_EQ(grid()->Cells(2, 10).trimmed(), "Ernst");
    EXPECT_EQ(grid()->Cells(3, 11).trimmed(), "Eins");
    EXPECT_EQ(grid()->Cells(3, 13).trimmed(), "Drei");
}

TEST_F(Selection, WithoutAddressBookSpeichernWaitsForAClick)
{
    folder.write("Adressen.adr", {});
    QFile::remove(folder.file("Adressen.adr"));
    open();
    EXPECT_EQ(grid()->RowCount(), 2);
    EXPECT_FALSE(Form2->Button3->isEnabled());
    Form2->Button2->click();
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(Form1->Panel5->isVisibleTo(Form1));
    EXPECT_FALSE(folder.exists("Zarpeln.zqt"));
}

TEST_F(Selection, SpeichernAndBeendenSitAroundTheMiddle)
{
    start();
    Form2->ensureBuilt(); // as at its first opening
    expectButtonPlaces(Form2, {840, 901}, {
        {Form2->Button3, 75, {335, 365}}, // h - 75 - 10
        {Form2->Button2, 90, {415, 445}}, // h - 5
    });
}

} // namespace
