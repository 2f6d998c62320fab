#pragma once

// Reading the card file, names.txt, into a card list.

#include "card_list.h"

#include <string>

namespace deck {

// Reads a card file and splits it by the code page of its text
// (platform::cardListCodePage, card_code_page.h), reading only as far as the
// title and the 50 rows go: entries after row 50 of a file that goes on are
// not kept. A file in UTF-16 with a byte order mark is read as its text in
// UTF-8.
void readCardList(const std::string& fileName, CardList& list);

} // namespace deck
