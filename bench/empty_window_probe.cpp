// The yardstick of the start-up benchmark: an empty Qt main window, shown maximised and
// ended the same way as the program's start-up probe. Without a window manager (as under
// Xvfb) "maximised" alone leaves the window at its default size, so it is given the
// screen's work area first, as the program's main window is; with the argument
// "default-size" it is not.
#include "first_paint.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    probe::quitWhenPainted(&window);
    if (QCoreApplication::arguments().value(1) != QLatin1String("default-size"))
        window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return app.exec();
}
