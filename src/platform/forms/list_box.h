#pragma once
// A list whose entries are chosen by mouse or by keys alike: `chosen` follows a click on an
// entry and every key that moves the current entry or changes the selection, as a list's
// click handler runs in the toolkit the windows were designed with. Code that sets the
// current entry or the selection itself reports nothing.
#include <QListWidget>

class TListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent = nullptr);

signals:
    void chosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
