#include "rules.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace deck {

// The random source.

ClockSeededRandom::ClockSeededRandom()
    : engine_(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
              static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()))
{
}

int ClockSeededRandom::draw(int bound)
{
    // Our own rejection sampling, so a seed draws the same on every system.
    const std::uint64_t range = static_cast<std::uint64_t>(bound);
    const std::uint64_t limit = std::mt19937_64::max() - std::mt19937_64::max() % range;
    std::uint64_t value;
    do
        value = engine_();
    while (value >= limit);
    return static_cast<int>(value % range);
}

// The rules.

CellList addCopy(DeckTable& table, int row, int deck)
{
    std::int64_t total = deckTotal(table, deck);
    std::int32_t count = table.count(row, deck);
    // The first copy is always taken, a further one while 2 x count < total.
    if (count == 0 || 2 * std::int64_t(count) < total)
        table.setCount(row, deck, static_cast<std::int32_t>(static_cast<std::uint32_t>(count) + 1u));
    return {{row, deck}};
}

CellList removeCopy(DeckTable& table, int row, int deck)
{
    std::int32_t count = table.count(row, deck);
    if (count > 0)
        table.setCount(row, deck, count - 1);

    // total and half stay fixed for the whole pass, although it lowers them.
    std::int32_t total = deckTotal(table, deck);
    std::int32_t half = total / 2; // truncated toward zero
    CellList changed;
    for (int k = 1; k <= 50; ++k) {
        // count > total / 2 in exact arithmetic
        if (2 * std::int64_t(table.count(k, deck)) > total) {
            table.setCount(k, deck, half);
            changed.push_back({k, deck});
        }
    }
    changed.push_back({row, deck});
    return changed;
}

CellList emptyDeck(const CardList& cards, DeckTable& table, int deck)
{
    CellList changed;
    for (int k = 1; k <= 50; ++k) {
        if (cards.hasCard(k)) {
            table.setCount(k, deck, 0);
            changed.push_back({k, deck});
        }
    }
    return changed;
}

CellList fillAiDeck(const CardList& cards, DeckTable& table, RandomSource& random)
{
    for (int k = 1; k <= AiRandomRowCount; ++k) {
        if (!cards.hasCard(k))
            continue;
        // 0 with chance one half, each of 1 to 4 with chance one eighth
        int first = random.draw(10);
        table.setCount(k, AiDeck, first >= 5 ? 0 : random.draw(4) + 1);
    }
    return {};
}

} // namespace deck

namespace deck {
namespace {

using Wide = std::int64_t;
constexpr Wide Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr Wide Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr Wide Unbounded = std::numeric_limits<Wide>::max();

Wide floorDiv(Wide a, Wide b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// "-" on one row until it is at or below wanted (0 or more). Runs of presses
// that follow one pattern are taken at once: while nothing is cut, each
// press takes one copy off the row; while the one card above half is cut
// each time, each press takes one off the row and one off that card.
void lower(DeckTable& table, int row, int deck, std::int32_t wanted)
{
    while (table.count(row, deck) > wanted) {
        const Wide count = table.count(row, deck);
        const Wide total = deckTotal(table, deck);
        int largestRow = 0;
        Wide largest = Int32Min - 1;
        Wide second = Int32Min - 1;
        for (int k = 1; k <= 50; ++k) {
            if (k == row)
                continue;
            const Wide c = table.count(k, deck);
            if (c > largest) {
                second = largest;
                largest = c;
                largestRow = k;
            } else if (c > second) {
                second = c;
            }
        }
        const Wide toWanted = count - wanted;
        Wide quiet = 0;
        if (2 * count - total <= 1)
            quiet = std::min({toWanted, total - 2 * largest, total - Int32Min});
        if (quiet >= 1) {
            table.setCount(row, deck, static_cast<std::int32_t>(count - quiet));
            continue;
        }
        Wide tracked = 0;
        if (total >= 0 && largest == (total + 1) / 2 && 2 * count <= total + 1)
            tracked = std::min({toWanted, floorDiv(total + 1 - 2 * second, 2), (total + 1) / 2});
        if (tracked >= 1) {
            table.setCount(row, deck, static_cast<std::int32_t>(count - tracked));
            table.setCount(largestRow, deck, static_cast<std::int32_t>(largest - tracked));
            continue;
        }
        const DeckTable before = table;
        removeCopy(table, row, deck);
        if (table == before)
            break;
    }
}

// One "+" on each row below its count, in row order; whether any took a copy.
bool raiseRound(DeckTable& table, int deck, const std::vector<WantedCount>& wanted)
{
    bool took = false;
    for (const WantedCount& w : wanted) {
        const std::int32_t count = table.count(w.row, deck);
        if (count >= w.count)
            continue;
        addCopy(table, w.row, deck);
        took = took || table.count(w.row, deck) != count;
    }
    return took;
}

// The rounds that the next one begins, taken at once for as long as each
// row keeps taking or refusing as it does in that round: a row that takes
// gains one a round, so the total at each row's turn grows by the number of
// rows that take.
void raiseLikeRounds(DeckTable& table, int deck, const std::vector<WantedCount>& wanted)
{
    Wide total = deckTotal(table, deck);
    Wide rounds = Unbounded;
    std::vector<int> takers;
    std::vector<Wide> refusedMargins; // total - 2 x count at the refused rows' turns, 0 or less
    std::vector<Wide> takerMargins;
    for (const WantedCount& w : wanted) {
        const Wide count = table.count(w.row, deck);
        if (count >= w.count)
            continue;
        if (count == 0)
            return; // the first copy is taken whatever the total
        if (2 * count < total) {
            takers.push_back(w.row);
            takerMargins.push_back(total - 2 * count);
            rounds = std::min(rounds, w.count - count);
            if (count < 0)
                rounds = std::min(rounds, -count); // up to the zero, which takes whatever the total
            ++total;
        } else {
            refusedMargins.push_back(total - 2 * count);
        }
    }
    const Wide takerCount = static_cast<Wide>(takers.size());
    if (takerCount == 0 || total > Int32Max)
        return;
    if (takerCount == 1)
        rounds = std::min(rounds, takerMargins.front());
    for (Wide margin : refusedMargins)
        rounds = std::min(rounds, floorDiv(-margin, takerCount) + 1);
    // Counts are a wrapping 32-bit sum: no run past the total's top.
    rounds = std::min(rounds, (Int32Max - total) / takerCount + 1);
    for (int row : takers)
        table.setCount(row, deck, static_cast<std::int32_t>(table.count(row, deck) + rounds));
}

} // namespace

CountsSet setCounts(DeckTable& table, int deck, std::vector<WantedCount> wanted)
{
    // The last count asked for a row is the one that holds.
    std::stable_sort(wanted.begin(), wanted.end(),
                     [](const WantedCount& a, const WantedCount& b) { return a.row < b.row; });
    std::vector<WantedCount> rows;
    for (const WantedCount& w : wanted) {
        if (!rows.empty() && rows.back().row == w.row)
            rows.back() = w;
        else
            rows.push_back(w);
        rows.back().count = std::max<std::int32_t>(rows.back().count, 0);
    }

    const DeckTable before = table;
    for (const WantedCount& w : rows)
        lower(table, w.row, deck, w.count);
    while (raiseRound(table, deck, rows))
        raiseLikeRounds(table, deck, rows);

    CountsSet result;
    for (int k = 1; k <= 50; ++k) {
        if (table.count(k, deck) != before.count(k, deck))
            result.changed.push_back({k, deck});
    }
    for (const WantedCount& w : rows) {
        if (table.count(w.row, deck) != w.count)
            result.stoppedShort.push_back({w.row, deck, table.count(w.row, deck), w.count});
    }
    return result;
}

} // namespace deck

namespace deck {

std::int32_t plusReach(const DeckTable& table, int row, int deck)
{
    DeckTable copy = table;
    setCounts(copy, deck, {{row, std::numeric_limits<std::int32_t>::max()}});
    return copy.count(row, deck);
}

std::vector<CutCount> removePreview(const DeckTable& table, int row, int deck)
{
    DeckTable copy = table;
    std::vector<CutCount> cuts;
    for (const Cell& cell : removeCopy(copy, row, deck)) {
        const std::int32_t before = table.count(cell.row, deck);
        const std::int32_t after = copy.count(cell.row, deck);
        if (cell.row != row && after != before)
            cuts.push_back({cell.row, before, after});
    }
    return cuts;
}

EmptyTake emptyPreview(const CardList& cards, const DeckTable& table, int deck)
{
    EmptyTake take;
    for (int k = 1; k <= 50; ++k) {
        const std::int32_t count = table.count(k, deck);
        if (cards.hasCard(k) && count > 0) {
            take.cards += count;
            ++take.kinds;
        }
    }
    return take;
}

} // namespace deck
