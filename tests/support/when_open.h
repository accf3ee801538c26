#pragma once
// Answering a modal window from inside its own event loop.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

// Once a modal window of type W is up, `answer` gets it, inside the window's own loop.
// A window that never comes up fails the test and closes whatever blocks instead.
template <typename W>
void whenOpen(std::function<void(W*)> answer)
{
    auto* poll = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* window = qobject_cast<W*>(modal);
        if (!window && ++*tries < 500)
            return;
        poll->deleteLater();
        if (window && window->isVisible()) {
            answer(window);
            return;
        }
        ADD_FAILURE() << "the dialog did not come up";
        if (modal)
            modal->close();
    });
    poll->start(10);
}
