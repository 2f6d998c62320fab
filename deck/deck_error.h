#pragma once

#include <stdexcept>
#include <string>

namespace deck {

// Every failure of the core carries the text the user is shown.
class DeckError : public std::runtime_error {
public:
    explicit DeckError(const std::string& message) : std::runtime_error(message) {}
};

// Undoes what a failure left half done and throws the failure's message;
// an undo that fails too adds its own message as a second line.
template <typename Undo> [[noreturn]] void throwAfterUndo(std::string message, Undo undo)
{
    try {
        undo();
    } catch (const DeckError& undoFailure) {
        message += "\n";
        message += undoFailure.what();
    }
    throw DeckError(message);
}

} // namespace deck
