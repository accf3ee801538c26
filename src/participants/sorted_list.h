#pragma once
// List boxes that keep their entries in German alphabetical order, as a sorted list box
// does: every entry goes in through here, so a list is always in order.
#include <QListWidget>
#include <QStringList>

// After every entry that sorts before or equal to `text`.
void sortiertEinfuegen(QListWidget* list, const QString& text);
// Each text once: one the list already holds, compared without regard to case, is left out.
void sortiertOhneDoppelte(QListWidget* list, const QStringList& texte);
