#pragma once
// Answers the real message boxes as the organiser does: each box that opens is read and,
// a moment later, its first button (or the one named in `pressing`, or Return) pressed. The boxes keep their own modal loops and take
// the focus from the window they open over; once a box is answered, that window is
// active again, as a window manager makes it.
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

class QMessageBox;

class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(int answerAfterMs = 40);

    struct Box {
        QString title, text;
    };
    std::vector<Box> boxes;
    // The buttons to press, by their text, one for each box in the order the boxes open;
    // a box beyond them gets its first button pressed. `ReturnKey` presses Return in the box,
    // on the control that has its focus.
    QStringList pressing;
    static inline const QString ReturnKey = QStringLiteral("<Return>");
    // The most boxes that were open at one moment.
    int mostAtOnce = 0;

    QStringList texts() const;

private:
    void look();

    int delay;
    QTimer poll;
    std::vector<QPointer<QMessageBox>> seen;
    QPointer<QWidget> lastActive; // the last window other than a box that was active
};

// Runs `scenario` inside the application's event loop, where the program's handlers run
// and the boxes' own loops nest; false when it did not come to its end in time.
bool inRunningLoop(const std::function<void()>& scenario);
