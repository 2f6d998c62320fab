#pragma once

#include "card_list.h"
#include "deck_table.h"

#include <vector>

namespace deck {

// What Save's validation changed of what the grid shows: only rows with a
// card count, so a deck that held nothing lost nothing.
struct SaveChanges {
    // The decks it cleared, in order.
    std::vector<int> cleared;
    // It reset the Default deck.
    bool defaultReset = false;
    // It set barred cards of a deck it kept to 0.
    bool barredZeroed = false;
};

// From the table Save was given and the one it wrote. Throws for a card list
// of fewer than 51 entries, as Save does.
SaveChanges saveChanges(const CardList& cards, const DeckTable& before, const DeckTable& after);

} // namespace deck
