#include "deck_error.h"
#include "rules.h"
#include "save.h"
#include "scripted_random.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <tuple>

using namespace deck;

namespace {

constexpr int D = 4; // the deck the cases work on

using Counts = std::map<int, std::int32_t>; // row -> count; rows not named hold 0

DeckTable withDeck(const Counts& counts)
{
    DeckTable table;
    for (const auto& [row, count] : counts)
        table.setCount(row, D, count);
    table.setCount(1, D + 1, 7); // a neighbour deck that must never change
    return table;
}

// Cards in rows 1 to 40; rows 41 to 50 have none.
CardList cardsWithEmptyTail()
{
    std::vector<std::string> entries{"Title"};
    for (int k = 1; k <= 50; ++k)
        entries.push_back(k <= 40 ? "Card" + std::to_string(k) : "");
    return CardList(entries);
}

enum class Press { Plus, Minus, Empty };

struct RuleCase {
    const char* what;
    Counts before;
    std::vector<std::pair<Press, int>> presses; // the last one's report is checked
    Counts after;
    CellList reported;
};

void PrintTo(const RuleCase& c, std::ostream* out)
{
    *out << c.what;
}

class RuleTable : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleTable, ChangesTheDeckAndReportsTheCells)
{
    const RuleCase& c = GetParam();
    const CardList cards = cardsWithEmptyTail();
    DeckTable table = withDeck(c.before);
    CellList reported;
    for (auto [press, row] : c.presses) {
        switch (press) {
        case Press::Plus:
            reported = addCopy(table, row, D);
            break;
        case Press::Minus:
            reported = removeCopy(table, row, D);
            break;
        case Press::Empty:
            reported = emptyDeck(cards, table, D);
            break;
        }
    }
    EXPECT_EQ(table, withDeck(c.after)) << c.what;
    EXPECT_EQ(reported, c.reported) << c.what;
}

CellList rowsOneTo(int last)
{
    CellList cells;
    for (int k = 1; k <= last; ++k)
        cells.push_back({k, D});
    return cells;
}

CellList allRowsBut(int skipped)
{
    CellList cells;
    for (int k = 1; k <= 50; ++k)
        if (k != skipped)
            cells.push_back({k, D});
    cells.push_back({1, D});
    return cells;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RuleTable,
    ::testing::Values(
        RuleCase{"first copy into an empty deck", {}, {{Press::Plus, 3}}, {{3, 1}}, {{3, D}}},
        RuleCase{"second copy refused: 1 is not below half of 1",
                 {},
                 {{Press::Plus, 3}, {Press::Plus, 3}},
                 {{3, 1}},
                 {{3, D}}},
        RuleCase{"after two other cards the second copy is taken",
                 {{3, 1}, {5, 1}, {6, 1}},
                 {{Press::Plus, 3}},
                 {{3, 2}, {5, 1}, {6, 1}},
                 {{3, D}}},
        RuleCase{"2-2-1: 2 is below 2.5",
                 {{1, 2}, {2, 2}, {3, 1}},
                 {{Press::Plus, 1}},
                 {{1, 3}, {2, 2}, {3, 1}},
                 {{1, D}}},
        RuleCase{"2-2-1: then 3 is not below 3",
                 {{1, 2}, {2, 2}, {3, 1}},
                 {{Press::Plus, 1}, {Press::Plus, 1}},
                 {{1, 3}, {2, 2}, {3, 1}},
                 {{1, D}}},
        RuleCase{"a lone copy is cleared by minus on another card",
                 {{7, 1}},
                 {{Press::Minus, 2}},
                 {},
                 {{7, D}, {2, D}}},
        RuleCase{"1-1: minus on the first clears the second",
                 {{1, 1}, {2, 1}},
                 {{Press::Minus, 1}},
                 {},
                 {{2, D}, {1, D}}},
        RuleCase{"2-1-1: minus on the third cuts the first to 1",
                 {{1, 2}, {2, 1}, {3, 1}},
                 {{Press::Minus, 3}},
                 {{1, 1}, {2, 1}},
                 {{1, D}, {3, D}}},
        RuleCase{"2-2-1: minus on the third cuts nothing",
                 {{1, 2}, {2, 2}, {3, 1}},
                 {{Press::Minus, 3}},
                 {{1, 2}, {2, 2}},
                 {{3, D}}},
        RuleCase{"minus does not lower a negative count",
                 {{1, -1}, {2, 1}},
                 {{Press::Minus, 1}},
                 {{1, -1}, {2, 0}},
                 {{2, D}, {1, D}}},
        RuleCase{"a negative count lowers the total plus sees",
                 {{1, -3}, {2, 1}},
                 {{Press::Plus, 2}},
                 {{1, -3}, {2, 1}},
                 {{2, D}}},
        RuleCase{"total -4: every other count becomes -2",
                 {{5, -4}},
                 {{Press::Minus, 1}},
                 {{1, -2},  {2, -2},  {3, -2},  {4, -2},  {5, -4},  {6, -2},  {7, -2},  {8, -2},  {9, -2},
                  {10, -2}, {11, -2}, {12, -2}, {13, -2}, {14, -2}, {15, -2}, {16, -2}, {17, -2}, {18, -2},
                  {19, -2}, {20, -2}, {21, -2}, {22, -2}, {23, -2}, {24, -2}, {25, -2}, {26, -2}, {27, -2},
                  {28, -2}, {29, -2}, {30, -2}, {31, -2}, {32, -2}, {33, -2}, {34, -2}, {35, -2}, {36, -2},
                  {37, -2}, {38, -2}, {39, -2}, {40, -2}, {41, -2}, {42, -2}, {43, -2}, {44, -2}, {45, -2},
                  {46, -2}, {47, -2}, {48, -2}, {49, -2}, {50, -2}},
                 allRowsBut(5)},
        RuleCase{"Empty keeps rows without a card, which still weigh in the total",
                 {{1, 3}, {40, 2}, {41, 1}, {50, 1}},
                 {{Press::Empty, 0}, {Press::Plus, 1}, {Press::Plus, 1}},
                 {{1, 2}, {41, 1}, {50, 1}},
                 {{1, D}}},
        RuleCase{"Empty reports every row with a card", {{2, 5}}, {{Press::Empty, 0}}, {}, rowsOneTo(40)}));

TEST(Rules, PlusOnTheLargestCountDoesNotOverflow)
{
    DeckTable table;
    table.setCount(1, 2, std::numeric_limits<std::int32_t>::max());
    table.setCount(2, 2, std::numeric_limits<std::int32_t>::max());
    table.setCount(3, 2, 5);
    // The total wraps to a small number; 2 x count is taken in 64 bits.
    addCopy(table, 1, 2);
    EXPECT_EQ(table.count(1, 2), std::numeric_limits<std::int32_t>::max());
    removeCopy(table, 3, 2);
    EXPECT_EQ(table.count(3, 2), 1);
}

CardList aiCards(int size)
{
    // Rows 2 and 30 have no card.
    std::vector<std::string> entries{"Title"};
    for (int k = 1; k < size; ++k)
        entries.push_back(k == 2 || k == 30 ? "" : "C" + std::to_string(k));
    return CardList(entries);
}

TEST(FillAiDeck, DrawsInRowOrderAndMapsTheDraws)
{
    DeckTable table;
    for (int k = 1; k <= 50; ++k)
        table.setCount(k, AiDeck, 9);
    table.setCount(1, 1, 5);

    // Rows 1, 3 to 24: first draws 0 to 9 in turn, then 5 and 9 again; a
    // first draw below 5 takes a second draw.
    std::vector<int> script;
    std::array<std::int32_t, 25> expected{};
    const int firstDraws[] = {0, 4, 5, 9, 1, 2, 3, 6, 7, 8, 0, 4, 1, 2, 3, 5, 9, 0, 0, 0, 0, 0, 5};
    const int secondDraws[] = {0, 3, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1};
    int second = 0, rowIndex = 0;
    for (int k = 1; k <= 24; ++k) {
        if (k == 2)
            continue;
        int first = firstDraws[rowIndex++];
        script.push_back(first);
        if (first < 5) {
            script.push_back(secondDraws[second]);
            expected[k] = secondDraws[second++] + 1;
        }
    }
    ScriptedRandom random(script);
    EXPECT_TRUE(fillAiDeck(aiCards(51), table, random).empty());
    EXPECT_EQ(random.used(), script.size());
    // The bounds alternate as the draws asked: 10, then 4 after a draw below 5.
    std::vector<int> bounds;
    for (std::size_t i = 0; i < script.size(); ++i) {
        bounds.push_back(10);
        if (script[i] < 5) {
            bounds.push_back(4);
            ++i;
        }
    }
    EXPECT_EQ(random.bounds(), bounds);

    EXPECT_EQ(table.count(1, AiDeck), 1);
    EXPECT_EQ(table.count(2, AiDeck), 9); // no card
    EXPECT_EQ(table.count(4, AiDeck), 0);
    for (int k = 1; k <= 24; ++k) {
        if (k != 2) {
            EXPECT_EQ(table.count(k, AiDeck), expected[k]) << k;
        }
    }
    for (int k = 25; k <= 50; ++k)
        EXPECT_EQ(table.count(k, AiDeck), 9) << k;
    EXPECT_EQ(table.count(1, 1), 5);
}

TEST(FillAiDeck, ShortListFailsAfterTheRowsBeforeIt)
{
    DeckTable table;
    ScriptedRandom random({0, 2, 9, 4, 0});
    // Entries 0 to 3: rows 1 and 3 get counts, row 4 is missing.
    try {
        fillAiDeck(aiCards(4), table, random);
        FAIL() << "no error";
    } catch (const DeckError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (4)");
    }
    EXPECT_EQ(table.count(1, AiDeck), 3);
    EXPECT_EQ(table.count(3, AiDeck), 0);
    EXPECT_EQ(random.used(), 3u);
}

TEST(FillAiDeck, SharesOfASeededRun)
{
    std::vector<std::string> entries(51, "C");
    const CardList cards(entries);
    ClockSeededRandom random(12345);
    DeckTable table;
    std::array<int, 5> seen{};
    const int runs = 4000;
    for (int run = 0; run < runs; ++run) {
        fillAiDeck(cards, table, random);
        for (int k = 1; k <= AiRandomRowCount; ++k)
            ++seen[table.count(k, AiDeck)];
    }
    const double draws = runs * AiRandomRowCount;
    EXPECT_NEAR(seen[0] / draws, 0.5, 0.01);
    for (int v = 1; v <= 4; ++v)
        EXPECT_NEAR(seen[v] / draws, 0.125, 0.006) << v;
}

// Setting counts as the buttons would.

Counts deckOf(const DeckTable& table)
{
    Counts counts;
    for (int k = 1; k <= 50; ++k) {
        if (table.count(k, D) != 0)
            counts[k] = table.count(k, D);
    }
    return counts;
}

// The presses themselves, one by one, as a user would make them.
void pressOut(DeckTable& table, std::vector<WantedCount> wanted)
{
    std::map<int, std::int32_t> last;
    for (const WantedCount& w : wanted)
        last[w.row] = w.count;
    for (const auto& [row, count] : last) {
        while (table.count(row, D) > count) {
            const DeckTable before = table;
            removeCopy(table, row, D);
            if (table == before)
                break;
        }
    }
    for (bool took = true; took;) {
        took = false;
        for (const auto& [row, count] : last) {
            const std::int32_t was = table.count(row, D);
            if (was >= count)
                continue;
            addCopy(table, row, D);
            took = took || table.count(row, D) != was;
        }
    }
}

struct SetCase {
    const char* what;
    Counts deck;
    std::vector<WantedCount> wanted;
    Counts expected;
    std::vector<ShortCount> stoppedShort;
};

void PrintTo(const SetCase& c, std::ostream* out)
{
    *out << c.what;
}

class SetCountsTable : public ::testing::TestWithParam<SetCase> {};

TEST_P(SetCountsTable, EndsWhereThePressesEnd)
{
    const SetCase& c = GetParam();
    DeckTable table = withDeck(c.deck);
    DeckTable pressed = table;
    const CountsSet result = setCounts(table, D, c.wanted);
    EXPECT_EQ(deckOf(table), c.expected);
    EXPECT_EQ(result.stoppedShort, c.stoppedShort);
    EXPECT_EQ(table.count(1, D + 1), 7);
    pressOut(pressed, c.wanted);
    EXPECT_EQ(table, pressed);

    CellList changed;
    for (int k = 1; k <= 50; ++k) {
        if (table.count(k, D) != withDeck(c.deck).count(k, D))
            changed.push_back({k, D});
    }
    EXPECT_EQ(result.changed, changed);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SetCountsTable,
    ::testing::Values(
        // All the first copies come in the first round, so a whole deck arrives.
        SetCase{"a whole deck into an empty one",
                {},
                {{1, 3}, {2, 3}, {3, 2}, {4, 1}, {5, 1}},
                {{1, 3}, {2, 3}, {3, 2}, {4, 1}, {5, 1}},
                {}},
        SetCase{"the half rule stops a count where + stops",
                {{1, 2}, {2, 2}},
                {{1, 10}},
                {{1, 2}, {2, 2}},
                {{1, D, 2, 10}}},
        SetCase{"a single card takes its first copy only", {}, {{7, 4}}, {{7, 1}}, {{7, D, 1, 4}}},
        // 5 5 1 -> 1: each "-" on row 1 cuts row 2 to half once it is above it.
        SetCase{
            "a lowering cuts other cards", {{1, 5}, {2, 5}, {3, 1}}, {{1, 1}}, {{1, 1}, {2, 2}, {3, 1}}, {}},
        SetCase{"a cut takes a row below its count, and + brings it back",
                {{1, 10}, {2, 1}, {3, 1}},
                {{1, 8}},
                {{1, 5}, {2, 1}, {3, 1}},
                {{1, D, 5, 8}}},
        SetCase{"rows go down before any goes up",
                {{1, 1}, {2, 6}, {3, 6}},
                {{1, 6}, {2, 1}},
                {{1, 3}, {2, 1}, {3, 2}},
                {{1, D, 3, 6}}},
        SetCase{"zero everywhere", {{1, 3}, {2, 3}, {9, 1}}, {{1, 0}, {2, 0}, {9, 0}}, {}, {}},
        SetCase{
            "a negative count from the file rises by +", {{1, -3}, {2, 4}}, {{1, 2}}, {{1, 2}, {2, 4}}, {}},
        SetCase{"the last count asked for a row holds", {}, {{2, 5}, {3, 1}, {2, 1}}, {{2, 1}, {3, 1}}, {}},
        SetCase{"a count asked below zero is zero", {{1, 2}}, {{1, -4}}, {}, {}},
        SetCase{"nothing to do", {{1, 2}, {2, 2}}, {{1, 2}}, {{1, 2}, {2, 2}}, {}}));

// Any small deck and any counts asked: the same end as the presses.
TEST(SetCounts, EndsWhereThePressesEndForAnyDeck)
{
    std::mt19937 random(20261217);
    for (int run = 0; run < 4000; ++run) {
        DeckTable table;
        // Most runs with counts a deck holds, some with large ones, below zero too.
        const std::int32_t range = run % 4 == 0 ? 3000 : 40;
        const std::int32_t below = run % 4 == 0 ? 1500 : 4;
        const int cards = 1 + int(random() % 6);
        for (int i = 0; i < cards; ++i)
            table.setCount(1 + int(random() % 8), D, std::int32_t(random() % range) - below);
        std::vector<WantedCount> wanted;
        const int asked = 1 + int(random() % 5);
        for (int i = 0; i < asked; ++i)
            wanted.push_back({1 + int(random() % 8), std::int32_t(random() % (range + 20))});
        DeckTable pressed = table;
        const DeckTable before = table;
        setCounts(table, D, wanted);
        pressOut(pressed, wanted);
        ASSERT_EQ(deckOf(table), deckOf(pressed))
            << "run " << run << " from " << ::testing::PrintToString(deckOf(before));
    }
}

// Long runs of presses, still pressed out here, against their outcome computed.
TEST(SetCounts, LongRunsEndWhereThePressesEnd)
{
    const std::vector<std::pair<Counts, std::vector<WantedCount>>> cases{
        {{{1, 100000}, {2, 100000}}, {{1, 0}}},           // row 2 is cut with each press
        {{{1, 150000}, {2, 20000}, {3, 7}}, {{1, 3}}},    // halving, then cuts each press
        {{{2, 40000}, {3, 40000}, {4, 1}}, {{1, 90000}}}, // + beside large counts
        {{{3, 5}}, {{1, 100000}, {2, 100000}}},           // two rows rising together
        {{{1, -100000}, {2, 3}}, {{1, 5}, {2, 200000}}},  // from a negative count
        {{{4, 40}}, {{1, 100}, {2, 100}, {4, 100}}},      // a row held back until the others catch up
        {{{3, 40}}, {{1, 1000}, {3, 1000}}},              // one row rising to meet one held back
    };
    for (const auto& [deck, wanted] : cases) {
        DeckTable table = withDeck(deck);
        DeckTable pressed = table;
        setCounts(table, D, wanted);
        pressOut(pressed, wanted);
        EXPECT_EQ(deckOf(table), deckOf(pressed)) << ::testing::PrintToString(deck);
    }
}

// Counts no one could press out: the ends worked out by hand.
TEST(SetCounts, AnyCountSettlesAtOnce)
{
    // 2147483647 typed beside 2000000000: + takes copies until the total is
    // at the top of 32 bits, one more takes it past, and there it stops.
    DeckTable table = withDeck({{2, 2000000000}});
    CountsSet result = setCounts(table, D, {{1, 2147483647}});
    EXPECT_EQ(table.count(1, D), 147483648);
    EXPECT_EQ(result.stoppedShort, (std::vector<ShortCount>{{1, D, 147483648, 2147483647}}));

    // Two equal halves: each "-" on one cuts the other, down to nothing.
    table = withDeck({{1, 1000000000}, {2, 1000000000}});
    result = setCounts(table, D, {{1, 0}});
    EXPECT_EQ(deckOf(table), Counts{});
    EXPECT_EQ(result.changed, (CellList{{1, D}, {2, D}}));
}

// Where "+" presses end, and what one "-" cuts, without touching the table.
TEST(ButtonPreview, PlusReach)
{
    const std::vector<std::tuple<const char*, Counts, int, std::int32_t>> cases{
        {"grows to half of the others", {{1, 2}, {2, 4}, {3, 3}}, 1, 7},
        {"already at half", {{1, 7}, {2, 7}}, 1, 7},
        {"the first copy into an empty deck", {}, 1, 1},
        {"the first copy, then on", {{2, 10}}, 1, 10},
        {"from a negative count", {{1, -3}, {2, 4}}, 1, 4},
        {"beside a negative count", {{1, 2}, {2, -5}, {3, 4}}, 1, 2},
    };
    for (const auto& [what, deck, row, reach] : cases) {
        const DeckTable table = withDeck(deck);
        EXPECT_EQ(plusReach(table, row, D), reach) << what;
        EXPECT_EQ(table, withDeck(deck)) << what;
    }
}

TEST(ButtonPreview, RemovePreview)
{
    const std::vector<std::tuple<const char*, Counts, int, std::vector<CutCount>>> cases{
        {"cuts none", {{1, 3}, {2, 3}, {3, 3}}, 1, {}},
        {"cuts one", {{1, 5}, {2, 5}}, 1, {{2, 5, 4}}},
        {"cuts two", {{1, 3}, {2, 3}, {3, -2}, {4, 1}}, 4, {{1, 3, 2}, {2, 3, 2}}},
        {"cuts from a count of 0", {{2, 9}, {3, 1}}, 1, {{2, 9, 5}}},
        {"cuts only the row itself", {{1, 9}, {2, 1}}, 1, {}},
    };
    for (const auto& [what, deck, row, cuts] : cases) {
        const DeckTable table = withDeck(deck);
        EXPECT_EQ(removePreview(table, row, D), cuts) << what;
        EXPECT_EQ(table, withDeck(deck)) << what;
    }
}

TEST(ButtonPreview, EmptyPreview)
{
    const CardList cards = cardsWithEmptyTail();
    const std::vector<std::tuple<const char*, Counts, std::int64_t, int>> cases{
        {"nothing to take out", {}, 0, 0},
        {"counts above 0", {{1, 7}, {2, 4}, {3, 3}}, 14, 3},
        {"negative counts and rows without a card left out", {{1, 2}, {2, -5}, {45, 9}}, 2, 1},
        {"beyond 32 bits", {{1, 2147483647}, {2, 2147483647}}, 4294967294, 2},
    };
    for (const auto& [what, deck, taken, kinds] : cases) {
        const EmptyTake take = emptyPreview(cards, withDeck(deck), D);
        EXPECT_EQ(take.cards, taken) << what;
        EXPECT_EQ(take.kinds, kinds) << what;
    }
}

} // namespace
