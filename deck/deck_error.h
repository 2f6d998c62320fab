#pragma once

#include <stdexcept>
#include <string>

namespace deck {

// Every failure of the core carries the text the user is shown.
class DeckError : public std::runtime_error {
public:
    explicit DeckError(const std::string& message) : std::runtime_error(message) {}
};

// A file that is not there at all, as against one that is there but cannot
// be read: the window tells the user which folder lacks it.
class MissingFile : public DeckError {
public:
    using DeckError::DeckError;
};

// An entry asked of a card list that holds fewer: the list lacks rows of the
// 50, or even its title. It carries how many entries the list has, so that
// the window can say what to write.
class ShortCardList : public DeckError {
public:
    ShortCardList(int missing, int entries)
        : DeckError("List index out of bounds (" + std::to_string(missing) + ")"), entries_(entries)
    {
    }
    int entries() const { return entries_; }

private:
    int entries_;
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
