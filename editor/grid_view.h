#pragma once

#include "card_list.h"
#include "deck_table.h"
#include "grid_geometry.h"
#include "look_cache.h"
#include "rules.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QLineEdit;
class QStyleOptionButton;

// A "+" or "-" button of the grid: the card row and the deck of its cell.
// The grid view paints the buttons and hands this value to the handlers.
struct ZButton {
    int row = 0;
    int column = 0;
};

// One button of the grid: its cell and whether it is the cell's "-".
struct GridButton {
    int row = 0;
    int deck = 0;
    bool minus = false;

    bool isValid() const { return row > 0; }
    bool operator==(const GridButton& o) const { return row == o.row && deck == o.deck && minus == o.minus; }
    bool operator!=(const GridButton& o) const { return !(*this == o); }
};

// One part of the grid in the order Tab goes through its buttons: a row's
// name, or a cell's "+", count or "-".
struct GridPart {
    enum class Kind { Name, Plus, Count, Minus };
    int row = 0;
    // 0 for a name.
    int deck = 0;
    Kind kind = Kind::Name;

    static GridPart of(const GridButton& button)
    {
        return GridPart{button.row, button.deck, button.minus ? Kind::Minus : Kind::Plus};
    }
    bool isValid() const { return row > 0; }
    bool isButton() const { return kind == Kind::Plus || kind == Kind::Minus; }
    GridButton button() const { return GridButton{row, deck, kind == Kind::Minus}; }
};

// A rectangle of cells: the rows from firstRow to lastRow that have a card,
// in the decks from firstDeck to lastDeck.
struct GridRange {
    int firstRow = 0;
    int lastRow = 0;
    int firstDeck = 0;
    int lastDeck = 0;

    bool isValid() const { return firstRow > 0; }
    bool contains(int row, int deck) const
    {
        return row >= firstRow && row <= lastRow && deck >= firstDeck && deck <= lastDeck;
    }
};

// The grid of cards by decks as one widget: for every row with a card the
// name band, and per deck the count between its "+" and "-" buttons, all at
// their designed places. It reads the window's card list and deck table as a
// view reads its model, and is told which counts change. A barred card's name
// is drawn in the disabled text colour; where that colour would all but
// vanish into the row's band, in one halfway between the text colour and the
// band. The buttons look and behave as push buttons: the style draws them,
// they act on a left-button release inside the pressed button, and the
// keyboard moves between them (Tab in the parts' order, arrows by cell, Space
// or Enter to press the framed button, "+" and "-" to press the framed cell's
// "+" or "-").
//
// The view covers the whole client area; the rows scroll under what lies
// above row 1, and the decks under the name column.
class GridView : public QWidget {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    // What the view shows from now on, read anew: a row for each row of the
    // card list with a card, named as the list names it, and the table's
    // counts in its cells. Both stay the caller's and must outlive the view,
    // which keeps no copy of either. A card list without every row throws
    // "List index out of bounds" at the first one missing; the rows before it
    // are shown.
    void setModel(const deck::CardList& cards, const deck::DeckTable& table);
    // Shows no rows, as before any model was given: the character's folder
    // is read anew or another is opened.
    void clearModel();
    // Null until the model is given.
    const deck::DeckTable* table() const { return table_; }
    // The table's counts of these cells changed, each cell named once:
    // each is repainted, and its new count told to screen readers.
    void cellsChanged(const deck::CellList& cells);

    bool hasRow(int row) const;
    // The rows with a card in order, as screen readers count them: how many,
    // the row at a place among them (0 past the end), and a row's place
    // (-1 for a row without a card).
    int shownRowCount() const { return int(addedRows_.size()); }
    int shownRowAt(int index) const;
    int shownRowIndex(int row) const;
    // The row's name as drawn and read out: cut to MaxShownName.
    QString shownName(int row) const;
    // Shown over the name, after the name itself where that is cut: why a
    // barred name is dimmed; empty for any other.
    QString nameToolTip(int row) const;
    // What the "+" or "-" will do, worked out by a dry run of the rule when
    // asked: its tooltip, or with now the count it starts from, for screen
    // readers.
    QString buttonPreview(const GridButton& button, bool now) const;

    // Comparing: each count of the other decks that differs from the
    // compared deck's shows its difference beside it, as the counts change.
    // 0 ends it.
    void setComparedDeck(int deck);
    int comparedDeck() const { return compared_; }
    // The count less the compared deck's, exact; 0 while not comparing.
    qint64 difference(int row, int deck) const;
    // How many rows with a card differ from the compared deck's in the deck.
    int differingRows(int deck) const;

    // What is scrolled away: x moves the decks, y the rows.
    QPoint scrollOffset() const { return scroll_; }
    void setScrollOffset(const QPoint& offset);
    // Right and bottom edges of the painted rows and cells, unscrolled.
    QSize contentSize() const;
    // Everything laid out and drawn anew at the window's zoom
    // (grid::zoomPercent), which the font has followed.
    void zoomChanged();

    // Places in view coordinates, with the scrolling applied.
    QRect buttonRect(const GridButton& button) const;
    // A count too wide for its room ends in "…" before the "-"; the rect is
    // that of the text as shown.
    QRect countRect(int row, int deck) const;
    QString countText(int row, int deck) const;
    bool isCountCut(int row, int deck) const;
    QRect nameRect(int row) const;
    // The button a click at pos presses: the one drawn there, or the
    // nearest of its cell within half the gap beside it (grid::targetRight).
    GridButton buttonAt(const QPoint& pos) const;
    // The cell whose part of its row holds pos: from halfway into the gap
    // before its "+" to halfway into the one after its "-", so that moving
    // along a row meets no gap (grid::cellLeft); minus unused.
    GridButton cellAt(const QPoint& pos) const;

    // The parts, numbered row by row: each row's name, then per deck its
    // "+", its count and its "-". Tab goes through the buttons in this
    // order; screen readers see the cells as a table (grid_accessible.h).
    int partCount() const;
    // -1 for a part the grid does not have.
    int partIndex(const GridPart& part) const;
    // An invalid part for an index out of range.
    GridPart partAt(int index) const;
    // The part drawn at a place of the view, or an invalid one.
    GridPart partUnder(const QPoint& pos) const;
    QRect partRect(const GridPart& part) const;
    // Whether any of the part is on the view and not under a frozen part.
    bool isOnView(const GridPart& part) const;

    // Keyboard focus among the buttons. focusedButton is kept while the view
    // has no focus and is where the focus returns to.
    GridButton focusedButton() const { return focused_; }
    void focusButton(const GridButton& button, Qt::FocusReason reason = Qt::OtherFocusReason);
    // Acts as a click on the button does.
    void press(const GridButton& button);

    // Every button in Tab order, the parts' order: rows in order, decks 1
    // to 14, "+" then "-".
    GridButton firstButton() const;
    GridButton lastButton() const;
    GridButton nextButton(const GridButton& from, bool forward) const;

    // The cells Delete, a fill or Ctrl+Enter act on: the selection, or the
    // framed cell where nothing is selected. Shift+arrows, Shift+click, a
    // drag over the counts, a deck's header or Ctrl+A select; a move of the
    // frame without Shift lets go of the selection.
    GridRange selection() const;
    bool hasSelection() const { return selected_; }
    bool isCellSelected(int row, int deck) const;
    // From the framed cell to the cell given.
    void selectTo(int row, int deck);
    // A deck's column, framing its first cell.
    void selectDeck(int deck);
    void selectAll();
    void clearSelection();
    // The range's rows that have a card, in order.
    std::vector<int> rowsIn(const GridRange& range) const;
    // Up to count rows with a card, from row on.
    std::vector<int> rowsFrom(int row, int count) const;
    // The selection's counts, one line a row with a card, tab between decks.
    QString selectionText() const;

    // The editor over the framed count, opened by a digit, F2 or a double
    // click; null until first opened.
    QLineEdit* countEditor() const { return editor_; }
    bool isEditing() const;
    void editCount(const QString& start);

signals:
    void plusClicked(ZButton sender);
    void minusClicked(ZButton sender);
    // A rectangle, unscrolled, that the scroll position should bring into view.
    void wantsVisible(const QRect& rect);
    // The cell under the mouse, or with the focus while the view has it;
    // row and deck 0 for none.
    void hoveredCellChanged(int row, int deck);
    void focusedCellChanged(int row, int deck);
    // A context menu asked for at a place on the screen: over a cell, or
    // from the keyboard at the framed button, deck is that cell's; 0 over
    // the names.
    void contextMenuWanted(const QPoint& globalPos, int deck);
    // Comparing began or ended, or a change while comparing may have changed
    // how the decks differ.
    void comparisonChanged();
    // A count typed into a cell, committed by Enter or Tab.
    void countTyped(int row, int deck, std::int32_t count);
    // A count typed and committed by Ctrl+Enter, for every cell of selection().
    void countTypedIntoSelection(std::int32_t count);
    // What the editor would not take; it stays open.
    void countRefused(const QString& typed);
    // Delete or Backspace: the counts of selection() to 0.
    void clearRequested();
    // Ctrl+V: the clipboard's counts from the framed cell on.
    void pasteRequested();
    // Ctrl+D fills the selection's top row down, Ctrl+R its first deck right.
    void fillRequested(bool down);
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;

private:
    // A row as the model had it when given, and caches of what is drawn of
    // it, made when first needed.
    struct Row {
        bool added = false;
        // shownName's; longer: the card list's name is cut there.
        mutable std::optional<QString> name;
        mutable bool longer = false;
        QString elided; // the name as drawn, cut to its place in the font of elidedFont
        std::optional<QFont> elidedFont;
        TextLine elidedLine; // elided laid out, to be drawn
    };

    // Lets go of the rows shown and of everything held on them: the frame,
    // the selection, a press, the open count editor.
    void dropRows();
    int textHeight() const;
    // The table's count of a shown cell; 0 elsewhere.
    std::int32_t count(int row, int deck) const;
    // Where a count is drawn: from its place to its cell's "-".
    QRect countRoom(int row, int deck) const;
    // Names and counts on a row's band: the palette's text colour, or one
    // that reads on the light band where that does not.
    QColor bandTextColour(int row) const;
    // A selected count's colour on the theme's highlight.
    QColor selectedTextColour() const;
    void paintRow(QPainter& painter, int row, const QRect& area);
    // A count with its difference from the compared deck's after it where
    // both fit before the "-", else with a line under it.
    void paintComparedCount(QPainter& painter, int row, int deck, qint64 difference, const QPalette& colours,
                            const QColor& background);
    const QString& elidedName(int row);
    void paintButton(QPainter& painter, const GridButton& button, const QStyleOptionButton& base);
    void paintFocusFrame(QPainter& painter, const GridButton& button);
    // Whether the row's band lies under the whole of each of its buttons.
    bool isBandUnderButtons() const;
    // Whether every button of the row shows its look at rest: none under the
    // mouse, held down or framed.
    bool isRowAtRest(int row) const;
    // All the row's buttons at rest, drawn once per band and copied.
    void paintRestingButtons(QPainter& painter, int row, const QStyleOptionButton& base);
    void updateButton(const GridButton& button);
    // Lets go of a button Space holds down, with no press; the button let go,
    // or an invalid one where none was held.
    GridButton releaseKeyPress();
    void setHovered(const QPoint& pos);
    GridButton rowNeighbour(const GridButton& from, int step) const;
    // The first button from the part at index on, going by step.
    GridButton buttonFrom(int index, int step) const;
    // Where the button's focus frame goes.
    QRect frameRect(const GridButton& button) const;
    void announceFocus();
    // The keys of selecting, copying, pasting, filling and typing a count;
    // false for any other.
    bool editingKey(QKeyEvent* event);
    void setSelection(const GridButton& from, const GridButton& to);
    void placeEditor();
    // The typed count for the edited cell, or for the selection; false where
    // it is refused and the editor stays open.
    bool commitEdit(bool intoSelection);
    void closeEditor();
    // After a commit: to the next row with a card, or the next deck.
    void moveFrame(bool down, bool forward);

    const deck::CardList* cards_ = nullptr;
    const deck::DeckTable* table_ = nullptr;
    std::array<Row, grid::RowCount + 1> rows_;
    // The rows added, in order: a row's place here is its place among the
    // parts.
    std::vector<int> addedRows_;
    QPoint scroll_;
    GridButton focused_;
    GridButton hovered_;
    GridButton hoveredCell_;
    // Pressed with the mouse or with Space; shown sunken while down.
    GridButton pressed_;
    bool pressedDown_ = false;
    bool pressedByKey_ = false;
    // Each distinct look of a "+" or "-", drawn once.
    ButtonLookCache looks_;
    // Each distinct look of a count, drawn once.
    TextLookCache counts_;
    // And of a count with its difference from the compared deck's.
    PieceCache comparedCounts_;
    // The differences' colour on each background met.
    QHash<QRgb, QColor> noteColours_;
    // A whole row of buttons at rest for each band, drawn once.
    PieceCache restingRows_;
    // The selection runs from one corner to the other, both cells.
    bool selected_ = false;
    GridButton selectedFrom_;
    GridButton selectedTo_;
    // A left-button drag over the counts selects.
    bool dragging_ = false;
    int compared_ = 0;
    QLineEdit* editor_ = nullptr;
    GridButton edited_;
    // Set while a commit or close runs, when the editor's own focus-out
    // must not commit again.
    bool closing_ = false;
};
