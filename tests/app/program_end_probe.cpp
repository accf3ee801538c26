// The program as main() starts it, with the real desktop services and the sound player
// module beside it, driven by a script: "Turnierplan" for five players, the plan's sound
// button pressed three times, the plan's "Beenden", then the main window's "Beenden".
// The process's exit status tells whether the program ended cleanly.
//   program_end_probe <program folder holding the probe, the sound module and "Wav-Dateien">
#include "app/main_window.h"
#include "app/program.h"
#include "data/shared_data.h"
#include "plans/roundrobin/einzelplan.h"
#include "platform/application.h"
#include "platform/forms/fonts.h"

#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

void prepare(const QString& folder)
{
    DatenVerzeichnis = folder;
    Optionen.setDefaults();
    Optionen.Spielart() = QStringLiteral("Einzelspiel");
    Optionen.Teilnehmerzahl() = 5;
    Optionen.StartWav() = QStringLiteral("Anpfiff.wav");
    Optionen.AutoSicherung() = 0;
    optionen_speichern();
    const char* players[] = {"Anna Berg", "Bernd Kraus", "Clara Vogt", "Dirk Lange", "Eva Schulz"};
    for (int k = 1; k <= 5; ++k)
        Gruppe.Namen(k) = QString::fromUtf8(players[k - 1]);
    gruppe_speichern();
}

// Presses the plan's sound button `left` more times, a little apart, then ends the plan
// and the program as the organiser does.
void pressSoundThenEnd(int left)
{
    if (left > 0) {
        Form6->SpeedButton4->click();
        QTimer::singleShot(150, [left] { pressSoundThenEnd(left - 1); });
        return;
    }
    Form6->Button3->click(); // the plan's "Beenden" ends its modal display
    QTimer::singleShot(0, [] { Form1->SpeedButton11Click(); });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    TurnierApplication app(argc, argv);
    platform::substituteWindowsFonts();
    QString folder = QString::fromLocal8Bit(argv[1]);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    prepare(folder);
    daten_zuruecksetzen();
    programm_starten(folder);
    Form1->showMaximized();
    QTimer::singleShot(0, [] {
        // The plan's modal display runs until its "Beenden"; the presses come from within it.
        QTimer::singleShot(300, [] { pressSoundThenEnd(3); });
        Form1->urnierplananzeigen1Click();
    });
    return app.exec();
}
