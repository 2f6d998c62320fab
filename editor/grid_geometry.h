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

} // namespace grid
