#include "main_window.h"
#include "platform/desktop/after_first_paint.h"
#include "platform/application.h"
#include "platform/forms/fonts.h"
#include "platform/help/page_check.h"
#include "platform/memory_arenas.h"
#include "platform/pool_threads.h"
#include "platform/services.h"
#include "program.h"

int main(int argc, char** argv)
{
    platform::boundMemoryArenas();
    if (const int checked = platform::helpfile::runPageCheckerIfAsked(argc, argv); checked >= 0)
        return checked;
    TurnierApplication app(argc, argv);
    platform::substituteWindowsFonts();
    programm_starten(QCoreApplication::applicationDirPath());
    platform::deferUntilPainted(Form1);
    platform::afterFirstPaint([] { platform::startPoolThreadsAhead(); });
    platform::afterFirstPaint([] { platform::help().getReady(); });
    Form1->showMaximized();
    return app.exec();
}
