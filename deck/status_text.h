#pragma once

#include "save.h"
#include "startup_step.h"

#include <cstdint>
#include <string>

namespace deck {

// The texts that tell the user what Save and "+" will do. Card names come in
// as shown (UTF-8); the texts go out in UTF-8.

// "Default", "PAL 1" to "PAL 12", "AI".
std::string deckName(int deck);

// Why Save clears or resets the deck ("4 different cards: a deck needs at
// least 5"); empty for a deck that Save keeps.
std::string saveReasonText(const DeckPreview& preview);

// One deck's figures and what Save does to it ("PAL 3: 14 cards, 4 different.
// Save will clear it: 4 different cards: ...").
std::string deckStatusText(int deck, const DeckPreview& preview);

// The decks that hold counts now and that Save would clear or reset ("Save
// will clear PAL 3, AI; Default will be reset").
std::string saveSummaryText(const SavePreview& previews);

// Why "+" took no copy: the card already has half of the deck's total or more
// ("Fire Ball is at half of PAL 3 (7 of 14)").
std::string refusedAddText(const std::string& cardName, int deck, std::int32_t count, std::int32_t total);

// Why Save cannot run on a card list without all 50 rows ("names.txt has 30
// entries; it needs the title and 50 rows").
std::string shortCardListText(int entries);

// What stopped start-up before it read the card file ("Start-up stopped:
// names.txt could not be read"); empty once the card file was read.
std::string startupStoppedText(StartupStep reached);

// Start-up could not read the deck file: no grid was built, and Save writes
// both files from zero counts.
std::string missingDeckFileText();

} // namespace deck
