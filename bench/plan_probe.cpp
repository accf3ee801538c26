// Plays a five-player singles round robin through the real windows in the given program
// folder and saves a picture of the plan window; with a third argument the game is saved
// and opened as a result list, whose picture goes there. The pictures in docs/ come from here.
//   plan_probe <empty folder> <picture.png> [<result list.png>]
#include "app/main_window.h"
#include "app/program.h"
#include "data/shared_data.h"
#include "grid/filtergrid.h"
#include "plans/roundrobin/einzelplan.h"
#include "results/dateiwahl.h"
#include "results/ergebnisse.h"
#include "platform/application.h"
#include "platform/forms/fonts.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

void prepare(const QString& folder)
{
    DatenVerzeichnis = folder;
    QFile help(folder + QStringLiteral("Zarpel_Turnier-Hilfe.chm"));
    help.open(QIODevice::WriteOnly);
    Optionen.setDefaults();
    Optionen.Spielart() = QStringLiteral("Einzelspiel");
    Optionen.Teilnehmerzahl() = 5;
    Optionen.Turniertitel() = QStringLiteral("Vereinsmeisterschaft 2025");
    Optionen.FarbeGruppe1() = 0xC0FFFF;
    Optionen.FarbeGruppe2() = 0xC0FFC0;
    Optionen.Sperrfarbe() = 0xD0D0D0;
    Optionen.Hintergrundfarbe() = 0xFFFFFF;
    Optionen.SchriftgroesseE1() = 11;
    Optionen.PlanSchriftgroesse() = 11;
    Optionen.ZeilenhoeheE1() = 26;
    Optionen.SchriftgroesseErgebnis1() = 10;
    Optionen.ZeilenhoeheErgebnis1() = 24;
    optionen_speichern();
    const char* players[] = {"Anna Berg", "Bernd Kraus", "Clara Vogt", "Dirk Lange", "Eva Schulz"};
    for (int k = 1; k <= 5; ++k)
        Gruppe.Namen(k) = QString::fromUtf8(players[k - 1]);
    gruppe_speichern();
}

void type(TFilterGrid* grid, int c, int r, const char* text)
{
    grid->setFocus();
    grid->SelectCellsEditing(c, r);
    QLineEdit* editor = nullptr;
    for (const char* p = text; *p; ++p) {
        QTest::keyClick(editor ? static_cast<QWidget*>(editor) : grid, *p);
        if (!editor)
            editor = grid->findChild<QLineEdit*>();
    }
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    TurnierApplication app(argc, argv);
    platform::substituteWindowsFonts();
    QString folder = QString::fromLocal8Bit(argv[1]);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString picture = QString::fromLocal8Bit(argv[2]);
    const QString listPicture = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    prepare(folder);
    daten_zuruecksetzen();
    programm_starten(folder);
    Form1->showMaximized();
    QTimer::singleShot(200, [picture, listPicture] {
        const struct { int c, r; const char* typed; } matches[] = {
            {1, 2, "5:3"}, {1, 3, "2:6"}, {1, 4, "4:4"}, {1, 5, "7:1"}, {2, 3, "3:5"},
            {2, 4, "6:2"}, {2, 5, "0:4"}, {3, 4, "5:5"}, {3, 5, "2:3"}, {4, 5, "6:0"},
        };
        for (const auto& m : matches)
            type(Form6->FilterGrid2, m.c, m.r, m.typed);
        Form6->FilterGrid1->setFocus();
        QTest::qWait(300);
        Form6->grab().save(picture);
        if (!listPicture.isEmpty())
            Form6->Button1->click(); // "Speichern"
        Form6->Button3->click();
        QTimer::singleShot(0, [listPicture] {
            if (!listPicture.isEmpty()) {
                Form1->Ergebnisseansehen1Click();
                Form12->FileListBox1->setCurrentRow(0);
                Form12->Button1->click(); // "Auswahl"
                Form11->resize(720, 330);
                Form11->FilterGrid1->ColSetMaxWidths(false, false, true);
                QTest::qWait(300);
                Form11->grab().save(listPicture);
                Form11->Button1->click();
            }
            Form1->close();
        });
    });
    QTimer::singleShot(0, [] { Form1->urnierplananzeigen1Click(); });
    return app.exec();
}
