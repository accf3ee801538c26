// The program as main() starts it, with the real desktop services and the sound player
// module beside it, driven by a script: "Turnierplan" for five players, then
//   - by default, the plan's sound button pressed three times;
//   - with "--dialog-lists", the plan's "Screenshot", while whose save dialog an assistive tool
//     reads every window of the program as a screen reader's review does (the dialog's lists
//     with their cells included), the dialog moves into a folder, the tool reads it again and
//     selects a file, and the dialog is cancelled;
// then the plan's "Beenden" and the main window's "Beenden".
// The process's exit status tells whether the program ended cleanly.
//   program_end_probe <program folder holding the probe, the sound module and "Wav-Dateien">
//                     [--dialog-lists]
#include "app/main_window.h"
#include "app/program.h"
#include "data/shared_data.h"
#include "plans/roundrobin/einzelplan.h"
#include "platform/application.h"
#include "platform/forms/fonts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>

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

// Ends the plan and the program as the organiser does.
void endPlanAndProgram()
{
    Form6->Button3->click(); // the plan's "Beenden" ends its modal display
    QTimer::singleShot(0, [] { Form1->SpeedButton11Click(); });
}

// Presses the plan's sound button `left` more times, a little apart, then ends.
void pressSoundThenEnd(int left)
{
    if (left > 0) {
        Form6->SpeedButton4->click();
        QTimer::singleShot(150, [left] { pressSoundThenEnd(left - 1); });
        return;
    }
    endPlanAndProgram();
}

// What a screen reader's review reads of `a` and everything under it: names, roles, states,
// places, the focus, and of lists and tables their rows, columns and cells.
void readAll(QAccessibleInterface* a, int depth = 0)
{
    if (!a || !a->isValid() || depth > 16)
        return;
    a->text(QAccessible::Name);
    a->text(QAccessible::Description);
    a->role();
    a->state();
    a->rect();
    a->focusChild();
    if (QAccessibleTableInterface* table = a->tableInterface()) {
        table->selectedCells();
        if (a->role() == QAccessible::Table)
            for (int row = 0; row < std::min(table->rowCount(), 30); ++row)
                for (int column = 0; column < std::min(table->columnCount(), 8); ++column)
                    readAll(table->cellAt(row, column), depth + 1);
    }
    if (QAccessibleTableCellInterface* cell = a->tableCellInterface()) {
        cell->rowIndex();
        cell->isSelected();
        cell->table();
    }
    for (int i = 0; i < std::min(a->childCount(), 300); ++i)
        readAll(a->child(i), depth + 1);
}

void readTheProgram()
{
    readAll(QAccessible::queryAccessibleInterface(qApp));
}

// Runs `then` from the event loop once `done` holds, or after 10 s.
void once(std::function<bool()> done, std::function<void()> then, int triesLeft = 400)
{
    if (done() || triesLeft == 0) {
        then();
        return;
    }
    QTimer::singleShot(25, [done = std::move(done), then = std::move(then), triesLeft]() mutable {
        once(std::move(done), std::move(then), triesLeft - 1);
    });
}

// The save dialog's lists read, a move into "Ordner", read again, a file selected by the tool,
// and the dialog cancelled.
void reviewSaveDialog(const QString& folder)
{
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
        QTimer::singleShot(25, [folder] { reviewSaveDialog(folder); });
        return;
    }
    const auto* model = dialog->findChild<QFileSystemModel*>();
    const auto listed = [dialog, model](const QString& path) {
        return [=] { return model && model->rowCount(model->index(path)) > 0 && dialog->directory() == QDir(path); };
    };
    const QString inner = folder + QStringLiteral("Ordner");
    once(listed(folder), [dialog, inner, listed] {
        readTheProgram();
        dialog->setDirectory(inner);
        once(listed(inner), [dialog] {
            readTheProgram();
            for (auto* view : dialog->findChildren<QAbstractItemView*>()) {
                QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
                QAccessibleInterface* cell = list && list->childCount() > 0 ? list->child(list->childCount() - 1) : nullptr;
                if (cell && cell->actionInterface())
                    cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            }
            readTheProgram();
            dialog->reject();
            QTimer::singleShot(0, endPlanAndProgram);
        });
    });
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
    const bool dialogLists = argc > 2 && QByteArray(argv[2]) == "--dialog-lists";
    prepare(folder);
    if (dialogLists) {
        QDir(folder).mkdir(QStringLiteral("Ordner"));
        for (const char* name : {"Ordner/Runde1.jpg", "Ordner/Runde2.jpg"})
            QFile(folder + QLatin1String(name)).open(QIODevice::WriteOnly);
    }
    daten_zuruecksetzen();
    programm_starten(folder);
    Form1->showMaximized();
    QTimer::singleShot(0, [dialogLists, folder] {
        // The plan's modal display runs until its "Beenden"; the presses come from within it.
        QTimer::singleShot(300, [dialogLists, folder] {
            if (!dialogLists) {
                pressSoundThenEnd(3);
                return;
            }
            QTimer::singleShot(0, [folder] { reviewSaveDialog(folder); });
            Form6->Button5->click(); // "Screenshot": its save dialog waits in its exec()
        });
        Form1->urnierplananzeigen1Click();
    });
    return app.exec();
}
