#include "rules.h"

#include <chrono>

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
