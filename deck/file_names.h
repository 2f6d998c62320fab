#pragma once

// The names of the character's files that the program reads and writes, in
// the working folder.

namespace deck {

constexpr const char* CardFileName = "names.txt";
constexpr const char* DeckFileName = "deck.dat";
constexpr const char* StateFileName = "cfg.txt";

} // namespace deck
