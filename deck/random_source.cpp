#include "random_source.h"

#include <chrono>

namespace deck {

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

} // namespace deck
