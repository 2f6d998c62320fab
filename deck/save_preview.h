#pragma once

#include "card_list.h"
#include "deck_table.h"

#include <array>
#include <cstdint>

namespace deck {

// A deck below this many cards, or this many different cards, does not
// survive Save.
constexpr int MinimumDeckSize = 5;

// What Save's validation does to a deck: keeps it, clears it (palette and AI
// decks) or resets it (Default: one copy of every card that is not barred).
enum class SaveFate { Keep, Clear, Reset };

// One deck as validation sees it: rows without a card and barred rows count
// as 0.
struct DeckPreview {
    std::int32_t total = 0; // wraps as a 32-bit sum, as validation's does
    int kinds = 0;          // rows with a count above 0
    SaveFate fate = SaveFate::Keep;
    // Some row with a card, barred or not, holds a count other than 0 now:
    // clearing or resetting the deck then undoes something the user sees.
    bool holdsCounts = false;
};

// What validation would do to one deck, without changing the table. Throws
// "List index out of bounds" for a card list of fewer than 51 entries, as
// validation does.
DeckPreview previewDeck(const CardList& cards, const DeckTable& table, int deck);

// Every deck, indexed by deck number from 1; slot 0 is unused.
using SavePreview = std::array<DeckPreview, DeckCount + 1>;
SavePreview previewSave(const CardList& cards, const DeckTable& table);

} // namespace deck
