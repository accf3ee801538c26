#include "box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <algorithm>

BoxAnswerer::BoxAnswerer(int answerAfterMs) : delay(answerAfterMs)
{
    connect(&poll, &QTimer::timeout, this, [this] { look(); });
    poll.start(5);
}

QStringList BoxAnswerer::texts() const
{
    QStringList list;
    for (const Box& b : boxes)
        list << b.text;
    return list;
}

void BoxAnswerer::look()
{
    if (QWidget* active = QApplication::activeWindow(); active && !qobject_cast<QMessageBox*>(active))
        lastActive = active;
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible())
            continue;
        ++open;
        if (std::find(seen.begin(), seen.end(), box) != seen.end())
            continue;
        seen.emplace_back(box);
        boxes.push_back({box->windowTitle(), box->text()});
        const QPointer<QWidget> over = box->parentWidget() ? box->parentWidget() : lastActive.data();
        QTimer::singleShot(delay, box, [box, over] {
            if (!box->buttons().isEmpty())
                box->buttons().first()->click();
            if (over && over->isVisible())
                over->activateWindow();
        });
    }
    mostAtOnce = std::max(mostAtOnce, open);
}

bool inRunningLoop(const std::function<void()>& scenario)
{
    QObject timeLimit;
    QTimer::singleShot(30000, &timeLimit, [] { QCoreApplication::exit(99); });
    QTimer::singleShot(0, &timeLimit, [&] {
        scenario();
        QCoreApplication::exit(0);
    });
    return QApplication::exec() == 0;
}
