#pragma once
// Answering a modal window from inside its own event loop.
#include "waits.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// Once a modal window of type W is up, `answer` gets it, inside the window's own loop.
// A window that never comes up fails the test and closes whatever blocks instead.
template <typename W>
void whenOpen(std::function<void(W*)> answer)
{
    auto* poll = new QTimer(qApp);
    const QDeadlineTimer deadline(waits::Deadline);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, deadline, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* window = qobject_cast<W*>(modal);
        if (!window && !deadline.hasExpired())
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
