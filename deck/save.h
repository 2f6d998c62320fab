#pragma once

// Save: what its validation does to each deck (the preview the window shows
// before it), the validation itself, the engine state file and the writing
// of both files, crash-safe by the journal (save_journal.h).

#include "card_list.h"
#include "deck_table.h"
#include "file_system.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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
