#pragma once

#include "deck_table.h"
#include "rules.h"

#include <cstdint>
#include <vector>

namespace deck {

// One cell's count before and after an edit. The cell is kept as one small
// index so that a long history of steps stays small.
struct CellChange {
    std::int32_t before;
    std::int32_t after;
    std::uint16_t cell; // (row - 1) * DeckCount + (deck - 1)

    int row() const { return cell / DeckCount + 1; }
    int deck() const { return cell % DeckCount + 1; }
};

// What one edit did to the table: every cell whose count it changed, each
// once, in the order first reported. An edit that changed nothing makes an
// empty step.
struct EditStep {
    std::vector<CellChange> changes;

    bool empty() const { return changes.empty(); }
    // The changed cells, in order.
    CellList cells() const;
};

// The step from a table before an edit to the table after it, looking at the
// cells the edit reported (any other cell must be the same in both).
EditStep recordStep(const DeckTable& before, const DeckTable& after, const CellList& cells);

// Every cell of one deck, rows 1 to 50; and of the whole table, row by row.
CellList deckCells(int deck);
CellList tableCells();

// Sets each changed cell to its count after the step (apply) or before it
// (revert), and returns the cells.
CellList applyStep(DeckTable& table, const EditStep& step);
CellList revertStep(DeckTable& table, const EditStep& step);

} // namespace deck
