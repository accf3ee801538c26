#include "platform/forms/list_box.h"

#include <QKeyEvent>

TListBox::TListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, &TListBox::chosen);
}

void TListBox::keyPressEvent(QKeyEvent* event)
{
    const QListWidgetItem* current = currentItem();
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    QListWidget::keyPressEvent(event);
    // Reported once the list has taken the key, so the handler sees the entry it moved to.
    if (currentItem() != current || selectionModel()->selectedIndexes() != selected)
        emit chosen();
}
