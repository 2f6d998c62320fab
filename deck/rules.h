#pragma once

#include "card_list.h"
#include "deck_table.h"
#include "random_source.h"

#include <vector>

namespace deck {

constexpr int AiRandomRowCount = 24;

struct Cell {
    int row;
    int deck;
    bool operator==(const Cell& other) const { return row == other.row && deck == other.deck; }
};
using CellList = std::vector<Cell>;

// Each rule changes the table in place and returns, in order, the cells whose
// count labels must be shown anew.

// One more copy: the first always, a further one while it stays below half.
CellList addCopy(DeckTable& table, int row, int deck);
// One copy less, then every card of the deck above half is cut to half.
CellList removeCopy(DeckTable& table, int row, int deck);
// Zeroes every row of the deck that has a card.
CellList emptyDeck(const CardList& cards, DeckTable& table, int deck);
// Draws the AI deck's counts of rows 1 to 24 that have a card.
CellList fillAiDeck(const CardList& cards, DeckTable& table, RandomSource& random);

} // namespace deck
