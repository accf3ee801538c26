#include "box_answerer.h"

#include "waits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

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
        const QString press = pressing.isEmpty() ? QString() : pressing.takeFirst();
        QTimer::singleShot(delay, box, [box, over, press] {
            const QList<QAbstractButton*> buttons = box->buttons();
            const auto named = std::find_if(buttons.begin(), buttons.end(),
                                            [&](QAbstractButton* b) { return b->text() == press; });
            if (press == ReturnKey)
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : static_cast<QWidget*>(box), Qt::Key_Return);
            else if (named != buttons.end())
                (*named)->click();
            else if (!buttons.isEmpty())
                buttons.first()->click();
            if (over && over->isVisible())
                over->activateWindow();
        });
    }
    mostAtOnce = std::max(mostAtOnce, open);
}

bool inRunningLoop(const std::function<void()>& scenario)
{
    QObject timeLimit;
    QTimer::singleShot(waits::ScenarioLimit, &timeLimit, [] { QCoreApplication::exit(99); });
    QTimer::singleShot(0, &timeLimit, [&] {
        scenario();
        QCoreApplication::exit(0);
    });
    return QApplication::exec() == 0;
}
