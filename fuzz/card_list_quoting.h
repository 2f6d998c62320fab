#pragma once

#include "card_encoding.h"

#include <string>
#include <vector>

namespace deck {

// Writes entries as a card list that splits back to them: each entry between
// "|" characters with every "|" doubled, entries separated by a space. Under
// a double-byte code page a "|" that is the second byte of a character is
// not doubled. An entry that no card list can hold (one with a zero byte, or
// whose last byte is a lead byte, which would swallow the closing quote) is
// left out; kept receives the entries that were written.
std::string quoteCardList(const std::vector<std::string>& entries, const CodePage& codePage,
                          std::vector<std::string>& kept);

} // namespace deck
