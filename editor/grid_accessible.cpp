#include "grid_accessible.h"

#include "grid_view.h"
#include "sentences.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include <cstdint>
#include <limits>

namespace {

using Kind = GridPart::Kind;
using editor::deckName;

// A row's name, or a "+", a count or a "-" of one cell: the part of that
// index in the view's numbering.
class GridPartAccessible : public QAccessibleInterface,
                           public QAccessibleActionInterface,
                           public QAccessibleValueInterface {
public:
    GridPartAccessible(GridView* view, int index) : view_(view), index_(index) {}

    int index() const { return index_; }

    bool isValid() const override { return view_ && index_ < view_->partCount(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override
    {
        return part().isButton() ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return QString();
        const GridPart part = this->part();
        // Asked for at every focus and change: a name of megabytes is cut.
        const QString card = view_->shownName(part.row);
        switch (part.kind) {
        case Kind::Name:
            if (kind == QAccessible::Name)
                return card;
            // Why a barred name is dimmed, as its tooltip says.
            if (kind == QAccessible::Description)
                return view_->nameToolTip(part.row);
            return QString();
        case Kind::Plus:
            return kind == QAccessible::Name
                       ? QStringLiteral("Add one %1 to %2").arg(card, deckName(part.deck))
                       : QString();
        case Kind::Minus:
            return kind == QAccessible::Name
                       ? QStringLiteral("Remove one %1 from %2").arg(card, deckName(part.deck))
                       : QString();
        case Kind::Count:
            if (kind == QAccessible::Name || kind == QAccessible::Value)
                return QString::number(count(part));
            if (kind == QAccessible::Description)
                return QStringLiteral("Copies of %1 in %2").arg(card, deckName(part.deck));
            return QString();
        }
        return QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect place = view_->partRect(part());
        return QRect(view_->mapToGlobal(place.topLeft()), place.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const GridPart part = this->part();
        if (!view_->isVisible() || !view_->isOnView(part)) {
            state.invisible = true;
            state.offscreen = true;
        }
        if (part.isButton()) {
            state.focusable = true;
            state.focused = view_->hasFocus() && view_->focusedButton() == part.button();
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && part().isButton())
            return static_cast<QAccessibleActionInterface*>(this);
        // A count is a value, so that its changes reach screen readers as
        // value changes.
        if (type == QAccessible::ValueInterface && part().kind == Kind::Count)
            return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        return part().isButton() ? QStringList{pressAction(), setFocusAction()} : QStringList();
    }

    void doAction(const QString& action) override
    {
        const GridPart part = this->part();
        if (!isValid() || !part.isButton())
            return;
        if (action == pressAction())
            view_->press(part.button());
        else if (action == setFocusAction())
            view_->focusButton(part.button());
    }

    QStringList keyBindingsForAction(const QString&) const override { return QStringList(); }

    // The count is changed only through the buttons.
    QVariant currentValue() const override
    {
        const GridPart part = this->part();
        return isValid() ? count(part) : 0;
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return std::numeric_limits<std::int32_t>::max(); }
    QVariant minimumValue() const override { return std::numeric_limits<std::int32_t>::min(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    // Invalid once the view is gone.
    GridPart part() const { return view_ ? view_->partAt(index_) : GridPart{}; }
    // A valid part's count, as the view reads it: a part is there only once
    // the view has its model.
    std::int32_t count(const GridPart& part) const { return view_->table()->count(part.row, part.deck); }

    QPointer<GridView> view_;
    const int index_;
};

// The view, whose children are the parts of its cells, row by row.
class GridAccessible : public QAccessibleWidget {
public:
    explicit GridAccessible(GridView* view) : QAccessibleWidget(view, QAccessible::Grouping) {}

    ~GridAccessible() override
    {
        for (QAccessible::Id id : std::as_const(parts_))
            if (QAccessible::accessibleInterface(id) != nullptr)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return view().partCount(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= view().partCount())
            return nullptr;
        if (const QAccessible::Id id = parts_.value(index))
            return QAccessible::accessibleInterface(id);
        auto* made = new GridPartAccessible(&view(), index);
        parts_.insert(index, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The parts alone have no object of their own and this view for
        // their parent.
        if (child == nullptr || child->object() != nullptr || child->parent() != this)
            return -1;
        return static_cast<const GridPartAccessible*>(child)->index();
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        return child(view().partIndex(view().partUnder(view().mapFromGlobal(QPoint(x, y)))));
    }

    QAccessibleInterface* focusChild() const override
    {
        if (!view().hasFocus())
            return nullptr;
        return child(view().partIndex(GridPart::of(view().focusedButton())));
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return QStringLiteral("Decks");
        return QAccessibleWidget::text(kind);
    }

private:
    GridView& view() const { return *static_cast<GridView*>(widget()); }

    mutable QHash<int, QAccessible::Id> parts_;
};

} // namespace

QAccessibleInterface* makeGridAccessible(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<GridView*>(object))
        return new GridAccessible(view);
    return nullptr;
}
