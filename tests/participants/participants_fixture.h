#pragma once
// Driving the participants' windows as a user does: edits found by their labels, list
// entries and grid cells clicked with the mouse, queued window changes let run.
#include "app/app_fixture.h"
#include "grid/filtergrid.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace participants_test {

// The edit a label of `window` names.
inline QLineEdit* editByLabel(QWidget* window, const QString& label)
{
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->text() == label)
            return qobject_cast<QLineEdit*>(l->buddy());
    return nullptr;
}

// Types the text key by key; umlauts and other non-ASCII letters too.
inline void type(QLineEdit* edit, const QString& text)
{
    edit->clear();
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

inline QStringList entries(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

inline void clickEntry(QListWidget* list, const QString& text)
{
    QListWidgetItem* item = list->findItems(text, Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr) << text.toStdString();
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// A click on the grid cell, on whichever piece of the grid shows it.
inline void clickCell(TFilterGrid* grid, int col, int row)
{
    const QPoint p = grid->CellRect(col, row).center();
    QWidget* target = grid->childAt(p);
    if (!target)
        target = grid;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid, p));
}

// A click on the radio button's circle, where a user picks it.
inline void choose(QRadioButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Runs what a window queued for after its own modal loop.
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// "Adressen.adr" with the given surnames and first names, written byte by byte.
inline QByteArray addressRecord(const QByteArray& name, const QByteArray& vorname)
{
    QByteArray r(960, '\0');
    r[0] = char(vorname.size());
    r.replace(1, vorname.size(), vorname);
    r[61] = char(name.size());
    r.replace(62, name.size(), name);
    return r;
}

// A bottom button with a width of its own, so that its place shows whose width it was
// built from, and its left edge in the window at each of two window widths.
struct ButtonPlace {
    QPushButton* button;
    int breite;
    int x[2];
};

// Sizes the buttons, shows the window at each width and checks every left edge.
inline void expectButtonPlaces(QWidget* window, const int (&widths)[2], std::initializer_list<ButtonPlace> places)
{
    for (const ButtonPlace& p : places)
        p.button->setFixedWidth(p.breite);
    for (int i : {0, 1}) {
        window->resize(widths[i], window->height());
        window->show();
        ASSERT_EQ(window->width(), widths[i]);
        for (const ButtonPlace& p : places)
            EXPECT_EQ(p.button->mapTo(window, QPoint(0, 0)).x(), p.x[i])
                << p.button->objectName().toStdString() << " at width " << widths[i];
        window->hide();
    }
}

} // namespace participants_test
