#include "edit_step.h"
#include "rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace deck;

namespace {

constexpr int D = 4;

CardList cards(std::vector<std::string> names)
{
    names.insert(names.begin(), "Title");
    names.resize(51);
    return CardList(names);
}

struct StepCase {
    const char* what;
    std::vector<std::pair<int, std::int32_t>> before; // row -> count in deck D
    std::function<CellList(const CardList&, DeckTable&)> edit;
    CellList changed; // the step's cells, in order
};

void PrintTo(const StepCase& c, std::ostream* out)
{
    *out << c.what;
}

class StepTable : public ::testing::TestWithParam<StepCase> {};

// Recorded from the table before and after, a step takes the table back to
// exactly what it was and forward again, and names each changed cell once.
TEST_P(StepTable, RevertsAndAppliesExactly)
{
    const StepCase& c = GetParam();
    const CardList list = cards({"A", "B", "", "D", "*E", "F"});
    DeckTable before;
    for (auto [row, count] : c.before)
        before.setCount(row, D, count);
    before.setCount(1, D + 1, 7); // a neighbour deck no step touches
    DeckTable after = before;
    const CellList reported = c.edit(list, after);

    const EditStep step = recordStep(before, after, reported);
    EXPECT_EQ(step.cells(), c.changed);
    EXPECT_EQ(step.empty(), c.changed.empty());
    std::vector<CellChange> changes;
    for (const Cell& cell : c.changed)
        changes.push_back({cell, before.count(cell.row, cell.deck), after.count(cell.row, cell.deck)});
    EXPECT_EQ(step.changes(), changes);
    DeckTable table = after;
    EXPECT_EQ(revertStep(table, step), c.changed);
    EXPECT_EQ(table, before);
    EXPECT_EQ(applyStep(table, step), c.changed);
    EXPECT_EQ(table, after);
}

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Steps, StepTable,
    ::testing::Values(StepCase{"+ takes a copy",
                               {{1, 1}, {2, 1}, {4, 1}},
                               [](const CardList&, DeckTable& t) { return addCopy(t, 2, D); },
                               {{2, D}}},
                      StepCase{"a refused + is no step",
                               {{1, 1}},
                               [](const CardList&, DeckTable& t) { return addCopy(t, 1, D); },
                               {}},
                      // 2, 1, 1: "-" on row 4 leaves total 3 and cuts row 1 to 1; the
                      // rule reports row 1 and then the pressed row.
                      StepCase{"- that cuts another card is one step",
                               {{1, 2}, {2, 1}, {4, 1}},
                               [](const CardList&, DeckTable& t) { return removeCopy(t, 4, D); },
                               {{1, D}, {4, D}}},
                      // 1, 1: "-" on row 1 clears row 2, and row 1 is reported twice.
                      StepCase{"a cell reported twice is kept once",
                               {{1, 1}, {2, 1}},
                               [](const CardList&, DeckTable& t) { return removeCopy(t, 1, D); },
                               {{2, D}, {1, D}}},
                      StepCase{"- on 0 is no step",
                               {{1, 2}, {2, 2}},
                               [](const CardList&, DeckTable& t) { return removeCopy(t, 6, D); },
                               {}},
                      StepCase{"Empty keeps only the rows it changed, barred ones too",
                               {{1, 5}, {5, 3}, {6, Min}, {3, 9}},
                               [](const CardList& l, DeckTable& t) { return emptyDeck(l, t, D); },
                               {{1, D}, {5, D}, {6, D}}},
                      StepCase{"Empty of an empty deck is no step",
                               {},
                               [](const CardList& l, DeckTable& t) { return emptyDeck(l, t, D); },
                               {}},
                      StepCase{"extreme counts come back exactly",
                               {{1, Max}, {2, Min}},
                               [](const CardList&, DeckTable& t) {
                                   t.setCount(1, D, Min);
                                   t.setCount(2, D, Max);
                                   return CellList{{1, D}, {2, D}};
                               },
                               {{1, D}, {2, D}}},
                      StepCase{"cells far apart, the later one first",
                               {},
                               [](const CardList&, DeckTable& t) {
                                   t.setCount(50, 14, 1000000);
                                   t.setCount(1, 1, -70000);
                                   t.setCount(1, 2, 3);
                                   return CellList{{50, 14}, {1, 1}, {1, 2}};
                               },
                               {{50, 14}, {1, 1}, {1, 2}}}));

TEST(EditStep, CellsOfADeckAndOfTheTable)
{
    const CellList deck = deckCells(14);
    ASSERT_EQ(deck.size(), 50u);
    EXPECT_EQ(deck.front(), (Cell{1, 14}));
    EXPECT_EQ(deck.back(), (Cell{50, 14}));
    const CellList all = tableCells();
    ASSERT_EQ(all.size(), 700u);
    EXPECT_EQ(all[0], (Cell{1, 1}));
    EXPECT_EQ(all[13], (Cell{1, 14}));
    EXPECT_EQ(all[14], (Cell{2, 1}));
    EXPECT_EQ(all[699], (Cell{50, 14}));
}

} // namespace
