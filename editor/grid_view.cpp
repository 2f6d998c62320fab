#include "grid_view.h"

#include "contrast.h"
#include "count_text.h"
#include "grid_accessible.h"
#include "sentences.h"
#include "shown_text.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>

#include <algorithm>

namespace {

using namespace grid;

const QColor OddRowBand(0xDD, 0xDD, 0xDD);
const QColor EvenRowBand(0xBB, 0xBB, 0xBB);
// A count's difference from the compared deck's: a dark blue, made darker
// where a band or the highlight needs it.
const QColor DifferenceColour(0x00, 0x33, 0x99);
// Between a count and its difference, which is drawn smaller.
constexpr int DifferenceGap = 1;
constexpr double DifferenceScale = 0.85;
// A row's parts: its name, then each cell's "+", count and "-".
constexpr int PartsPerCell = 3;
constexpr int PartsPerRow = 1 + PartsPerCell * DeckCount;

// A focus frame stands out from the band by this much (WCAG 1.4.11).
constexpr double FocusFrameContrast = 3.0;

// Below this a dimmed name is too faint to read on its band.
constexpr double MinimumDimmedContrast = 2.0;

// How far a cell's drawing reaches left and right of its "+", and a row's
// above its top: the focus frame around a button.
constexpr int CellLeftReach = FocusMargin;
constexpr int CellRightReach = MinusOffset + ButtonSize + FocusMargin;
constexpr int RowReachAbove = FocusMargin;
static_assert(CellLeftReach + CellRightReach <= DeckPitch, "a cell's drawing stays within its deck's pitch");

// More changed cells than this are painted again as one rectangle.
constexpr std::size_t ManyCells = 16;

// A selected count's background, between its cell's buttons.
constexpr int SelectedLeft = ButtonSize + 1;
constexpr int SelectedWidth = MinusOffset - ButtonSize - 2;

// Room for a name before deck 1's first button, as shown.
int nameWidth()
{
    return zoomed(FrozenLeft) - zoomed(NameLeft);
}

// A count's room as shown: from its place to its cell's "-".
int countWidth(int deck)
{
    return zoomed(minusLeft(deck)) - zoomed(countLeft(deck));
}

// A shown, unscrolled coordinate as designed, rounded down; for finding
// what a paint may reach, as a designed number shown moves by less than
// one designed pixel.
int unzoomed(int shown)
{
    const int percent = zoomPercent();
    return shown >= 0 ? shown * 100 / percent : -((-shown * 100 + percent - 1) / percent);
}

bool isDigit(const QString& text)
{
    return text.size() == 1 && text.front() >= u'0' && text.front() <= u'9';
}

QColor bandOf(int row)
{
    return row % 2 == 1 ? OddRowBand : EvenRowBand;
}

QColor halfway(const QColor& a, const QColor& b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// The row or deck whose pitch holds a coordinate, taken first to the nearest
// that one's pitch holds.
int rowNear(int y)
{
    return rowAt(std::clamp(y, rowTop(1), rowTop(RowCount + 1) - 1));
}
int deckNear(int x)
{
    return deckAt(std::clamp(x, plusLeft(1), plusLeft(DeckCount + 1) - 1));
}

} // namespace

GridView::GridView(QWidget* parent) : QWidget(parent)
{
    addedRows_.reserve(RowCount);
    setMouseTracking(true);
    // Tab reaches the view once it has a row; a click focuses a button
    // itself, so a click between the buttons takes no focus.
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    // Screen readers hear that the selection changed and read it anew from
    // the table's cells.
    connect(this, &GridView::selectionChanged, this, [this] {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent changed(this, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&changed);
    });
}

void GridView::dropRows()
{
    closeEditor();
    const bool hadRows = !addedRows_.empty();
    rows_.fill(Row{});
    addedRows_.clear();
    hovered_ = hoveredCell_ = pressed_ = GridButton{};
    pressedDown_ = pressedByKey_ = dragging_ = false;
    selected_ = false;
    // Screen readers read the table anew rather than what they kept of it.
    if (hadRows && QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    }
}

void GridView::clearModel()
{
    dropRows();
    cards_ = nullptr;
    table_ = nullptr;
    focused_ = GridButton{};
    setFocusPolicy(Qt::NoFocus);
    update();
}

void GridView::setModel(const deck::CardList& cards, const deck::DeckTable& table)
{
    dropRows();
    cards_ = &cards;
    table_ = &table;
    // Also where the card list lacks a row: the rows before it are shown.
    const auto shown = qScopeGuard([this] {
        if (!hasRow(focused_.row))
            focused_ = addedRows_.empty() ? GridButton{} : GridButton{addedRows_.front(), 1, false};
        // Tab reaches the view once it has a row.
        setFocusPolicy(addedRows_.empty() ? Qt::NoFocus : Qt::TabFocus);
        update();
    });
    for (int row = 1; row <= RowCount; ++row) {
        if (!cards.hasCard(row))
            continue;
        rows_[row].added = true;
        addedRows_.push_back(row);
    }
}

bool GridView::hasRow(int row) const
{
    return row >= 1 && row <= RowCount && rows_[row].added;
}

QString GridView::shownName(int row) const
{
    if (!hasRow(row))
        return QString();
    // Decoded and cut once: screen readers ask at every focus and change.
    const Row& cardRow = rows_[row];
    if (!cardRow.name) {
        const QString whole = editor::shownEntry(*cards_, row);
        cardRow.longer = whole.size() > editor::MaxShownName;
        cardRow.name = editor::cutText(whole, editor::MaxShownName);
    }
    return *cardRow.name;
}

int GridView::shownRowAt(int index) const
{
    return index >= 0 && index < shownRowCount() ? addedRows_[index] : 0;
}

int GridView::shownRowIndex(int row) const
{
    if (!hasRow(row))
        return -1;
    return int(std::lower_bound(addedRows_.begin(), addedRows_.end(), row) - addedRows_.begin());
}

std::int32_t GridView::count(int row, int deck) const
{
    return hasRow(row) && deck >= 1 && deck <= DeckCount ? table_->count(row, deck) : 0;
}

void GridView::cellsChanged(const deck::CellList& cells)
{
    // Start-up fills the table before the grid is shown: nothing to repaint.
    if (!isVisible())
        return;
    // A paste or a fill changes hundreds of counts: their rooms are painted
    // again as one rectangle, as a region of hundreds would slow every
    // stroke of the paint that clips to it.
    const bool many = cells.size() > ManyCells;
    QRect rooms;
    for (const deck::Cell& cell : cells) {
        if (!hasRow(cell.row) || cell.deck < 1 || cell.deck > DeckCount)
            continue;
        // The old text and the new one may differ in width.
        if (many)
            rooms |= countRoom(cell.row, cell.deck);
        else
            update(countRoom(cell.row, cell.deck));
        if (QAccessibleInterface* shown = accessibleCell(this, cell.row, cell.deck)) {
            QAccessibleValueChangeEvent announced(shown, count(cell.row, cell.deck));
            QAccessible::updateAccessibility(&announced);
        }
    }
    if (many)
        update(rooms);
    if (compared_ != 0 && !cells.empty()) {
        // A count of the compared deck changes the difference of its whole
        // row.
        for (const deck::Cell& cell : cells)
            if (cell.deck == compared_ && hasRow(cell.row))
                update(QRect(0, rowTop(cell.row) - scroll_.y(), width(), textHeight()));
        emit comparisonChanged();
    }
}

QString GridView::nameToolTip(int row) const
{
    return hasRow(row) && cards_->isBarred(row) ? editor::barredNameText() : QString();
}

QString GridView::buttonPreview(const GridButton& button, bool now) const
{
    if (!hasRow(button.row))
        return QString();
    const QString card = shownName(button.row);
    const std::int32_t current = count(button.row, button.deck);
    if (button.minus)
        return editor::removePreviewText(card, button.deck, current,
                                         deck::removePreview(*table_, button.row, button.deck), *cards_, now);
    return editor::addPreviewText(card, button.deck, current,
                                  deck::plusReach(*table_, button.row, button.deck),
                                  deck::deckTotal(*table_, button.deck), now);
}

void GridView::setComparedDeck(int deck)
{
    if (deck < 0 || deck > DeckCount || deck == compared_)
        return;
    compared_ = deck;
    update();
    emit comparisonChanged();
}

qint64 GridView::difference(int row, int deck) const
{
    if (compared_ == 0)
        return 0;
    return qint64(count(row, deck)) - count(row, compared_);
}

int GridView::differingRows(int deck) const
{
    int differing = 0;
    for (int row : addedRows_)
        if (difference(row, deck) != 0)
            ++differing;
    return differing;
}

void GridView::setScrollOffset(const QPoint& offset)
{
    if (offset == scroll_)
        return;
    scroll_ = offset;
    placeEditor();
    setHovered(underMouse() ? mapFromGlobal(QCursor::pos()) : QPoint(-1, -1));
    update();
}

void GridView::zoomChanged()
{
    placeEditor();
    setHovered(underMouse() ? mapFromGlobal(QCursor::pos()) : QPoint(-1, -1));
    update();
}

QSize GridView::contentSize() const
{
    if (addedRows_.empty())
        return QSize(0, 0);
    return QSize(zoomed(minusLeft(DeckCount)) + zoomed(ButtonSize),
                 zoomed(rowTop(addedRows_.back())) + std::max(textHeight(), zoomed(ButtonSize)));
}

int GridView::textHeight() const
{
    return fontMetrics().height();
}

QRect GridView::buttonRect(const GridButton& button) const
{
    const int left = button.minus ? minusLeft(button.deck) : plusLeft(button.deck);
    return QRect(zoomed(left) - scroll_.x(), zoomed(rowTop(button.row)) - scroll_.y(), zoomed(ButtonSize),
                 zoomed(ButtonSize));
}

QRect GridView::frameRect(const GridButton& button) const
{
    const int margin = zoomed(FocusMargin);
    return buttonRect(button).adjusted(-margin, -margin, margin, margin);
}

QString GridView::countText(int row, int deck) const
{
    return fontMetrics().elidedText(QString::number(count(row, deck)), Qt::ElideRight, countWidth(deck));
}

bool GridView::isCountCut(int row, int deck) const
{
    return fontMetrics().horizontalAdvance(QString::number(count(row, deck))) > countWidth(deck);
}

QRect GridView::countRoom(int row, int deck) const
{
    return QRect(zoomed(countLeft(deck)) - scroll_.x(), zoomed(rowTop(row)) - scroll_.y(), countWidth(deck),
                 textHeight());
}

QRect GridView::countRect(int row, int deck) const
{
    return QRect(zoomed(countLeft(deck)) - scroll_.x(), zoomed(rowTop(row)) - scroll_.y(),
                 fontMetrics().horizontalAdvance(countText(row, deck)), textHeight());
}

QColor GridView::bandTextColour(int row) const
{
    // Black reads best on either band.
    const QColor text = palette().color(QPalette::WindowText);
    return editor::contrastRatio(text, bandOf(row)) >= editor::ReadableContrast ? text : QColor(Qt::black);
}

QColor GridView::selectedTextColour() const
{
    // The theme's own where it reads on the highlight; else black or white,
    // whichever reads better.
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor text = palette().color(QPalette::HighlightedText);
    if (editor::contrastRatio(text, highlight) >= editor::ReadableContrast)
        return text;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return editor::contrastRatio(black, highlight) >= editor::contrastRatio(white, highlight) ? black : white;
}

QRect GridView::nameRect(int row) const
{
    return QRect(zoomed(NameLeft), zoomed(rowTop(row)) - scroll_.y(), nameWidth(), textHeight());
}

GridButton GridView::cellAt(const QPoint& pos) const
{
    if (pos.x() < zoomed(FrozenLeft) || pos.y() < zoomed(FrozenTop) || !rect().contains(pos))
        return {};
    const int row = cellRowAt(pos.y() + scroll_.y());
    const int deck = cellDeckAt(pos.x() + scroll_.x());
    if (!hasRow(row) || deck == 0)
        return {};
    return GridButton{row, deck, false};
}

GridButton GridView::buttonAt(const QPoint& pos) const
{
    const GridButton cell = cellAt(pos);
    if (!cell.isValid())
        return {};
    // The cell's own part of the row down to halfway into the gap below,
    // and along it as targetRight has it.
    const QPoint at = pos + scroll_;
    if (at.y() >= targetBottom(cell.row))
        return {};
    for (bool minus : {false, true}) {
        const int left = minus ? zoomed(minusLeft(cell.deck)) : cellLeft(cell.deck);
        if (at.x() >= left && at.x() < targetRight(cell.deck, minus))
            return GridButton{cell.row, cell.deck, minus};
    }
    return {};
}

int GridView::partCount() const
{
    return int(addedRows_.size()) * PartsPerRow;
}

int GridView::partIndex(const GridPart& part) const
{
    if (!hasRow(part.row) || (part.kind != GridPart::Kind::Name && (part.deck < 1 || part.deck > DeckCount)))
        return -1;
    const int rank = shownRowIndex(part.row);
    const int inRow = part.kind == GridPart::Kind::Name ? 0 : PartsPerCell * (part.deck - 1) + int(part.kind);
    return rank * PartsPerRow + inRow;
}

GridPart GridView::partAt(int index) const
{
    if (index < 0 || index >= partCount())
        return {};
    const int row = addedRows_[index / PartsPerRow];
    const int inRow = index % PartsPerRow;
    if (inRow == 0)
        return GridPart{row, 0, GridPart::Kind::Name};
    return GridPart{row, (inRow - 1) / PartsPerCell + 1, GridPart::Kind((inRow - 1) % PartsPerCell + 1)};
}

GridPart GridView::partUnder(const QPoint& pos) const
{
    const GridButton button = buttonAt(pos);
    if (button.isValid())
        return GridPart::of(button);
    // A count lies in its own cell.
    const GridButton cell = cellAt(pos);
    if (cell.isValid() && countRect(cell.row, cell.deck).contains(pos))
        return GridPart{cell.row, cell.deck, GridPart::Kind::Count};
    const int row = cellRowAt(pos.y() + scroll_.y());
    if (pos.y() >= zoomed(FrozenTop) && pos.x() < zoomed(FrozenLeft) && hasRow(row) &&
        nameRect(row).contains(pos))
        return GridPart{row, 0, GridPart::Kind::Name};
    return {};
}

QRect GridView::partRect(const GridPart& part) const
{
    switch (part.kind) {
    case GridPart::Kind::Name:
        return nameRect(part.row);
    case GridPart::Kind::Count:
        return countRect(part.row, part.deck);
    case GridPart::Kind::Plus:
    case GridPart::Kind::Minus:
        break;
    }
    return buttonRect(part.button());
}

bool GridView::isOnView(const GridPart& part) const
{
    // Names stay in their column; the cells pass under it.
    const QRect pane = part.kind == GridPart::Kind::Name
                           ? QRect(0, zoomed(FrozenTop), zoomed(FrozenLeft), height() - zoomed(FrozenTop))
                           : QRect(zoomed(FrozenLeft), zoomed(FrozenTop), width() - zoomed(FrozenLeft),
                                   height() - zoomed(FrozenTop));
    return pane.intersects(partRect(part));
}

GridButton GridView::buttonFrom(int index, int step) const
{
    for (; index >= 0 && index < partCount(); index += step) {
        const GridPart part = partAt(index);
        if (part.isButton())
            return part.button();
    }
    return {};
}

GridButton GridView::firstButton() const
{
    return buttonFrom(0, 1);
}

GridButton GridView::lastButton() const
{
    return buttonFrom(partCount() - 1, -1);
}

GridButton GridView::nextButton(const GridButton& from, bool forward) const
{
    const int step = forward ? 1 : -1;
    return buttonFrom(partIndex(GridPart::of(from)) + step, step);
}

GridButton GridView::rowNeighbour(const GridButton& from, int step) const
{
    for (int row = from.row + step; row >= 1 && row <= RowCount; row += step)
        if (hasRow(row))
            return GridButton{row, from.deck, from.minus};
    return {};
}

void GridView::focusButton(const GridButton& button, Qt::FocusReason reason)
{
    if (!button.isValid() || !hasRow(button.row))
        return;
    if (button != focused_) {
        const GridButton old = focused_;
        focused_ = button;
        updateButton(old);
        updateButton(button);
        emit focusedCellChanged(button.row, button.deck);
    }
    if (!hasFocus())
        setFocus(reason);
    else
        announceFocus();
    // A click leaves the view where it is, so the release meets the button
    // that was pressed.
    if (reason != Qt::MouseFocusReason)
        emit wantsVisible(frameRect(button).translated(scroll_));
}

void GridView::announceFocus()
{
    if (!hasFocus())
        return;
    if (QAccessibleInterface* cell = accessibleCell(this, focused_.row, focused_.deck)) {
        // The cell's description names its framed button, which may have
        // moved within the cell.
        QAccessibleEvent framed(cell, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&framed);
        QAccessibleEvent announced(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&announced);
    }
}

void GridView::press(const GridButton& button)
{
    if (!button.isValid() || !hasRow(button.row))
        return;
    const ZButton sender{button.row, button.deck};
    if (button.minus)
        emit minusClicked(sender);
    else
        emit plusClicked(sender);
}

void GridView::updateButton(const GridButton& button)
{
    if (button.isValid())
        update(frameRect(button));
}

void GridView::setHovered(const QPoint& pos)
{
    const GridButton button = buttonAt(pos);
    if (button != hovered_) {
        updateButton(hovered_);
        hovered_ = button;
        updateButton(hovered_);
    }
    const GridButton cell = cellAt(pos);
    if (cell != hoveredCell_) {
        hoveredCell_ = cell;
        emit hoveredCellChanged(cell.row, cell.deck);
    }
}

void GridView::paintEvent(QPaintEvent* event)
{
    // Rows pass under the part above row 1. Unscrolled, row 1's focus frame
    // reaches above it, under the deck headers, and deck 1's left of the
    // cells, over the end of the names' room: the rows and the cells are
    // drawn from there.
    const int frozenTop = zoomed(FrozenTop) - (scroll_.y() == 0 ? zoomed(FocusMargin) : 0);
    const int cellsLeft = zoomed(FrozenLeft) - (scroll_.x() == 0 ? zoomed(FocusMargin) : 0);
    const QRect area = event->rect() & QRect(0, frozenTop, width(), height() - frozenTop);
    if (area.isEmpty())
        return;
    QPainter painter(this);
    QStyleOptionButton base;
    base.initFrom(this);
    base.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    base.styleObject = nullptr;
    base.features = QStyleOptionButton::None;

    // Only the rows whose drawing meets the area, and in them only the decks
    // whose cells' does. A row's reaches from the focus frame above its
    // buttons to the foot of its line or of the frame, whichever is lower: a
    // line may be taller than the pitch. They are found among the designed
    // places, a designed pixel wider each way for the zoom's rounding.
    const int rowReachBelow = std::max(textHeight(), zoomed(ButtonSize + FocusMargin));
    const int rowReachAbove = zoomed(RowReachAbove);
    const QRect unscrolled = area.translated(scroll_);
    const int firstRow = rowNear(unzoomed(unscrolled.top() - rowReachBelow + 1) - 1);
    const int lastRow = rowNear(unzoomed(unscrolled.bottom() + rowReachAbove) + 1);
    const QRect cells =
        (area & QRect(cellsLeft, frozenTop, width() - cellsLeft, this->height())).translated(scroll_);
    const int firstDeck = cells.isEmpty() ? 1 : deckNear(unzoomed(cells.left()) - CellRightReach);
    const int lastDeck = cells.isEmpty() ? 0 : deckNear(unzoomed(cells.right()) + CellLeftReach + 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        const int top = zoomed(rowTop(row)) - scroll_.y();
        if (!rows_[row].added || top - rowReachAbove > area.bottom() || top + rowReachBelow <= area.top())
            continue;
        paintRow(painter, row, area);
        // The buttons last, in the order they were built: each cell's count,
        // then its "+" and its "-".
        painter.setClipRect(area & QRect(cellsLeft, frozenTop, width() - cellsLeft, this->height()));
        // On the light band in a dark colour, whatever the theme's text
        // colour is.
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, bandTextColour(row));
        // A row whose buttons are all at rest takes them in one copy. Its
        // counts then go over that copy: they lie apart from the buttons,
        // so the row shows the same as drawn cell by cell.
        const bool atRest = isRowAtRest(row);
        if (atRest)
            paintRestingButtons(painter, row, base);
        for (int deck = firstDeck; deck <= lastDeck; ++deck) {
            // Cut as countText cuts it; each distinct look drawn once. A
            // selected count lies on the theme's highlight.
            // While comparing, a count that differs is drawn with its
            // difference, the pair as one look.
            const qint64 difference = compared_ != 0 && deck != compared_ ? this->difference(row, deck) : 0;
            if (isCellSelected(row, deck)) {
                const QColor highlight = palette().color(QPalette::Highlight);
                painter.fillRect(QRect(zoomed(plusLeft(deck) + SelectedLeft) - scroll_.x(), top,
                                       zoomed(SelectedWidth), textHeight()),
                                 highlight);
                QPalette selected = palette();
                selected.setColor(QPalette::WindowText, selectedTextColour());
                if (difference != 0)
                    paintComparedCount(painter, row, deck, difference, selected, highlight);
                else
                    counts_.paint(painter, countRoom(row, deck), QString::number(count(row, deck)), selected,
                                  isEnabled(), highlight, this);
            } else if (difference != 0) {
                paintComparedCount(painter, row, deck, difference, colours, bandOf(row));
            } else {
                counts_.paint(painter, countRoom(row, deck), QString::number(count(row, deck)), colours,
                              isEnabled(), bandOf(row), this);
            }
            if (atRest)
                continue;
            paintButton(painter, GridButton{row, deck, false}, base);
            paintButton(painter, GridButton{row, deck, true}, base);
        }
        painter.setClipping(false);
    }
}

void GridView::paintComparedCount(QPainter& painter, int row, int deck, qint64 difference,
                                  const QPalette& colours, const QColor& background)
{
    const QString shown = QString::number(count(row, deck));
    const QString note = editor::differenceText(difference);
    // Worked out once for each background: there are the two bands and
    // the highlight.
    auto known = noteColours_.constFind(background.rgba());
    if (known == noteColours_.constEnd())
        known = noteColours_.insert(background.rgba(), editor::readableOn(DifferenceColour, background));
    const QColor noteColour = *known;
    PieceCache::Key key;
    key.text = shown + u'\n' + note;
    key.state = quint32(isEnabled());
    key.colour = colours.color(QPalette::WindowText).rgba();
    key.options = noteColour.rgba();
    comparedCounts_.paint(painter, countRoom(row, deck), background, key, style(), palette().cacheKey(),
                          [&](QPainter& onPiece, const QRect& at) {
                              // The count as a label draws it, cut to its room.
                              const QFontMetrics counts = onPiece.fontMetrics();
                              const QString count = counts.elidedText(shown, Qt::ElideRight, at.width());
                              style()->drawItemText(&onPiece, at, editor::labelLineFlags(count), colours,
                                                    isEnabled(), count, QPalette::WindowText);
                              // Then the difference a size smaller, so that a sign and a digit
                              // fit beside a digit, level with the count's foot.
                              QFont small = onPiece.font();
                              if (small.pointSizeF() > 0)
                                  small.setPointSizeF(small.pointSizeF() * DifferenceScale);
                              else
                                  small.setPixelSize(std::max(1, int(small.pixelSize() * DifferenceScale)));
                              const QFontMetrics smallMetrics(small, onPiece.device());
                              const int countWidth = std::min(counts.horizontalAdvance(count), at.width());
                              const int left = at.left() + countWidth + DifferenceGap;
                              if (left + smallMetrics.horizontalAdvance(note) <= at.right() + 1) {
                                  onPiece.save();
                                  onPiece.setFont(small);
                                  onPiece.setPen(noteColour);
                                  onPiece.drawText(QPoint(left, at.top() + counts.ascent()), note);
                                  onPiece.restore();
                              } else {
                                  // Too narrow for both: marked, and told by the count's
                                  // tooltip.
                                  onPiece.fillRect(QRect(at.left(), at.bottom() - 1, countWidth, 2),
                                                   noteColour);
                              }
                          });
}

void GridView::paintRow(QPainter& painter, int row, const QRect& area)
{
    const QRect place = nameRect(row);
    const QColor band = bandOf(row);
    // The band runs from the name to the right edge, whatever the width.
    painter.fillRect(QRect(place.left(), place.top(), width() - place.left(), place.height()) & area, band);
    const QString& text = elidedName(row);
    painter.setClipRect(area & QRect(0, zoomed(FrozenTop), zoomed(FrozenLeft), height()));
    // The band is light in every theme: its text is dark where the theme's
    // own text colour is light.
    const QColor bandText = bandTextColour(row);
    QPalette colours = palette();
    colours.setColor(QPalette::Active, QPalette::WindowText, bandText);
    colours.setColor(QPalette::Inactive, QPalette::WindowText, bandText);
    // A barred card's name is dimmed.
    bool enabled = isEnabled() && !cards_->isBarred(row);
    if (!enabled) {
        // A dimmed name is drawn as a disabled label draws its text, unless
        // that colour all but vanishes into the band (as a light grey meant
        // for the window's own background does on the darker band): then
        // halfway between the band's text colour and the band.
        colours.setCurrentColorGroup(QPalette::Disabled);
        if (editor::contrastRatio(colours.color(QPalette::WindowText), band) < MinimumDimmedContrast) {
            colours = palette();
            colours.setColor(QPalette::WindowText, halfway(bandText, band));
            enabled = isEnabled();
        }
    }
    const TextLine& line = rows_[row].elidedLine;
    if (enabled && line.isLaidOut()) {
        // As the style draws a label's line, from the name's own layout.
        const QPen pen = painter.pen();
        painter.setPen(QPen(colours.brush(QPalette::WindowText), pen.widthF()));
        line.draw(painter, place, Qt::AlignLeft | Qt::AlignVCenter);
        painter.setPen(pen);
    } else {
        style()->drawItemText(&painter, place, editor::labelLineFlags(text), colours, enabled, text,
                              QPalette::WindowText);
    }
    painter.setClipping(false);
}

const QString& GridView::elidedName(int row)
{
    // Eliding lays out the whole text: done once per name and font, not at
    // every repaint of the row, and on a name cut to what could ever fit.
    // Fonts compare field by field, far cheaper than their keys.
    Row& cardRow = rows_[row];
    if (!cardRow.elidedFont || *cardRow.elidedFont != font()) {
        // A name that fits, as most do, is laid out once, to be measured
        // and drawn. As eliding measures it: with the spaces at its end and
        // without its invisible format characters, which the line measures
        // otherwise; one character is never cut.
        const QString whole = shownName(row);
        cardRow.elidedLine.lay(whole, font(), this);
        const bool measurable = cardRow.elidedLine.isLaidOut() && !whole.back().isSpace() &&
                                std::none_of(whole.begin(), whole.end(),
                                             [](QChar c) { return c.category() == QChar::Other_Format; });
        if (measurable && (cardRow.elidedLine.width() <= nameWidth() || whole.size() <= 1)) {
            cardRow.elided = whole;
        } else {
            cardRow.elided = fontMetrics().elidedText(whole, Qt::ElideRight, nameWidth());
            cardRow.elidedLine.lay(cardRow.elided, font(), this);
        }
        cardRow.elidedFont = font();
    }
    return cardRow.elided;
}

namespace {

// The bevel as the style draws it, then the caption laid out over the whole
// button: some styles keep so wide a margin that the contents rectangle of a
// 10 x 10 button clips a line of text away.
void paintBevelAndCaption(QPainter& painter, const QStyleOptionButton& option, const QWidget* widget)
{
    QStyle* style = widget->style();
    style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, widget);
    // Kept off the bevel's outer line, which a pressed caption's shift
    // could reach.
    painter.save();
    painter.setClipRect(option.rect.adjusted(1, 1, -1, -1), Qt::IntersectClip);
    style->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, widget);
    painter.restore();
}

} // namespace

bool GridView::isBandUnderButtons() const
{
    // The band is a line of text tall, from the top of the row's buttons.
    return textHeight() >= zoomed(ButtonSize);
}

bool GridView::isRowAtRest(int row) const
{
    // One look of the row fits any row of its band only where the band
    // lies under every button.
    if (!isBandUnderButtons())
        return false;
    const bool live =
        (hovered_.row == row) || (pressedDown_ && pressed_.row == row) || (hasFocus() && focused_.row == row);
    return !live;
}

void GridView::paintRestingButtons(QPainter& painter, int row, const QStyleOptionButton& base)
{
    const QRect place =
        buttonRect(GridButton{row, 1, false}).united(buttonRect(GridButton{row, DeckCount, true}));
    PieceCache::Key key;
    key.text = QStringLiteral("row at rest");
    key.state = quint32(base.state);
    key.options = quint32(base.direction);
    restingRows_.paint(painter, place, bandOf(row), key, style(), palette().cacheKey(),
                       [&](QPainter& onRow, const QRect&) {
                           for (int deck = 1; deck <= DeckCount; ++deck) {
                               paintButton(onRow, GridButton{row, deck, false}, base);
                               paintButton(onRow, GridButton{row, deck, true}, base);
                           }
                       });
}

void GridView::paintButton(QPainter& painter, const GridButton& button, const QStyleOptionButton& base)
{
    QStyleOptionButton option = base;
    option.rect = buttonRect(button);
    option.text = button.minus ? QStringLiteral("-") : QStringLiteral("+");
    const bool down = button == pressed_ && pressedDown_;
    option.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
    if (button == hovered_)
        option.state |= QStyle::State_MouseOver;
    const bool focused = button == focused_ && hasFocus();
    if (focused)
        option.state |= QStyle::State_HasFocus;
    const QColor band = bandOf(button.row);
    // Only where the band lies under the whole button is a look the same
    // over any button of the row.
    if (isBandUnderButtons())
        looks_.paint(painter, option, band, this, paintBevelAndCaption);
    else
        paintBevelAndCaption(painter, option, this);
    // As the styles show it: once the keyboard has moved the focus.
    if (focused && option.state & QStyle::State_KeyboardFocusChange)
        paintFocusFrame(painter, button);
}

void GridView::paintFocusFrame(QPainter& painter, const GridButton& button)
{
    // Around the button, as inside so small a one a frame would cover the
    // caption. The styles' own frames all but vanish on the grey bands, so
    // it is a line in the theme's highlight, darkened where it needs to be
    // to stand out from the band by 3:1 (WCAG's non-text contrast). The
    // band is put under the frame where the frame reaches past it, above
    // the row and below a short line, so that the line always lies on it.
    const QRect frame = frameRect(button);
    const QColor band = bandOf(button.row);
    const QRect bandLine(frame.left(), zoomed(rowTop(button.row)) - scroll_.y(), frame.width(), textHeight());
    if (frame.top() < bandLine.top())
        painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), bandLine.top() - frame.top()), band);
    if (frame.bottom() > bandLine.bottom())
        painter.fillRect(
            QRect(frame.left(), bandLine.bottom() + 1, frame.width(), frame.bottom() - bandLine.bottom()),
            band);
    const QColor line = editor::readableOn(palette().color(QPalette::Highlight), band, FocusFrameContrast);
    const int width = std::max(1, zoomed(1));
    painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), width), line);
    painter.fillRect(QRect(frame.left(), frame.bottom() + 1 - width, frame.width(), width), line);
    painter.fillRect(QRect(frame.left(), frame.top(), width, frame.height()), line);
    painter.fillRect(QRect(frame.right() + 1 - width, frame.top(), width, frame.height()), line);
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    // A click elsewhere takes the typed count first; one refused keeps the
    // editor open and the click does nothing.
    if (isEditing() && !commitEdit(false))
        return;
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && !pressed_.isValid()) {
        const GridButton cell = cellAt(pos);
        if (cell.isValid() && event->modifiers() & Qt::ShiftModifier) {
            selectTo(cell.row, cell.deck);
            return;
        }
        if (cell.isValid() && countRoom(cell.row, cell.deck).contains(pos)) {
            focusButton(cell, Qt::MouseFocusReason);
            clearSelection();
            dragging_ = true;
            return;
        }
    }
    const GridButton button = event->button() == Qt::LeftButton ? buttonAt(pos) : GridButton{};
    if (!button.isValid() || pressed_.isValid()) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = button;
    pressedDown_ = true;
    pressedByKey_ = false;
    focusButton(button, Qt::MouseFocusReason);
    updateButton(button);
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    setHovered(pos);
    if (dragging_) {
        const GridButton cell = cellAt(pos);
        if (cell.isValid())
            selectTo(cell.row, cell.deck);
        return;
    }
    const GridButton under = buttonAt(pos);
    if (pressed_.isValid() && !pressedByKey_ && pressedDown_ != (under == pressed_)) {
        pressedDown_ = under == pressed_;
        updateButton(pressed_);
    }
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragging_ = false;
    if (event->button() != Qt::LeftButton || !pressed_.isValid() || pressedByKey_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const GridButton released = pressed_;
    pressed_ = {};
    pressedDown_ = false;
    updateButton(released);
    if (buttonAt(event->position().toPoint()) == released)
        press(released);
}

void GridView::leaveEvent(QEvent* event)
{
    setHovered(QPoint(-1, -1));
    QWidget::leaveEvent(event);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (focused_.isValid() && editingKey(event))
        return;
    if (!focused_.isValid() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    GridButton target;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        target = rowNeighbour(focused_, event->key() == Qt::Key_Up ? -1 : 1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Along the row only: its ends lead nowhere.
        target = nextButton(focused_, event->key() == Qt::Key_Right);
        if (target.row != focused_.row)
            target = {};
        break;
    case Qt::Key_Space:
        if (!event->isAutoRepeat() && !pressed_.isValid()) {
            pressed_ = focused_;
            pressedDown_ = true;
            pressedByKey_ = true;
            updateButton(pressed_);
        }
        return;
    case Qt::Key_Escape:
        // As a push button does: a button Space holds down is let go without
        // a press. Else it lets go of the selection, where there is one,
        // and then ends comparing.
        if (!pressedByKey_ && selected_) {
            clearSelection();
            return;
        }
        if (!pressedByKey_ && compared_ != 0) {
            setComparedDeck(0);
            return;
        }
        if (!pressedByKey_) {
            QWidget::keyPressEvent(event);
            return;
        }
        releaseKeyPress();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press(focused_);
        return;
    // On the main keys or the keypad, whichever button of the cell is framed.
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        press(GridButton{focused_.row, focused_.deck, event->key() == Qt::Key_Minus});
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (target.isValid()) {
        // The keyboard moved the focus, as Tab does into the view: the
        // frame shows from now on.
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        focusButton(target, Qt::OtherFocusReason);
        clearSelection();
    }
}

void GridView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !pressedByKey_) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    press(releaseKeyPress());
}

GridButton GridView::releaseKeyPress()
{
    if (!pressedByKey_)
        return {};
    const GridButton released = pressed_;
    pressed_ = {};
    pressedDown_ = false;
    pressedByKey_ = false;
    updateButton(released);
    return released;
}

void GridView::contextMenuEvent(QContextMenuEvent* event)
{
    GridButton cell = cellAt(event->pos());
    QPoint at = event->pos();
    if (event->reason() == QContextMenuEvent::Keyboard && hasFocus() && focused_.isValid()) {
        cell = focused_;
        at = buttonRect(focused_).center();
    }
    emit contextMenuWanted(mapToGlobal(at), cell.isValid() ? cell.deck : 0);
}

void GridView::focusInEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::TabFocusReason)
        focused_ = firstButton();
    else if (event->reason() == Qt::BacktabFocusReason)
        focused_ = lastButton();
    QWidget::focusInEvent(event);
    if (!focused_.isValid())
        return;
    updateButton(focused_);
    emit focusedCellChanged(focused_.row, focused_.deck);
    if (event->reason() != Qt::MouseFocusReason)
        emit wantsVisible(frameRect(focused_).translated(scroll_));
    // After the focus event Qt sends for the view itself once this returns,
    // so that screen readers end on the framed button rather than the panel.
    QMetaObject::invokeMethod(this, &GridView::announceFocus, Qt::QueuedConnection);
}

void GridView::focusOutEvent(QFocusEvent* event)
{
    releaseKeyPress();
    dragging_ = false;
    updateButton(focused_);
    QWidget::focusOutEvent(event);
    emit focusedCellChanged(0, 0);
}

bool GridView::focusNextPrevChild(bool next)
{
    if (hasFocus() && focused_.isValid()) {
        const GridButton target = nextButton(focused_, next);
        if (target.isValid()) {
            window()->setAttribute(Qt::WA_KeyboardFocusChange);
            focusButton(target, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

bool GridView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // A cut name shows in full in its tooltip.
        auto* help = static_cast<QHelpEvent*>(event);
        const GridPart part = partUnder(help->pos());
        QString text;
        if (part.isValid() && part.kind == GridPart::Kind::Name) {
            const QString name = shownName(part.row);
            const bool cut = rows_[part.row].longer || elidedName(part.row) != name;
            const QString toolTip = nameToolTip(part.row);
            text = cut && !toolTip.isEmpty() ? name + u'\n' + toolTip : (cut ? name : toolTip);
        } else if (part.isValid() && part.kind == GridPart::Kind::Count &&
                   difference(part.row, part.deck) != 0) {
            // A compared count says how it differs, in full.
            text = editor::comparedCountToolTip(count(part.row, part.deck), difference(part.row, part.deck),
                                                compared_);
        } else if (part.isValid() && part.kind == GridPart::Kind::Count && isCountCut(part.row, part.deck)) {
            // So is a cut count.
            text = QString::number(count(part.row, part.deck));
        } else if (part.isValid() && part.isButton()) {
            // What the button will do, before it is pressed.
            text = buttonPreview(part.button(), false);
        }
        if (!text.isEmpty()) {
            QToolTip::showText(help->globalPos(), text, this, partRect(part));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

GridRange GridView::selection() const
{
    const GridButton from = selected_ ? selectedFrom_ : focused_;
    const GridButton to = selected_ ? selectedTo_ : focused_;
    if (!from.isValid())
        return {};
    return GridRange{std::min(from.row, to.row), std::max(from.row, to.row), std::min(from.deck, to.deck),
                     std::max(from.deck, to.deck)};
}

bool GridView::isCellSelected(int row, int deck) const
{
    return selected_ && hasRow(row) && selection().contains(row, deck);
}

void GridView::setSelection(const GridButton& from, const GridButton& to)
{
    if (selected_ && from.row == selectedFrom_.row && from.deck == selectedFrom_.deck &&
        to.row == selectedTo_.row && to.deck == selectedTo_.deck)
        return;
    selected_ = true;
    selectedFrom_ = GridButton{from.row, from.deck, false};
    selectedTo_ = GridButton{to.row, to.deck, false};
    update();
    emit selectionChanged();
}

void GridView::selectTo(int row, int deck)
{
    if (!focused_.isValid() || !hasRow(row) || deck < 1 || deck > DeckCount)
        return;
    setSelection(focused_, GridButton{row, deck, false});
    emit wantsVisible(frameRect(GridButton{row, deck, false}).translated(scroll_));
}

void GridView::selectDeck(int deck)
{
    if (addedRows_.empty() || deck < 1 || deck > DeckCount)
        return;
    focusButton(GridButton{addedRows_.front(), deck, false}, Qt::OtherFocusReason);
    setSelection(GridButton{addedRows_.front(), deck, false}, GridButton{addedRows_.back(), deck, false});
}

void GridView::selectAll()
{
    if (addedRows_.empty())
        return;
    setSelection(GridButton{addedRows_.front(), 1, false}, GridButton{addedRows_.back(), DeckCount, false});
}

void GridView::clearSelection()
{
    if (!selected_)
        return;
    selected_ = false;
    update();
    emit selectionChanged();
}

std::vector<int> GridView::rowsIn(const GridRange& range) const
{
    std::vector<int> rows;
    for (int row : addedRows_)
        if (row >= range.firstRow && row <= range.lastRow)
            rows.push_back(row);
    return rows;
}

std::vector<int> GridView::rowsFrom(int row, int count) const
{
    std::vector<int> rows;
    for (auto at = std::lower_bound(addedRows_.begin(), addedRows_.end(), row);
         at != addedRows_.end() && int(rows.size()) < count; ++at)
        rows.push_back(*at);
    return rows;
}

QString GridView::selectionText() const
{
    const GridRange range = selection();
    editor::CountRows counts;
    for (int row : rowsIn(range)) {
        std::vector<std::int32_t>& line = counts.emplace_back();
        for (int deck = range.firstDeck; deck <= range.lastDeck; ++deck)
            line.push_back(count(row, deck));
    }
    return editor::countRowsText(counts);
}

bool GridView::editingKey(QKeyEvent* event)
{
    const QKeyCombination key = event->keyCombination();
    const Qt::KeyboardModifiers plain = event->modifiers() & ~Qt::KeypadModifier;
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(selectionText());
    } else if (event->matches(QKeySequence::Paste)) {
        emit pasteRequested();
    } else if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_D) ||
               key == QKeyCombination(Qt::ControlModifier, Qt::Key_R)) {
        emit fillRequested(event->key() == Qt::Key_D);
    } else if (plain == Qt::NoModifier &&
               (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)) {
        emit clearRequested();
    } else if (plain == Qt::NoModifier && event->key() == Qt::Key_F2) {
        editCount(QString::number(count(focused_.row, focused_.deck)));
    } else if (!(plain & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
               isDigit(event->text())) {
        // By the text it types: some layouts reach the digits with Shift.
        editCount(event->text());
    } else if (plain == Qt::ShiftModifier &&
               (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || event->key() == Qt::Key_Left ||
                event->key() == Qt::Key_Right)) {
        // From the selection's far corner, by cell.
        GridButton to = selected_ ? selectedTo_ : GridButton{focused_.row, focused_.deck, false};
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
            to = rowNeighbour(to, event->key() == Qt::Key_Up ? -1 : 1);
        else
            to.deck += event->key() == Qt::Key_Left ? -1 : 1;
        if (to.isValid())
            selectTo(to.row, to.deck);
    } else {
        return false;
    }
    return true;
}

bool GridView::isEditing() const
{
    return editor_ != nullptr && editor_->isVisible();
}

void GridView::editCount(const QString& start)
{
    if (!focused_.isValid() || !hasRow(focused_.row))
        return;
    // Made on first use: start-up paints without it.
    if (editor_ == nullptr) {
        editor_ = new QLineEdit(this);
        editor_->setFrame(false);
        editor_->setTextMargins(0, 0, 0, 0);
        editor_->installEventFilter(this);
    }
    edited_ = GridButton{focused_.row, focused_.deck, false};
    editor_->setAccessibleName(editor::countEditorName(shownName(edited_.row), edited_.deck));
    editor_->setText(start);
    placeEditor();
    emit wantsVisible(frameRect(edited_).translated(scroll_).united(
        frameRect(GridButton{edited_.row, edited_.deck, true}).translated(scroll_)));
    editor_->show();
    editor_->setFocus(Qt::OtherFocusReason);
    editor_->deselect();
    editor_->end(false);
}

void GridView::placeEditor()
{
    if (editor_ == nullptr || !edited_.isValid())
        return;
    // Over the whole cell, its buttons too: a count's own room is narrow.
    const int left = zoomed(plusLeft(edited_.deck));
    editor_->setGeometry(left - scroll_.x(), zoomed(rowTop(edited_.row)) - scroll_.y(),
                         zoomed(minusLeft(edited_.deck)) + zoomed(ButtonSize) - left,
                         std::max(textHeight(), zoomed(ButtonSize)) + 2);
}

void GridView::closeEditor()
{
    if (!isEditing())
        return;
    closing_ = true;
    const auto done = qScopeGuard([this] { closing_ = false; });
    const bool hadFocus = editor_->hasFocus();
    editor_->hide();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

bool GridView::commitEdit(bool intoSelection)
{
    if (!isEditing())
        return true;
    const QString typed = editor_->text();
    const std::optional<std::int32_t> value = editor::readCount(typed);
    if (!value) {
        emit countRefused(typed);
        return false;
    }
    const GridButton cell = edited_;
    closeEditor();
    if (intoSelection)
        emit countTypedIntoSelection(*value);
    else
        emit countTyped(cell.row, cell.deck, *value);
    return true;
}

void GridView::moveFrame(bool down, bool forward)
{
    const int step = forward ? 1 : -1;
    GridButton target = GridButton{focused_.row, focused_.deck, false};
    if (down)
        target = rowNeighbour(target, step);
    else
        target.deck += step;
    if (!target.isValid() || target.deck < 1 || target.deck > DeckCount)
        return;
    focusButton(target, Qt::OtherFocusReason);
    clearSelection();
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != editor_ || editor_ == nullptr)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut && !closing_ && isEditing()) {
        // Another control took the focus: the count goes in where it is one.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !commitEdit(false))
            closeEditor();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_Escape:
        closeEditor();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers == Qt::ControlModifier) {
            commitEdit(true);
            return true;
        }
        if (commitEdit(false))
            moveFrame(true, modifiers != Qt::ShiftModifier);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (commitEdit(false))
            moveFrame(false, key->key() == Qt::Key_Tab && modifiers != Qt::ShiftModifier);
        return true;
    default:
        return false;
    }
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const GridButton cell = cellAt(pos);
    if (event->button() == Qt::LeftButton && cell.isValid() && countRoom(cell.row, cell.deck).contains(pos)) {
        focusButton(cell, Qt::MouseFocusReason);
        editCount(QString::number(count(cell.row, cell.deck)));
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}
