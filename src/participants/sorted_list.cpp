#include "sorted_list.h"

#include "grid/collation.h"

void sortiertEinfuegen(QListWidget* list, const QString& text)
{
    int at = 0;
    while (at < list->count() && collation::compareText(list->item(at)->text(), text, false) <= 0)
        ++at;
    list->insertItem(at, text);
}

void sortiertOhneDoppelte(QListWidget* list, const QStringList& texte)
{
    for (const QString& text : texte) {
        bool schonDa = false;
        for (int i = 0; i < list->count() && !schonDa; ++i)
            schonDa = list->item(i)->text().compare(text, Qt::CaseInsensitive) == 0;
        if (!schonDa)
            sortiertEinfuegen(list, text);
    }
}
