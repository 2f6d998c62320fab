#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace deck {

constexpr int DeckCount = 14;
constexpr int DefaultDeck = 1;
constexpr int AiDeck = 14;
constexpr std::size_t DeckFileSize = 50 * DeckCount * 4;

// Card rows 1 to 50 by decks 1 to 14 of signed 32-bit counts, all zero at
// first; "deck.dat" is its memory image.
class DeckTable {
public:
    std::int32_t count(int row, int deck) const { return cells_[index(row, deck)]; }
    void setCount(int row, int deck, std::int32_t value) { cells_[index(row, deck)] = value; }

    bool operator==(const DeckTable& other) const { return cells_ == other.cells_; }
    bool operator!=(const DeckTable& other) const { return !(*this == other); }

private:
    static std::size_t index(int row, int deck);
    std::array<std::int32_t, 50 * DeckCount> cells_{};
};

// The sum of one deck over all 50 rows, wrapping as a 32-bit sum.
std::int32_t deckTotal(const DeckTable& table, int deck);

// The table from the bytes of a deck file: at most the first 2800 bytes are
// used; a short file leaves the rest zero, a cut last value keeping the bytes
// it has as its low-order bytes.
DeckTable decodeDeckFile(const std::string& bytes);
// The 2800 bytes of the file, little-endian whatever the host.
std::string encodeDeckFile(const DeckTable& table);

// Loads a deck file into the table; throws "Cannot open file" and leaves the
// table as it was when the file cannot be opened.
void loadDeckTable(const std::string& fileName, DeckTable& table);

} // namespace deck
