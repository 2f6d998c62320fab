#pragma once

#include "deck_table.h"
#include "rules.h"

#include <cstdint>
#include <vector>

namespace deck {

// One cell's count before and after an edit.
struct CellChange {
    Cell cell;
    std::int32_t before;
    std::int32_t after;

    bool operator==(const CellChange& other) const
    {
        return cell == other.cell && before == other.before && after == other.after;
    }
};

// What one edit did to the table: every cell whose count it changed, each
// once, in the order first reported; empty for an edit that changed nothing.
// A history holds many, so the changes are kept packed: per cell its
// distance from the one before and its two counts, each in as few bytes as
// its value needs (an "Empty" of a deck of small counts takes 3 bytes a
// cell).
class EditStep {
public:
    bool empty() const { return bytes_.empty(); }
    std::vector<CellChange> changes() const;
    // The changed cells, in order.
    CellList cells() const;

private:
    friend EditStep recordStep(const DeckTable&, const DeckTable&, const CellList&);
    friend CellList applyStep(DeckTable&, const EditStep&);
    friend CellList revertStep(DeckTable&, const EditStep&);
    template <typename Visit> void forEach(Visit visit) const;
    // Sets each changed cell to one of its counts; returns the cells.
    CellList setCounts(DeckTable& table, bool after) const;
    std::vector<std::uint8_t> bytes_;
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
