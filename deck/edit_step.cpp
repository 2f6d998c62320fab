#include "edit_step.h"

#include <bitset>

namespace deck {

namespace {

int cellIndex(const Cell& cell)
{
    return (cell.row - 1) * DeckCount + (cell.deck - 1);
}

Cell cellAt(int index)
{
    return {index / DeckCount + 1, index % DeckCount + 1};
}

// Signed values as unsigned ones whose size follows their magnitude: 0, -1,
// 1, -2, ... become 0, 1, 2, 3, ...
std::uint32_t zigzag(std::int32_t value)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(value);
    return (bits << 1) ^ (value < 0 ? 0xFFFFFFFFu : 0u);
}

std::int32_t unzigzag(std::uint32_t bits)
{
    return static_cast<std::int32_t>((bits >> 1) ^ (0u - (bits & 1u)));
}

// Seven bits a byte, the high bit set on every byte but the last.
void put(std::vector<std::uint8_t>& bytes, std::int32_t value)
{
    std::uint32_t bits = zigzag(value);
    while (bits >= 0x80u) {
        bytes.push_back(static_cast<std::uint8_t>(bits | 0x80u));
        bits >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(bits));
}

std::int32_t take(const std::uint8_t*& at)
{
    std::uint32_t bits = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t byte = *at++;
        bits |= std::uint32_t(byte & 0x7Fu) << shift;
        if ((byte & 0x80u) == 0)
            return unzigzag(bits);
    }
}

} // namespace

template <typename Visit> void EditStep::forEach(Visit visit) const
{
    const std::uint8_t* at = bytes_.data();
    const std::uint8_t* const end = at + bytes_.size();
    int index = 0;
    while (at != end) {
        index += take(at);
        const std::int32_t before = take(at);
        const std::int32_t after = take(at);
        visit(CellChange{cellAt(index), before, after});
    }
}

std::vector<CellChange> EditStep::changes() const
{
    std::vector<CellChange> list;
    forEach([&list](const CellChange& change) { list.push_back(change); });
    return list;
}

CellList EditStep::cells() const
{
    CellList list;
    forEach([&list](const CellChange& change) { list.push_back(change.cell); });
    return list;
}

EditStep recordStep(const DeckTable& before, const DeckTable& after, const CellList& cells)
{
    // A "-" may report a cell twice: as cut and as the one pressed.
    std::bitset<CardRowCount * DeckCount> seen;
    EditStep step;
    int previous = 0;
    for (const Cell& cell : cells) {
        const int index = cellIndex(cell);
        const std::int32_t was = before.count(cell.row, cell.deck);
        const std::int32_t now = after.count(cell.row, cell.deck);
        if (was == now || seen.test(index))
            continue;
        seen.set(index);
        put(step.bytes_, index - previous);
        put(step.bytes_, was);
        put(step.bytes_, now);
        previous = index;
    }
    // Exactly as large as it needs to be.
    step.bytes_.shrink_to_fit();
    return step;
}

CellList deckCells(int deck)
{
    CellList cells;
    cells.reserve(CardRowCount);
    for (int row = 1; row <= CardRowCount; ++row)
        cells.push_back({row, deck});
    return cells;
}

CellList tableCells()
{
    CellList cells;
    cells.reserve(CardRowCount * DeckCount);
    for (int row = 1; row <= CardRowCount; ++row)
        for (int deck = 1; deck <= DeckCount; ++deck)
            cells.push_back({row, deck});
    return cells;
}

CellList EditStep::setCounts(DeckTable& table, bool after) const
{
    CellList cells;
    forEach([&](const CellChange& change) {
        table.setCount(change.cell.row, change.cell.deck, after ? change.after : change.before);
        cells.push_back(change.cell);
    });
    return cells;
}

CellList applyStep(DeckTable& table, const EditStep& step)
{
    return step.setCounts(table, true);
}

CellList revertStep(DeckTable& table, const EditStep& step)
{
    return step.setCounts(table, false);
}

} // namespace deck
