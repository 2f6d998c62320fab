#pragma once

#include "card_list.h"
#include "deck_table.h"

// The grid's designed places, in the window's client coordinates when
// nothing is scrolled: every size of the rows, the decks, their headings and
// "Empty" buttons is here, so the view, the panes and the window agree.
namespace grid {

constexpr int RowCount = deck::CardRowCount;
using deck::DeckCount;

// From one row's top to the next one's, and from one deck's "+" to the next.
constexpr int RowPitch = 15;
constexpr int DeckPitch = 60;
// The deck headings take the line above row 1.
constexpr int HeadingTop = 90;
constexpr int HeadingHeight = 20;
// A deck's heading starts this far right of its "+".
constexpr int HeadingIndent = 10;
// The "Empty" buttons, one deck wide, above the headings; above them are the
// commands and rules.
constexpr int EmptyTop = 50;
constexpr int EmptyHeight = 30;
constexpr int NameLeft = 5;
// Deck 1's "+".
constexpr int FirstDeckLeft = 195;

constexpr int ButtonSize = 10;
// A count sits between its cell's buttons.
constexpr int CountOffset = 20;
constexpr int MinusOffset = 40;
// The frame around the focused button lies this far outside it.
constexpr int FocusMargin = 2;

constexpr int rowTop(int row)
{
    return HeadingTop + RowPitch * row;
}
constexpr int plusLeft(int deck)
{
    return FirstDeckLeft + DeckPitch * (deck - 1);
}
constexpr int countLeft(int deck)
{
    return plusLeft(deck) + CountOffset;
}
constexpr int minusLeft(int deck)
{
    return plusLeft(deck) + MinusOffset;
}
constexpr int headingLeft(int deck)
{
    return plusLeft(deck) + HeadingIndent;
}

// The inverses: the row whose pitch, from its top down, holds y, and the
// deck whose pitch, from its "+" right, holds x; 0 where no row or deck's
// does.
constexpr int rowAt(int y)
{
    return y < rowTop(1) || y >= rowTop(RowCount + 1) ? 0 : (y - rowTop(1)) / RowPitch + 1;
}
constexpr int deckAt(int x)
{
    return x < plusLeft(1) || x >= plusLeft(DeckCount + 1) ? 0 : (x - plusLeft(1)) / DeckPitch + 1;
}

// Scrolled down, everything above row 1 stays; scrolled right, everything
// left of deck 1's first button does.
constexpr int FrozenTop = rowTop(1);
constexpr int FrozenLeft = plusLeft(1);

static_assert(rowAt(rowTop(7)) == 7 && rowAt(rowTop(8) - 1) == 7 && rowAt(rowTop(1) - 1) == 0);
static_assert(deckAt(plusLeft(3)) == 3 && deckAt(plusLeft(4) - 1) == 3 && deckAt(plusLeft(15)) == 0);

// The zoom the window is shown at, in percent: at 100 every place above is
// as designed; the layout multiplies each designed number by it, to the
// nearest pixel, so that a place's size is the same wherever it stands.
// Held here, read inline: the layout asks for it at every place it draws.
namespace detail {
inline int shownZoomPercent = 100;
} // namespace detail
inline int zoomPercent()
{
    return detail::shownZoomPercent;
}
inline void setZoomPercent(int percent)
{
    detail::shownZoomPercent = percent;
}

constexpr int zoomedBy(int percent, int designed)
{
    return designed >= 0 ? (designed * percent + 50) / 100 : -((-designed * percent + 50) / 100);
}
inline int zoomed(int designed)
{
    return zoomedBy(zoomPercent(), designed);
}

// Where the pointer picks a cell, as shown and unscrolled: a cell's part of
// its row and deck reaches halfway into the gaps around its buttons, so that
// a button takes half of each gap beside it (a larger target, as WCAG's
// target size asks) while it is drawn at its designed place. Deck 1's starts
// at its "+": the names reach it.
inline int cellTop(int row)
{
    const int top = zoomed(rowTop(row));
    return top - (top - zoomed(rowTop(row - 1)) - zoomed(ButtonSize)) / 2;
}
inline int cellLeft(int deck)
{
    if (deck <= 1)
        return zoomed(FrozenLeft);
    const int left = zoomed(plusLeft(deck));
    return left - (left - zoomed(minusLeft(deck - 1)) - zoomed(ButtonSize)) / 2;
}

// Where a click presses a cell's button, from the cell's top and, for the
// "+", from its left or, for the "-", from the "-" itself (the count room
// comes right up to it): to halfway into the gap below, and into the gap
// to the count or to the next deck's "+". The gap's middle pixel, where it
// has one, is no button's.
inline int targetBottom(int row)
{
    const int end = zoomed(rowTop(row)) + zoomed(ButtonSize);
    return end + (zoomed(rowTop(row + 1)) - end) / 2;
}
inline int targetRight(int deck, bool minus)
{
    const int end = zoomed(minus ? minusLeft(deck) : plusLeft(deck)) + zoomed(ButtonSize);
    return end + (zoomed(minus ? plusLeft(deck + 1) : countLeft(deck)) - end) / 2;
}

namespace detail {
// The last of 1 to count whose start is at or before at; 0 where none is or
// at lies at or past the end of the last.
template <typename Start> int spanAt(int at, int count, Start start)
{
    if (at < start(1) || at >= start(count + 1))
        return 0;
    int low = 1;
    int high = count;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (start(middle) <= at)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}
} // namespace detail

// The row and the deck whose cell holds a shown, unscrolled place; 0 for none.
inline int cellRowAt(int y)
{
    return detail::spanAt(y, RowCount, cellTop);
}
inline int cellDeckAt(int x)
{
    return detail::spanAt(x, DeckCount, cellLeft);
}

} // namespace grid
