#pragma once

#include "card_list.h"
#include "deck_table.h"

#include <string>

namespace deck {

constexpr const char* CardFileName = "names.txt";
constexpr const char* DeckFileName = "deck.dat";
constexpr const char* StateFileName = "cfg.txt";

// Zeroes rows without a card and barred rows, then resets a deck under five
// cards or five kinds: the Default deck to one of each usable card, the
// others to all zero. Throws for a card list of fewer than 51 entries, after
// the rows before the missing one.
void validateDecks(const CardList& cards, DeckTable& table);

// The engine state file for the validated table.
std::string buildStateText(const CardList& cards, const DeckTable& table);

// Validates the decks and writes "deck.dat" and "cfg.txt" in the working
// directory. Returns only when both files were written in full; on any
// failure it throws and the old files stay as they were, unless the failure
// came after "deck.dat" was already replaced.
void saveDecks(const CardList& cards, DeckTable& table);

} // namespace deck
