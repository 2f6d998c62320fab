#pragma once

// A random source that hands out draws written in the test.

#include "rules.h"

#include <cstddef>
#include <vector>

namespace deck {

// Hands out a fixed sequence of draws, for tests. Running out is an error.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
    int draw(int bound) override;
    std::vector<int> bounds() const { return bounds_; }
    std::size_t used() const { return next_; }

private:
    std::vector<int> draws_;
    std::vector<int> bounds_;
    std::size_t next_ = 0;
};

} // namespace deck
