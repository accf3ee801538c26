#include "main_window.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "program.h"

int main(int argc, char** argv)
{
    TurnierApplication app(argc, argv);
    platform::substituteWindowsFonts();
    programm_starten(QCoreApplication::applicationDirPath());
    Form1->showMaximized();
    return app.exec();
}
