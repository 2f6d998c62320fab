#include "grid_accessible.h"

#include "grid_view.h"
#include "sentences.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QPointer>

#include <cstdint>
#include <limits>

namespace {

using editor::deckName;
using grid::DeckCount;

// The table's children, as Qt's own tables number theirs: the column
// headers first, then row by row its header and its cells, deck by deck.
constexpr int ChildrenPerRow = 1 + DeckCount;

// What a screen reader hears of a cell.
QString cellText(const QString& card, int deck)
{
    return Sentences::tr("%1 in %2", "a card in a deck").arg(card, deckName(deck));
}

// The indices from 0 to below count for which holds is true.
template <typename Test> QList<int> indicesWhere(int count, Test holds)
{
    QList<int> indices;
    for (int index = 0; index < count; ++index)
        if (holds(index))
            indices << index;
    return indices;
}

// A cell of the table, or a header: a deck's header has row 0, a card's
// header deck 0. Known by its card row and deck, so that it stays that
// cell's while the view's rows are read anew.
class GridCellAccessible : public QAccessibleInterface,
                           public QAccessibleTableCellInterface,
                           public QAccessibleActionInterface,
                           public QAccessibleValueInterface {
public:
    GridCellAccessible(GridView* view, int row, int deck) : view_(view), row_(row), deck_(deck) {}

    int row() const { return row_; }
    int deck() const { return deck_; }
    bool isColumnHeader() const { return row_ == 0; }
    bool isRowHeader() const { return deck_ == 0; }
    bool isCell() const { return !isColumnHeader() && !isRowHeader(); }

    bool isValid() const override { return view_ && (isColumnHeader() || view_->hasRow(row_)); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override
    {
        if (isColumnHeader())
            return QAccessible::ColumnHeader;
        return isRowHeader() ? QAccessible::RowHeader : QAccessible::Cell;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return QString();
        if (isColumnHeader()) {
            if (kind == QAccessible::Name)
                return deckName(deck_);
            // While comparing, how many of its cards differ.
            const int compared = view_->comparedDeck();
            return kind == QAccessible::Description && compared != 0
                       ? editor::differsText(deck_, compared, view_->differingRows(deck_))
                       : QString();
        }
        // Asked for at every focus and change: a name of megabytes is cut.
        const QString card = view_->shownName(row_);
        if (isRowHeader()) {
            if (kind == QAccessible::Name)
                return card;
            // Why a barred name is dimmed, as its tooltip says.
            return kind == QAccessible::Description ? view_->nameToolTip(row_) : QString();
        }
        switch (kind) {
        case QAccessible::Name:
            return cellText(card, deck_);
        case QAccessible::Value:
            return QString::number(count());
        case QAccessible::Description: {
            // What Space or Enter does here, from the count it starts at,
            // and while comparing how the count differs.
            const GridButton framed = view_->focusedButton();
            const QString press =
                framed.row == row_ && framed.deck == deck_ ? view_->buttonPreview(framed, true) : QString();
            const int compared = view_->comparedDeck();
            const QString differs = compared != 0 && compared != deck_
                                        ? editor::comparedCountText(view_->difference(row_, deck_), compared)
                                        : QString();
            return editor::cellDescriptionText(press, differs);
        }
        default:
            return QString();
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect place = viewRect();
        return QRect(view_->mapToGlobal(place.topLeft()), place.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        if (!view_->isVisible() || !isOnView()) {
            state.invisible = true;
            state.offscreen = true;
        }
        if (isCell()) {
            state.focusable = true;
            const GridButton framed = view_->focusedButton();
            state.focused = view_->hasFocus() && framed.row == row_ && framed.deck == deck_;
            state.selectable = true;
            state.selected = view_->isCellSelected(row_, deck_);
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (!isCell())
            return nullptr;
        switch (type) {
        case QAccessible::TableCellInterface:
            return static_cast<QAccessibleTableCellInterface*>(this);
        case QAccessible::ActionInterface:
            return static_cast<QAccessibleActionInterface*>(this);
        // So that a changed count reaches screen readers as a value change.
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface*>(this);
        default:
            return nullptr;
        }
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return isValid() && view_->isCellSelected(row_, deck_); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {header(0, deck_)}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {header(row_, 0)}; }
    int columnIndex() const override { return deck_ - 1; }
    int rowIndex() const override { return view_ ? view_->shownRowIndex(row_) : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // QAccessibleActionInterface: "+" and "-" as a click on them does.
    QStringList actionNames() const override
    {
        return {increaseAction(), decreaseAction(), setFocusAction()};
    }

    QString localizedActionDescription(const QString& action) const override
    {
        if (!isValid())
            return QString();
        if (action == increaseAction())
            return editor::addActionText(view_->shownName(row_), deck_);
        if (action == decreaseAction())
            return editor::removeActionText(view_->shownName(row_), deck_);
        return QAccessibleActionInterface::localizedActionDescription(action);
    }

    void doAction(const QString& action) override
    {
        if (!isValid())
            return;
        if (action == increaseAction() || action == decreaseAction()) {
            view_->press(GridButton{row_, deck_, action == decreaseAction()});
        } else if (action == setFocusAction()) {
            // Onto the cell's "+", unless its "-" is framed already.
            const GridButton framed = view_->focusedButton();
            const bool minus = framed.row == row_ && framed.deck == deck_ && framed.minus;
            view_->focusButton(GridButton{row_, deck_, minus});
        }
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == increaseAction())
            return {QStringLiteral("+")};
        if (action == decreaseAction())
            return {QStringLiteral("-")};
        return {};
    }

    // QAccessibleValueInterface: the count is changed only through the
    // buttons.
    QVariant currentValue() const override { return isValid() ? count() : 0; }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return std::numeric_limits<std::int32_t>::max(); }
    QVariant minimumValue() const override { return std::numeric_limits<std::int32_t>::min(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    // A valid cell's count, as the view reads it: a row is there only once
    // the view has its model.
    std::int32_t count() const { return view_->table()->count(row_, deck_); }

    QAccessibleInterface* header(int row, int deck) const;

    // Where the header or cell lies in the view: a deck's heading, a card's
    // name, or a cell from its "+" to its "-", count included.
    QRect viewRect() const
    {
        if (isColumnHeader())
            return QRect(grid::zoomed(grid::headingLeft(deck_)) - view_->scrollOffset().x(),
                         grid::zoomed(grid::HeadingTop), grid::zoomed(grid::DeckPitch - grid::HeadingIndent),
                         grid::zoomed(grid::HeadingHeight));
        if (isRowHeader())
            return view_->nameRect(row_);
        return view_->buttonRect(GridButton{row_, deck_, false})
            .united(view_->buttonRect(GridButton{row_, deck_, true}))
            .united(view_->countRect(row_, deck_));
    }

    bool isOnView() const
    {
        if (isColumnHeader())
            return viewRect().intersects(QRect(grid::zoomed(grid::FrozenLeft), 0,
                                               view_->width() - grid::zoomed(grid::FrozenLeft),
                                               view_->height()));
        if (isRowHeader())
            return view_->isOnView(GridPart{row_, 0, GridPart::Kind::Name});
        for (GridPart::Kind kind : {GridPart::Kind::Plus, GridPart::Kind::Count, GridPart::Kind::Minus})
            if (view_->isOnView(GridPart{row_, deck_, kind}))
                return true;
        return false;
    }

    QPointer<GridView> view_;
    const int row_;
    const int deck_;
};

// The view as a table of the decks' counts.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(GridView* view) : QAccessibleWidget(view, QAccessible::Table) {}

    ~GridAccessible() override
    {
        for (QAccessible::Id id : std::as_const(cells_))
            if (QAccessible::accessibleInterface(id) != nullptr)
                QAccessible::deleteAccessibleInterface(id);
    }

    // The header or cell of a card row and deck, made when first asked for;
    // null for a row without a card.
    QAccessibleInterface* cell(int row, int deck) const
    {
        if (deck < 0 || deck > DeckCount || (row != 0 && !view().hasRow(row)) || (row == 0 && deck == 0) ||
            rowCount() == 0)
            return nullptr;
        const int key = row * ChildrenPerRow + deck;
        if (const QAccessible::Id id = cells_.value(key))
            return QAccessible::accessibleInterface(id);
        auto* made = new GridCellAccessible(&view(), row, deck);
        cells_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Without a row there is no grid, and no deck headers either.
    int childCount() const override
    {
        return rowCount() == 0 ? 0 : columnCount() + rowCount() * ChildrenPerRow;
    }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index < columnCount())
            return cell(0, index + 1);
        const int inRows = index - columnCount();
        return cell(view().shownRowAt(inRows / ChildrenPerRow), inRows % ChildrenPerRow);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The cells alone have no object of their own and this view for
        // their parent.
        if (child == nullptr || child->object() != nullptr || child->parent() != this)
            return -1;
        const auto* cell = static_cast<const GridCellAccessible*>(child);
        if (cell->isColumnHeader())
            return cell->deck() - 1;
        const int rank = view().shownRowIndex(cell->row());
        return rank < 0 ? -1 : DeckCount + rank * ChildrenPerRow + cell->deck();
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint place = view().mapFromGlobal(QPoint(x, y));
        const GridButton under = view().cellAt(place);
        if (under.isValid())
            return cell(under.row, under.deck);
        const GridPart part = view().partUnder(place);
        if (part.isValid() && part.kind == GridPart::Kind::Name)
            return cell(part.row, 0);
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        if (!view().hasFocus())
            return nullptr;
        const GridButton framed = view().focusedButton();
        return framed.isValid() ? cell(framed.row, framed.deck) : nullptr;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return Sentences::tr("Decks");
        return QAccessibleWidget::text(kind);
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int columnCount() const override { return rowCount() == 0 ? 0 : DeckCount; }
    int rowCount() const override { return view().shownRowCount(); }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return cell(view().shownRowAt(row), column + 1);
    }

    QString columnDescription(int column) const override
    {
        return column >= 0 && column < columnCount() ? deckName(column + 1) : QString();
    }
    QString rowDescription(int row) const override { return view().shownName(view().shownRowAt(row)); }

    // The selection is the view's.
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < columnCount(); ++column)
                if (isSelected(row, column))
                    cells << cellAt(row, column);
        return cells;
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override
    {
        return indicesWhere(columnCount(), [this](int column) { return isColumnSelected(column); });
    }
    QList<int> selectedRows() const override
    {
        return indicesWhere(rowCount(), [this](int row) { return isRowSelected(row); });
    }
    // A whole row or column: every one of its cells.
    bool isColumnSelected(int column) const override
    {
        if (rowCount() == 0 || column < 0 || column >= columnCount())
            return false;
        for (int row = 0; row < rowCount(); ++row)
            if (!isSelected(row, column))
                return false;
        return true;
    }
    bool isRowSelected(int row) const override
    {
        if (row < 0 || row >= rowCount())
            return false;
        for (int column = 0; column < columnCount(); ++column)
            if (!isSelected(row, column))
                return false;
        return true;
    }
    // Screen readers select as the user does, in the view.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Everything is read from the view when asked for.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    GridView& view() const { return *static_cast<GridView*>(widget()); }
    bool isSelected(int row, int column) const
    {
        return view().isCellSelected(view().shownRowAt(row), column + 1);
    }

    // By card row and deck.
    mutable QHash<int, QAccessible::Id> cells_;
};

QAccessibleInterface* GridCellAccessible::header(int row, int deck) const
{
    auto* grid =
        view_ ? dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(view_)) : nullptr;
    return grid ? grid->cell(row, deck) : nullptr;
}

// The application, with its open menus after its other windows: Qt leaves
// popups out, and a popup's parent is the application, so a walk down from
// the desktop would not find the context menu.
class ApplicationAccessible : public QAccessibleApplication {
public:
    int childCount() const override { return QAccessibleApplication::childCount() + int(openMenus().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QMenu*> menus = openMenus();
        return index - windows < menus.size()
                   ? QAccessible::queryAccessibleInterface(menus.at(index - windows))
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int menu = child ? int(openMenus().indexOf(qobject_cast<QMenu*>(child->object()))) : -1;
        return menu >= 0 ? QAccessibleApplication::childCount() + menu
                         : QAccessibleApplication::indexOfChild(child);
    }

private:
    static QList<QMenu*> openMenus()
    {
        QList<QMenu*> menus;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(window); menu && menu->isVisible())
                menus << menu;
        return menus;
    }
};

} // namespace

QAccessibleInterface* makeGridAccessible(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<GridView*>(object))
        return new GridAccessible(view);
    if (object == qApp)
        return new ApplicationAccessible;
    return nullptr;
}

QAccessibleInterface* accessibleCell(GridView* view, int row, int deck)
{
    if (!QAccessible::isActive())
        return nullptr;
    auto* grid = dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(view));
    return grid && deck >= 1 && deck <= DeckCount ? grid->cell(row, deck) : nullptr;
}
