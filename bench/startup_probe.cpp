// Starts the program as main() does, in the given program folder, and quits as soon as
// the main window has been painted: the process's run time is the start-up time.
#include "app/main_window.h"
#include "app/program.h"
#include "first_paint.h"
#include "platform/desktop/after_first_paint.h"
#include "platform/application.h"
#include "platform/forms/fonts.h"
#include "platform/memory_arenas.h"
#include "platform/pool_threads.h"
#include "platform/services.h"

int main(int argc, char** argv)
{
    platform::boundMemoryArenas();
    TurnierApplication app(argc, argv);
    platform::substituteWindowsFonts();
    programm_starten(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath());
    probe::quitWhenPainted(Form1);
    platform::deferUntilPainted(Form1);
    platform::afterFirstPaint([] { platform::startPoolThreadsAhead(); });
    platform::afterFirstPaint([] { platform::help().getReady(); });
    Form1->showMaximized();
    return app.exec();
}
