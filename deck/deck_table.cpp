#include "deck_table.h"

#include "file_system.h"

#include <cassert>

namespace deck {

std::size_t DeckTable::index(int row, int deck)
{
    assert(row >= 1 && row <= 50 && deck >= 1 && deck <= DeckCount);
    return static_cast<std::size_t>((row - 1) * DeckCount + (deck - 1));
}

std::int32_t deckTotal(const DeckTable& table, int deck)
{
    // Unsigned arithmetic wraps without undefined behaviour.
    std::uint32_t sum = 0;
    for (int row = 1; row <= 50; ++row)
        sum += static_cast<std::uint32_t>(table.count(row, deck));
    return static_cast<std::int32_t>(sum);
}

DeckTable decodeDeckFile(const std::string& bytes)
{
    DeckTable table;
    std::size_t used = bytes.size() < DeckFileSize ? bytes.size() : DeckFileSize;
    for (std::size_t cell = 0; cell * 4 < used; ++cell) {
        std::uint32_t value = 0;
        for (std::size_t b = 0; b < 4 && cell * 4 + b < used; ++b)
            value |= std::uint32_t(static_cast<unsigned char>(bytes[cell * 4 + b])) << (8 * b);
        int row = static_cast<int>(cell / DeckCount) + 1;
        int deck = static_cast<int>(cell % DeckCount) + 1;
        table.setCount(row, deck, static_cast<std::int32_t>(value));
    }
    return table;
}

std::string encodeDeckFile(const DeckTable& table)
{
    std::string bytes;
    bytes.reserve(DeckFileSize);
    for (int row = 1; row <= 50; ++row)
        for (int deck = 1; deck <= DeckCount; ++deck) {
            auto value = static_cast<std::uint32_t>(table.count(row, deck));
            for (int b = 0; b < 4; ++b)
                bytes.push_back(static_cast<char>((value >> (8 * b)) & 0xFF));
        }
    return bytes;
}

void loadDeckTable(const std::string& fileName, DeckTable& table)
{
    table = decodeDeckFile(platform::readFileStart(fileName, DeckFileSize));
}

} // namespace deck
