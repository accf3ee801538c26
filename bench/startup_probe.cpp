// Starts the program as main() does, in the given program folder, and quits as soon as
// the main window has been shown: the process's run time is the start-up time.
#include "app/main_window.h"
#include "app/program.h"
#include "platform/application.h"
#include "platform/fonts.h"

#include <QTimer>

int main(int argc, char** argv)
{
    TurnierApplication app(argc, argv);
    platform::substituteWindowsFonts();
    programm_starten(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath());
    Form1->showMaximized();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
