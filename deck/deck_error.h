#pragma once

#include <stdexcept>
#include <string>

namespace deck {

// Every failure of the core carries the text the user is shown.
class DeckError : public std::runtime_error {
public:
    explicit DeckError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace deck
