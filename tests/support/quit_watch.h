#pragma once
// Counts the program's requests to end (QCoreApplication::quit), which take effect only in
// the running event loop: a test that runs the program there sees whether it would end.
#include <QCoreApplication>
#include <QEvent>

class QuitWatch : public QObject {
public:
    QuitWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~QuitWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    int quits = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Quit)
            ++quits;
        return false;
    }
};
