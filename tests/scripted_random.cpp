#include "scripted_random.h"

#include "deck_error.h"

namespace deck {

int ScriptedRandom::draw(int bound)
{
    if (next_ >= draws_.size())
        throw DeckError("Scripted random source ran out of draws");
    bounds_.push_back(bound);
    return draws_[next_++];
}

} // namespace deck
