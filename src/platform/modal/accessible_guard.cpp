#include "platform/modal/accessible_guard.h"

#include "platform/modal/modality.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace platform {
namespace {

// Qt's own interface of a widget, passed through; what would change the widget happens only
// while it takes input.
class Guarded final : public QAccessibleInterface,
                      public QAccessibleValueInterface,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface,
                      public QAccessibleActionInterface {
public:
    explicit Guarded(QAccessibleInterface* own)
        : own(own), ownId(QAccessible::uniqueId(own)), widget(own->object())
    {
    }
    ~Guarded() override
    {
        // Qt's cache holds Qt's interface too, under its own number; it goes with this one,
        // unless the cache (ending with the program) has taken it first.
        if (QAccessible::accessibleInterface(ownId) == own)
            QAccessible::deleteAccessibleInterface(ownId);
    }

    bool isValid() const override { return own->isValid(); }
    // Asked for by Qt's cache also as it ends with the program, when Qt's own may be gone.
    QObject* object() const override { return widget; }
    QWindow* window() const override { return own->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return own->relations(match);
    }
    QAccessibleInterface* focusChild() const override
    {
        // Qt's own asks a widget that is its window's focus widget without the focus (the window
        // is not active) for its focus child again and again, until the stack runs out.
        const auto* w = qobject_cast<const QWidget*>(widget);
        if (w && w->focusWidget() == w && !w->hasFocus())
            return nullptr;
        return own->focusChild();
    }
    QAccessibleInterface* childAt(int x, int y) const override { return own->childAt(x, y); }
    QAccessibleInterface* parent() const override { return own->parent(); }
    QAccessibleInterface* child(int index) const override { return own->child(index); }
    int childCount() const override { return own->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return own->indexOfChild(child); }
    QString text(QAccessible::Text t) const override { return own->text(t); }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (takesInput())
            own->setText(t, text);
    }
    QRect rect() const override { return own->rect(); }
    QAccessible::Role role() const override { return own->role(); }
    QAccessible::State state() const override { return own->state(); }
    QColor foregroundColor() const override { return own->foregroundColor(); }
    QColor backgroundColor() const override { return own->backgroundColor(); }
    void virtual_hook(int id, void* data) override { own->virtual_hook(id, data); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        void* theirs = own->interface_cast(t);
        if (!theirs)
            return nullptr;
        switch (t) {
        case QAccessible::ValueInterface: return static_cast<QAccessibleValueInterface*>(this);
        case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface*>(this);
        case QAccessible::ActionInterface: return static_cast<QAccessibleActionInterface*>(this);
        default: return theirs;
        }
    }

    // Value
    QVariant currentValue() const override { return own->valueInterface()->currentValue(); }
    void setCurrentValue(const QVariant& value) override
    {
        if (takesInput())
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
        if (takesInput())
            ownText()->addSelection(start, end);
    }
    void removeSelection(int index) override
    {
        if (takesInput())
            ownText()->removeSelection(index);
    }
    void setSelection(int index, int start, int end) override
    {
        if (takesInput())
            ownText()->setSelection(index, start, end);
    }
    int cursorPosition() const override { return ownText()->cursorPosition(); }
    void setCursorPosition(int position) override
    {
        if (takesInput())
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
        if (takesInput())
            ownText()->scrollToSubstring(start, end);
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        return ownText()->attributes(offset, start, end);
    }

    // Editable text
    void deleteText(int start, int end) override
    {
        if (takesInput())
            own->editableTextInterface()->deleteText(start, end);
    }
    void insertText(int offset, const QString& text) override
    {
        if (takesInput())
            own->editableTextInterface()->insertText(offset, text);
    }
    void replaceText(int start, int end, const QString& text) override
    {
        if (takesInput())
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
        if (takesInput())
            own->actionInterface()->doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return own->actionInterface()->keyBindingsForAction(name);
    }

private:
    QAccessibleTextInterface* ownText() const { return own->textInterface(); }

    // As the user's input: an enabled widget in a window that takes presses.
    bool takesInput() const
    {
        const auto* w = qobject_cast<const QWidget*>(widget);
        return !w || (w->isEnabled() && !blocked(w));
    }

    QAccessibleInterface* own;
    QAccessible::Id ownId;
    QPointer<QObject> widget;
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
    return own ? new Guarded(own) : nullptr;
}

} // namespace

void guardAccessibleChanges()
{
    QAccessible::installFactory(guardedInterface);
}

} // namespace platform
