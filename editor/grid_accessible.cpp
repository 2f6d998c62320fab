#include "grid_accessible.h"

#include "grid_view.h"
#include "shown_text.h"
#include "status_text.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include <limits>

namespace {

// A row's parts: its name, then each cell's "+", count and "-".
enum class Part { Plus, Count, Minus, Name };
constexpr int PartsPerCell = 3;
constexpr int PartsPerRow = 1 + PartsPerCell * grid::DeckCount;
constexpr int PartKinds = 4;

// Rows with a card before this one: the row's place among the children.
int rowRank(const GridView& view, int row)
{
    if (!view.hasRow(row))
        return -1;
    int rank = 0;
    for (int before = 1; before < row; ++before)
        rank += view.hasRow(before) ? 1 : 0;
    return rank;
}

int rowOfRank(const GridView& view, int rank)
{
    for (int row = 1; row <= grid::RowCount; ++row)
        if (view.hasRow(row) && rank-- == 0)
            return row;
    return 0;
}

int indexOfPart(const GridView& view, int row, int deck, Part part)
{
    const int rank = rowRank(view, row);
    if (rank >= 0 && part == Part::Name)
        return rank * PartsPerRow;
    if (rank < 0 || deck < 1 || deck > grid::DeckCount)
        return -1;
    return rank * PartsPerRow + 1 + (deck - 1) * PartsPerCell + int(part);
}

QString deckName(int deck)
{
    return QString::fromStdString(deck::deckName(deck));
}

// A row's name, or a "+", a count or a "-" of one cell.
class GridPartAccessible : public QAccessibleInterface,
                           public QAccessibleActionInterface,
                           public QAccessibleValueInterface {
public:
    GridPartAccessible(GridView* view, int row, int deck, Part part)
        : view_(view), row_(row), deck_(deck), part_(part)
    {
    }

    bool isValid() const override { return view_ && view_->hasRow(row_); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override
    {
        return isButton() ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return QString();
        // Asked for at every focus and change: a name of megabytes is cut.
        const QString card = editor::cutText(view_->name(row_), editor::MaxShownName);
        const QString count = QString::number(view_->count(row_, deck_));
        switch (part_) {
        case Part::Name:
            if (kind == QAccessible::Name)
                return card;
            // Why a barred name is dimmed, as its tooltip says.
            if (kind == QAccessible::Description)
                return view_->nameToolTip(row_);
            return QString();
        case Part::Plus:
            return kind == QAccessible::Name ? QStringLiteral("Add one %1 to %2").arg(card, deckName(deck_))
                                             : QString();
        case Part::Minus:
            return kind == QAccessible::Name
                       ? QStringLiteral("Remove one %1 from %2").arg(card, deckName(deck_))
                       : QString();
        case Part::Count:
            if (kind == QAccessible::Name || kind == QAccessible::Value)
                return count;
            if (kind == QAccessible::Description)
                return QStringLiteral("Copies of %1 in %2").arg(card, deckName(deck_));
            return QString();
        }
        return QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect place = localRect();
        return QRect(view_->mapToGlobal(place.topLeft()), place.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        if (!view_->isVisible() || !view_->isOnView(localRect(), part_ == Part::Name)) {
            state.invisible = true;
            state.offscreen = true;
        }
        if (isButton()) {
            state.focusable = true;
            state.focused = view_->hasFocus() && view_->focusedButton() == button();
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && isButton())
            return static_cast<QAccessibleActionInterface*>(this);
        // A count is a value, so that its changes reach screen readers as
        // value changes.
        if (type == QAccessible::ValueInterface && part_ == Part::Count)
            return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        return isButton() ? QStringList{pressAction(), setFocusAction()} : QStringList();
    }

    void doAction(const QString& action) override
    {
        if (!isValid() || !isButton())
            return;
        if (action == pressAction())
            view_->press(button());
        else if (action == setFocusAction())
            view_->focusButton(button());
    }

    QStringList keyBindingsForAction(const QString&) const override { return QStringList(); }

    // The count is changed only through the buttons.
    QVariant currentValue() const override { return isValid() ? view_->count(row_, deck_) : 0; }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return std::numeric_limits<std::int32_t>::max(); }
    QVariant minimumValue() const override { return std::numeric_limits<std::int32_t>::min(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    bool isButton() const { return part_ == Part::Plus || part_ == Part::Minus; }
    GridButton button() const { return GridButton{row_, deck_, part_ == Part::Minus}; }
    QRect localRect() const
    {
        switch (part_) {
        case Part::Name:
            return view_->nameRect(row_);
        case Part::Count:
            return view_->countRect(row_, deck_);
        default:
            return view_->buttonRect(button());
        }
    }

    QPointer<GridView> view_;
    int row_;
    int deck_;
    Part part_;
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

    int childCount() const override
    {
        int rows = 0;
        for (int row = 1; row <= grid::RowCount; ++row)
            rows += view().hasRow(row) ? 1 : 0;
        return rows * PartsPerRow;
    }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0)
            return nullptr;
        const int row = rowOfRank(view(), index / PartsPerRow);
        if (row == 0)
            return nullptr;
        const int inRow = index % PartsPerRow;
        const int deck = inRow == 0 ? 0 : (inRow - 1) / PartsPerCell + 1;
        const auto part = inRow == 0 ? Part::Name : Part((inRow - 1) % PartsPerCell);
        const int key = (row * 100 + deck) * PartKinds + int(part);
        auto found = parts_.constFind(key);
        if (found != parts_.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* made = new GridPartAccessible(&view(), row, deck, part);
        parts_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = parts_.constBegin(); it != parts_.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) != child)
                continue;
            const int key = it.key();
            return indexOfPart(view(), key / PartKinds / 100, key / PartKinds % 100, Part(key % PartKinds));
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint local = view().mapFromGlobal(QPoint(x, y));
        const GridButton button = view().buttonAt(local);
        if (button.isValid())
            return child(gridAccessibleIndexOfButton(view(), button));
        // A count lies in its own cell.
        const GridButton cell = view().cellAt(local);
        if (cell.isValid() && view().countRect(cell.row, cell.deck).contains(local))
            return child(gridAccessibleIndexOfCount(view(), cell.row, cell.deck));
        const int row = (local.y() + view().scrollOffset().y() - grid::rowTop(1)) / 15 + 1;
        if (local.y() >= grid::FrozenTop && local.x() < grid::FrozenLeft && view().hasRow(row) &&
            view().nameRect(row).contains(local))
            return child(indexOfPart(view(), row, 0, Part::Name));
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        if (!view().hasFocus())
            return nullptr;
        return child(gridAccessibleIndexOfButton(view(), view().focusedButton()));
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

QAccessibleInterface* makeGridAccessible(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<GridView*>(object))
        return new GridAccessible(view);
    return nullptr;
}

} // namespace

void installGridAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeGridAccessible);
        return true;
    }();
    (void)installed;
}

int gridAccessibleIndexOfButton(const GridView& view, const GridButton& button)
{
    return indexOfPart(view, button.row, button.deck, button.minus ? Part::Minus : Part::Plus);
}

int gridAccessibleIndexOfCount(const GridView& view, int row, int deck)
{
    return indexOfPart(view, row, deck, Part::Count);
}
