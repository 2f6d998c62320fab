#pragma once

#include "card_list.h"
#include "deck_table.h"

#include <string>

namespace deck {

// The names of the steps that Undo and Redo take back and do again, and
// what the status bar says of them. Card names come in as shown (UTF-8);
// the texts go out in UTF-8.

// "+ Fire Ball in PAL 3", "- Fire Ball in PAL 3".
std::string addStepText(const std::string& cardName, int deck);
std::string removeStepText(const std::string& cardName, int deck);
// "Empty PAL 3".
std::string emptyStepText(int deck);
// The draw of a AI Randomdeck whose Save failed.
std::string aiDrawStepText();
// What a Save that kept the window open changed in the grid.
std::string saveStepText();

// "Undone: Empty PAL 3", "Redone: Empty PAL 3".
std::string undoneText(const std::string& step);
std::string redoneText(const std::string& step);

// What Save changed in the grid, from the table it was given and the one it
// wrote ("Saved. PAL 3 was cleared; Default was reset"; "Saved." when
// nothing shown changed). Throws for a card list of fewer than 51 entries,
// as Save does.
std::string savedText(const CardList& cards, const DeckTable& before, const DeckTable& after);

} // namespace deck
