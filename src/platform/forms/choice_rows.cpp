#include "platform/forms/choice_rows.h"

#include <QAbstractButton>
#include <QButtonGroup>

#include <algorithm>

namespace platform {
namespace {

// The buttons of `member`'s row, in the order they were made: those of its exclusive group, or
// the checkable buttons beside it that exclude each other without a group. Empty for others.
QList<QAbstractButton*> rowOf(QAbstractButton* member)
{
    if (const QButtonGroup* group = member->group())
        return group->exclusive() ? group->buttons() : QList<QAbstractButton*>{};
    QWidget* parent = member->parentWidget();
    if (!member->autoExclusive() || !member->isCheckable() || !parent)
        return {};
    QList<QAbstractButton*> row;
    for (QAbstractButton* b : parent->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (b->autoExclusive() && b->isCheckable() && !b->group())
            row << b;
    return row;
}

// Enabled as far as the button itself goes: a panel around it that is disabled for a while
// disables every button alike and, as it does so button by button, must not move the stop.
bool enabledItself(const QAbstractButton* b)
{
    return b->isEnabledTo(b->parentWidget());
}

} // namespace

void keepRowReachable(QAbstractButton* member)
{
    const QList<QAbstractButton*> row = rowOf(member);
    const auto hasStop = [](const QAbstractButton* b) { return enabledItself(b) && (b->focusPolicy() & Qt::TabFocus); };
    if (row.size() < 2 || std::any_of(row.begin(), row.end(), hasStop))
        return;
    const auto checked = std::find_if(row.begin(), row.end(), [](const QAbstractButton* b) {
        return b->isChecked() && enabledItself(b);
    });
    const auto stop = checked != row.end() ? checked : std::find_if(row.begin(), row.end(), enabledItself);
    if (stop == row.end())
        return;
    for (QAbstractButton* b : row)
        b->setFocusPolicy(Qt::FocusPolicy(b == *stop ? b->focusPolicy() | Qt::TabFocus : b->focusPolicy() & ~Qt::TabFocus));
}

} // namespace platform
