#include "edit_step.h"

#include <bitset>

namespace deck {

namespace {

std::uint16_t cellIndex(int row, int deck)
{
    return static_cast<std::uint16_t>((row - 1) * DeckCount + (deck - 1));
}

} // namespace

CellList EditStep::cells() const
{
    CellList list;
    list.reserve(changes.size());
    for (const CellChange& change : changes)
        list.push_back({change.row(), change.deck()});
    return list;
}

EditStep recordStep(const DeckTable& before, const DeckTable& after, const CellList& cells)
{
    // A "-" may report a cell twice: as cut and as the one pressed.
    std::bitset<CardRowCount * DeckCount> seen;
    EditStep step;
    for (const Cell& cell : cells) {
        const std::uint16_t index = cellIndex(cell.row, cell.deck);
        const std::int32_t was = before.count(cell.row, cell.deck);
        const std::int32_t now = after.count(cell.row, cell.deck);
        if (was == now || seen.test(index))
            continue;
        seen.set(index);
        step.changes.push_back({was, now, index});
    }
    // Exactly as large as it needs to be: a history holds many.
    step.changes.shrink_to_fit();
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

CellList applyStep(DeckTable& table, const EditStep& step)
{
    for (const CellChange& change : step.changes)
        table.setCount(change.row(), change.deck(), change.after);
    return step.cells();
}

CellList revertStep(DeckTable& table, const EditStep& step)
{
    for (const CellChange& change : step.changes)
        table.setCount(change.row(), change.deck(), change.before);
    return step.cells();
}

} // namespace deck
