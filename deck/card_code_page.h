#pragma once

// Which code page a card file is in. Characters come from Windows systems of
// every language, so the file's own bytes decide, not only the system's.

#include "code_page.h"

#include <optional>
#include <string>

namespace deck {

// The code page of a card file's text (or its start, textEnds false) on a
// system whose code page is system:
// - valid UTF-8 (a byte order mark or not) is UTF-8;
// - otherwise the candidates are the system's legacy code page and 1252,
//   932, 936, 949, 950, 1251 and 1250. Of those whose split of the title
//   and the 50 rows shows the fewest signs of a wrong one
//   (checkCardListSplit), the likeliest read the fewest rare characters,
//   then the fewest uncommon ones (CharacterKind). The system's wins if it
//   is among the likeliest, or single-byte and among the fewest signs; else
//   the detector's answer if it is among the likeliest; else the first of
//   them in that order.
// nullopt while more of the file could still change the answer.
std::optional<CodePage> chooseCardCodePage(const std::string& text, bool textEnds, const CodePage& system);

namespace platform {
// The code page a card file's text is split and shown by, chosen for this
// system's code page. Where text is only the start of the file (textEnds
// false) and more of it could change the answer, nullopt; never with
// textEnds.
std::optional<CodePage> cardListCodePage(const std::string& text, bool textEnds = true);
} // namespace platform

} // namespace deck
