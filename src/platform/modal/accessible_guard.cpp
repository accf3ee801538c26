#include "platform/modal/accessible_guard.h"

#include "platform/modal/modality.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// As the user's input: an enabled widget in a window that takes presses.
bool takesInput(const QObject* object)
{
    const auto* w = qobject_cast<const QWidget*>(object);
    return !w || (w->isEnabled() && !blocked(w));
}

// Qt's own interface of a widget, or of a part that a widget's interface makes itself (a tab of
// a tab bar, a cell or header of a list or table), passed through; what would change the widget
// happens only while it takes input. The parts are handed out wrapped too, judged by their
// widget, so that no change reaches them past this wrapper.
class Guarded final : public QAccessibleInterface,
                      public QAccessibleValueInterface,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface,
                      public QAccessibleActionInterface,
                      public QAccessibleTableInterface {
public:
    // `widget` is the widget of `own`, or for a part the widget it belongs to.
    Guarded(QAccessibleInterface* own, QObject* widget, bool part)
        : own(own), ownId(QAccessible::uniqueId(own)), widget(widget), part(part)
    {
    }
    ~Guarded() override
    {
        for (const Part& p : std::as_const(parts))
            if (QAccessible::accessibleInterface(p.mineId) == p.mine)
                QAccessible::deleteAccessibleInterface(p.mineId);
        // Qt's cache holds Qt's interface too, under its own number; it goes with this one,
        // unless the cache (ending with the program) has taken it first. A part belongs to the
        // interface that made it.
        if (!part && QAccessible::accessibleInterface(ownId) == own)
            QAccessible::deleteAccessibleInterface(ownId);
    }

    bool isValid() const override { return live() && own->isValid(); }
    // Asked for by Qt's cache also as it ends with the program, when Qt's own may be gone. A part
    // has no object of its own: the cache files it under none.
    QObject* object() const override { return part ? nullptr : widget.data(); }
    QWindow* window() const override { return live() ? own->window() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return live() ? own->relations(match) : QList<QPair<QAccessibleInterface*, QAccessible::Relation>>();
    }
    QAccessibleInterface* focusChild() const override
    {
        // Qt's own asks a widget that is its window's focus widget without the focus (the window
        // is not active) for its focus child again and again, until the stack runs out.
        const auto* w = part ? nullptr : qobject_cast<const QWidget*>(widget);
        if (!live() || (w && w->focusWidget() == w && !w->hasFocus()))
            return nullptr;
        return handedOut(own->focusChild());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        return live() ? handedOut(own->childAt(x, y)) : nullptr;
    }
    QAccessibleInterface* parent() const override { return live() ? own->parent() : nullptr; }
    QAccessibleInterface* child(int index) const override { return live() ? handedOut(own->child(index)) : nullptr; }
    int childCount() const override { return live() ? own->childCount() : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!live() || !child)
            return -1;
        // Qt's own knows its parts, not their wrappers.
        const auto* wrapped = dynamic_cast<const Guarded*>(child);
        if (!wrapped || !wrapped->part)
            return own->indexOfChild(child);
        if (!wrapped->live())
            return -1;
        if (const int index = own->indexOfChild(wrapped->own); index >= 0)
            return index;
        // Qt's tab bar finds a tab only when the tab's parent is its own interface, not this one.
        for (int i = 0; i < std::min(own->childCount(), 256); ++i)
            if (own->child(i) == wrapped->own)
                return i;
        return -1;
    }
    QString text(QAccessible::Text t) const override { return live() ? own->text(t) : QString(); }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (changes())
            own->setText(t, text);
    }
    QRect rect() const override { return live() ? own->rect() : QRect(); }
    QAccessible::Role role() const override { return live() ? own->role() : QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        if (live())
            return own->state();
        QAccessible::State gone;
        gone.invalid = true;
        return gone;
    }
    QColor foregroundColor() const override { return live() ? own->foregroundColor() : QColor(); }
    QColor backgroundColor() const override { return live() ? own->backgroundColor() : QColor(); }
    void virtual_hook(int id, void* data) override
    {
        if (live())
            own->virtual_hook(id, data);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        void* theirs = live() ? own->interface_cast(t) : nullptr;
        if (!theirs)
            return nullptr;
        switch (t) {
        case QAccessible::ValueInterface: return static_cast<QAccessibleValueInterface*>(this);
        case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface*>(this);
        case QAccessible::ActionInterface: return static_cast<QAccessibleActionInterface*>(this);
        case QAccessible::TableInterface: return static_cast<QAccessibleTableInterface*>(this);
        default: return theirs; // reading only: a cell's place, an image, a link
        }
    }

    // Value
    QVariant currentValue() const override { return own->valueInterface()->currentValue(); }
    void setCurrentValue(const QVariant& value) override
    {
        if (changes())
            own->valueInterface()->setCurrentValue(value);
    }
    QVariant maximumValue() const override { return own->valueInterface()->maximumValue(); }
    QVariant minimumValue() const override { return own->valueInterface()->minimumValue(); }
    QVariant minimumStepSize() const override { return own->valueInterface()->minimumStepSize(); }

    // Text
    void selection(int index, int* start, int* end) const override { ownText()->selection(index, start, end); }
    int selectionCount() const override { return ownText()->selectionCount(); }
    void addSelection(int start, int end) override
    {
        if (changes())
            ownText()->addSelection(start, end);
    }
    void removeSelection(int index) override
    {
        if (changes())
            ownText()->removeSelection(index);
    }
    void setSelection(int index, int start, int end) override
    {
        if (changes())
            ownText()->setSelection(index, start, end);
    }
    int cursorPosition() const override { return ownText()->cursorPosition(); }
    void setCursorPosition(int position) override
    {
        if (changes())
            ownText()->setCursorPosition(position);
    }
    QString text(int start, int end) const override { return ownText()->text(start, end); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return ownText()->textBeforeOffset(offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return ownText()->textAfterOffset(offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return ownText()->textAtOffset(offset, type, start, end);
    }
    int characterCount() const override { return ownText()->characterCount(); }
    QRect characterRect(int offset) const override { return ownText()->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return ownText()->offsetAtPoint(point); }
    void scrollToSubstring(int start, int end) override
    {
        if (changes())
            ownText()->scrollToSubstring(start, end);
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        return ownText()->attributes(offset, start, end);
    }

    // Editable text
    void deleteText(int start, int end) override
    {
        if (changes())
            own->editableTextInterface()->deleteText(start, end);
    }
    void insertText(int offset, const QString& text) override
    {
        if (changes())
            own->editableTextInterface()->insertText(offset, text);
    }
    void replaceText(int start, int end, const QString& text) override
    {
        if (changes())
            own->editableTextInterface()->replaceText(start, end, text);
    }

    // Actions
    QStringList actionNames() const override { return own->actionInterface()->actionNames(); }
    QString localizedActionName(const QString& name) const override
    {
        return own->actionInterface()->localizedActionName(name);
    }
    QString localizedActionDescription(const QString& name) const override
    {
        return own->actionInterface()->localizedActionDescription(name);
    }
    void doAction(const QString& name) override
    {
        if (changes())
            own->actionInterface()->doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return own->actionInterface()->keyBindingsForAction(name);
    }

    // Table: the rows, columns and cells of a list or table; a selection changes it.
    QAccessibleInterface* caption() const override { return handedOut(ownTable()->caption()); }
    QAccessibleInterface* summary() const override { return handedOut(ownTable()->summary()); }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        return handedOut(ownTable()->cellAt(row, column));
    }
    int selectedCellCount() const override { return ownTable()->selectedCellCount(); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells = ownTable()->selectedCells();
        for (QAccessibleInterface*& cell : cells)
            cell = handedOut(cell);
        return cells;
    }
    QString columnDescription(int column) const override { return ownTable()->columnDescription(column); }
    QString rowDescription(int row) const override { return ownTable()->rowDescription(row); }
    int selectedColumnCount() const override { return ownTable()->selectedColumnCount(); }
    int selectedRowCount() const override { return ownTable()->selectedRowCount(); }
    int columnCount() const override { return ownTable()->columnCount(); }
    int rowCount() const override { return ownTable()->rowCount(); }
    QList<int> selectedColumns() const override { return ownTable()->selectedColumns(); }
    QList<int> selectedRows() const override { return ownTable()->selectedRows(); }
    bool isColumnSelected(int column) const override { return ownTable()->isColumnSelected(column); }
    bool isRowSelected(int row) const override { return ownTable()->isRowSelected(row); }
    bool selectRow(int row) override { return changes() && ownTable()->selectRow(row); }
    bool selectColumn(int column) override { return changes() && ownTable()->selectColumn(column); }
    bool unselectRow(int row) override { return changes() && ownTable()->unselectRow(row); }
    bool unselectColumn(int column) override { return changes() && ownTable()->unselectColumn(column); }
    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        // Qt's own keeps its cells up to date with the model, deleting those that went.
        ownTable()->modelChange(event);
        dropPartsGone();
    }

private:
    struct Part {
        QAccessibleInterface* theirs;
        Guarded* mine;
        QAccessible::Id mineId;
    };

    // Qt's interface is still there: a part goes when the list or tab bar that made it drops it.
    bool live() const { return QAccessible::accessibleInterface(ownId) == own; }
    bool changes() const { return live() && takesInput(widget); }
    QAccessibleTextInterface* ownText() const { return own->textInterface(); }
    QAccessibleTableInterface* ownTable() const { return own->tableInterface(); }

    // What Qt's own hands out: a widget's interface comes from the factory, wrapped already; a
    // part Qt's own made itself is handed out wrapped, the same wrapper each time.
    QAccessibleInterface* handedOut(QAccessibleInterface* theirs) const
    {
        if (!theirs || theirs->object() || dynamic_cast<Guarded*>(theirs))
            return theirs;
        const QAccessible::Id theirId = QAccessible::uniqueId(theirs);
        const auto known = parts.constFind(theirId);
        if (known != parts.constEnd() && known->theirs == theirs
            && QAccessible::accessibleInterface(known->mineId) == known->mine)
            return known->mine;
        if (parts.size() >= partsBefore * 2)
            dropPartsGone();
        auto* mine = new Guarded(theirs, widget, true);
        parts.insert(theirId, {theirs, mine, QAccessible::registerAccessibleInterface(mine)});
        return mine;
    }

    // The wrappers of parts that Qt's own has deleted (a list's model was reset, its rows removed).
    void dropPartsGone() const
    {
        for (auto p = parts.begin(); p != parts.end();) {
            if (QAccessible::accessibleInterface(p.key()) == p->theirs) {
                ++p;
                continue;
            }
            if (QAccessible::accessibleInterface(p->mineId) == p->mine)
                QAccessible::deleteAccessibleInterface(p->mineId);
            p = parts.erase(p);
        }
        partsBefore = std::max<qsizetype>(64, parts.size());
    }

    QAccessibleInterface* own;
    QAccessible::Id ownId;
    QPointer<QObject> widget;
    bool part;
    mutable QHash<QAccessible::Id, Part> parts; // by the number of Qt's part
    mutable qsizetype partsBefore = 64;         // the count at which the parts gone are dropped
};

QObject* makingOwn = nullptr; // the widget whose interface Qt's own factories make now

QAccessibleInterface* guardedInterface(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType() || object == makingOwn)
        return nullptr;
    // Qt's own interface comes from asking Qt while this factory stands aside. Qt's cache files
    // it, and then the wrapper, under the widget and finds the one filed later (only a debug
    // build of Qt checks for a second entry).
    QObject* outer = std::exchange(makingOwn, object);
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(object);
    makingOwn = outer;
    return own ? new Guarded(own, object, false) : nullptr;
}

} // namespace

void guardAccessibleChanges()
{
    QAccessible::installFactory(guardedInterface);
}

} // namespace platform
