#pragma once

// Where the AI deck's random counts come from.

#include <cstdint>
#include <random>

namespace deck {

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

} // namespace deck
