#pragma once

#include "card_list.h"
#include "deck_table.h"
#include "file_system.h"

#include <string>

namespace deck {

// Zeroes rows without a card and barred rows, then resets a deck under five
// cards or five kinds: the Default deck to one of each usable card, the
// others to all zero. Throws for a card list of fewer than 51 entries, after
// the rows before the missing one.
void validateDecks(const CardList& cards, DeckTable& table);

// The engine state file for the validated table.
std::string buildStateText(const CardList& cards, const DeckTable& table);

// Validates a copy of the table and writes it to "deck.dat" and "cfg.txt" in
// the working directory, first putting right what an interrupted Save left
// (see save_journal.h). Returns only when both files are in place; on any
// failure it throws, the table is as the caller has it and both old files
// are as they were (the message says so where putting the old "deck.dat"
// back failed too; the journal then stays, for the next start or Save to
// finish the undo). A process that ends half way leaves a folder that
// repairInterruptedSave() puts right, and neither file is absent at any
// moment.
void saveDecks(const CardList& cards, const DeckTable& table);

} // namespace deck
