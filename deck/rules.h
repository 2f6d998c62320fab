#pragma once

// The rules by which counts change: "+", "-", "Empty" and the AI deck's
// random fill, with where its random counts come from.

#include "card_list.h"
#include "deck_table.h"

#include <cstdint>
#include <random>
#include <vector>

namespace deck {

// Where the AI deck's random counts come from.

// Uniform random integers for the AI deck.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer from 0 to bound - 1.
    virtual int draw(int bound) = 0;
};

// The program's generator, seeded once from a clock.
class ClockSeededRandom : public RandomSource {
public:
    ClockSeededRandom();
    explicit ClockSeededRandom(std::uint64_t seed) : engine_(seed) {}
    int draw(int bound) override;

private:
    std::mt19937_64 engine_;
};

// The rules.

constexpr int AiRandomRowCount = 24;

struct Cell {
    int row;
    int deck;
    bool operator==(const Cell& other) const { return row == other.row && deck == other.deck; }
};
using CellList = std::vector<Cell>;

// Each rule changes the table in place and returns, in order, the cells whose
// count labels must be shown anew.

// One more copy: the first always, a further one while it stays below half.
CellList addCopy(DeckTable& table, int row, int deck);
// One copy less, then every card of the deck above half is cut to half.
CellList removeCopy(DeckTable& table, int row, int deck);
// Zeroes every row of the deck that has a card.
CellList emptyDeck(const CardList& cards, DeckTable& table, int deck);
// Draws the AI deck's counts of rows 1 to 24 that have a card.
CellList fillAiDeck(const CardList& cards, DeckTable& table, RandomSource& random);

// A count asked for one row of a deck.
struct WantedCount {
    int row;
    std::int32_t count;
};

// A cell whose count stopped short of the one asked for.
struct ShortCount {
    int row;
    int deck;
    std::int32_t reached;
    std::int32_t wanted;
    bool operator==(const ShortCount& other) const
    {
        return row == other.row && deck == other.deck && reached == other.reached && wanted == other.wanted;
    }
};

struct CountsSet {
    // Every cell of the deck whose count changed, in row order.
    CellList changed;
    // In row order.
    std::vector<ShortCount> stoppedShort;
};

// Brings the deck's rows to the counts asked for (one per row; the last for a
// row named twice) as the buttons would: first each row that goes down, in
// row order, by "-" presses until it is at or below its count or "-" changes
// nothing; then rounds of one "+" press on each row still below its count, in
// row order, until a round takes no copy. The outcome is computed, not
// pressed out, so any counts settle at once.
CountsSet setCounts(DeckTable& table, int deck, std::vector<WantedCount> wanted);

// Dry runs of the buttons, on a copy of the table.

// The highest count that "+" presses can bring the row to in the deck; the
// count itself where "+" takes no copy.
std::int32_t plusReach(const DeckTable& table, int row, int deck);

// Another row that one "-" would cut, with its count before and after.
struct CutCount {
    int row;
    std::int32_t before;
    std::int32_t after;
    bool operator==(const CutCount& other) const
    {
        return row == other.row && before == other.before && after == other.after;
    }
};
// The other rows of the deck that one "-" on the row would lower, in row
// order; none where it cuts only the row itself.
std::vector<CutCount> removePreview(const DeckTable& table, int row, int deck);

// What "Empty" would take out of the deck: the copies of the rows with a card
// and a count above 0, and how many such rows.
struct EmptyTake {
    std::int64_t cards = 0;
    int kinds = 0;
};
EmptyTake emptyPreview(const CardList& cards, const DeckTable& table, int deck);

} // namespace deck
