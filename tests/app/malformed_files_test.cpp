// Small hostile files: each gives its message or a bounded result, and quickly.
#include "app/losziehung.h"
#include "app/main_window.h"
#include "app_fixture.h"
#include "grid/gridcore.h"
#include "participants/spieler.h"
#include "plans/common/saved_names.h"
#include "plans/roundrobin/doppelplan.h"
#include "plans/roundrobin/einzel_ranking.h"
#include "plans/roundrobin/einzelplan.h"
#include "plans/split/splitplan.h"
#include "platform/errors.h"

#include <QElapsedTimer>
#include <QToolButton>

namespace {

class MalformedFiles : public ProgramTest {
public:
    // The messages shown, then whether a plan window is on the screen.
    QString openPlan(const char* spielart, int teilnehmerzahl)
    {
        folder.write("Zarpel_Turnier-Hilfe.chm", "x");
        DatenVerzeichnis = folder.path();
        Optionen.setDefaults();
        Optionen.Spielart() = spielart;
        Optionen.Teilnehmerzahl() = teilnehmerzahl;
        optionen_speichern();
        start();
        Form1->SpeedButton2->click(); // "Turnierplan"
        bool shown = false;
        for (QWidget* plan : {static_cast<QWidget*>(Form5), static_cast<QWidget*>(Form6),
                              static_cast<QWidget*>(Form16), static_cast<QWidget*>(Form17)})
            shown = shown || (plan && plan->isVisible());
        return messages() + (shown ? " | Plan" : " | kein Plan");
    }
    QString messages() const { return doubles.messages->texts().join(" / "); }
    // What `run` returned, empty when it threw (a case's own, not the previous one's).
    QString caught(const std::function<QString()>& run)
    {
        QString result;
        platform::guardHandler([&] { result = run(); });
        return messages() + " | " + result;
    }
    using ProgramTest::folder;
};

// The grid file of three columns whose settings give each a width near the integer's limit.
QByteArray hugeWidths()
{
    QByteArray file = "1\n3\n2\n\n\nA\nB\nC\n1\n2\n3\n3\n";
    for (int c = 0; c < 3; ++c)
        file += "T\xAB" "36\xAB\xAB-16777201\xAB" "2147483000\n";
    return file + "0\n0\n0\n0\n";
}

QByteArray player(const QString& name, const QString& vorname)
{
    TSpieler s;
    s.Nr() = "1";
    s.Name() = name;
    s.Vorname() = vorname;
    return QByteArray(s.data(), TSpieler::size);
}

TEST_F(MalformedFiles, EachGivesItsMessageOrABoundedResultAtOnce)
{
    const struct {
        const char* what;
        std::function<QString(MalformedFiles&)> run;
        QString expected;
    } cases[] = {
        {"a split game of 200000 per group", [](MalformedFiles& t) { return t.openPlan("Splittspiel", 200000); },
         "'200000' ist kein gültiger Integerwert. | kein Plan"},
        {"a split game of 11 per group", [](MalformedFiles& t) { return t.openPlan("Splittspiel", 11); },
         "'11' ist kein gültiger Integerwert. | kein Plan"},
        {"split doubles of 11 teams per group", [](MalformedFiles& t) { return t.openPlan("Doppelsplittspiel", 11); },
         "'11' ist kein gültiger Integerwert. | kein Plan"},
        {"a singles round robin of 21", [](MalformedFiles& t) { return t.openPlan("Einzelspiel", 21); },
         "'21' ist kein gültiger Integerwert. | kein Plan"},
        {"doubles of -3 teams", [](MalformedFiles& t) { return t.openPlan("Doppelspiel", -3); },
         "'-3' ist kein gültiger Integerwert. | kein Plan"},
        {"a split game of 10 per group opens", [](MalformedFiles& t) { return t.openPlan("Splittspiel", 10); },
         " | Plan"},
        {"a saved game named for 21 entrants",
         [](MalformedFiles& t) {
             return t.caught([] { return QString::number(savednames::countFromStandings("E1_Tab1Gr21_03_05_2024.Tab")); });
         },
         "'21' ist kein gültiger Integerwert. | "},
        {"widths near the integer limit",
         [](MalformedFiles& t) {
             t.folder.write("breit.Tab", hugeWidths());
             FilterGridCore grid;
             grid.SetFileName(t.folder.file("breit.Tab"));
             grid.LoadFromFile(true, false, -1, 0);
             return QString::number(grid.ColSetMaxWidths(true, false, true));
         },
         "2147483647"},
        {"match scores whose total passes the integer",
         [](MalformedFiles& t) {
             FilterGridCore standings;
             standings.setRowCount(4);
             standings.setColCount(5);
             standings.setCells(1, 1, "2147483647");
             standings.setCells(2, 1, "2147483647");
             standings.setCells(1, 2, "4");
             return t.caught([&] {
                 rankSingles(standings, 3, {1, 2, 3});
                 return QString();
             }) + "|" + standings.Cells(3, 1) + "|" + standings.Cells(3, 2);
         },
         "'4294967294' ist kein gültiger Integerwert. | ||"},
        {"a settings text naming a million columns",
         [](MalformedFiles&) {
             FilterGridCore grid;
             grid.SetColFeatures(QString::fromUtf8("1000000¯A¯"));
             grid.SetColFeatures(QString::fromUtf8("1001¯A¯"));
             return QString::number(grid.ColCount());
         },
         "5"},
        {"a settings text naming 1000 columns is taken",
         [](MalformedFiles&) {
             FilterGridCore grid;
             grid.SetColFeatures(QString::fromUtf8("1000¯A¯"));
             return QString::number(grid.ColCount()) + " " + grid.Cells(0, 0);
         },
         "1000 A"},
        {"a selected player with line breaks in the name",
         [](MalformedFiles& t) {
             DatenVerzeichnis = t.folder.path();
             t.folder.write("Zarpeln.zqt", player("Anna\r\nMaria", "Eva") + player("Berg", "Udo\nOtto"));
             losziehung::listeSchreiben();
             return losziehung::listeLesen().value_or(QStringList{"keine Liste"}).join("|");
         },
         "Eva Anna  Maria|Udo Otto Berg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        doubles.messages->shown.clear();
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(c.run(*this), c.expected);
        EXPECT_LT(clock.elapsed(), 2000);
    }
}

} // namespace
