// The yardstick of the start-up benchmark: an empty Qt main window, shown maximised and
// ended the same way as the program's start-up probe.
#include "first_paint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    probe::quitWhenPainted(&window);
    window.showMaximized();
    return app.exec();
}
