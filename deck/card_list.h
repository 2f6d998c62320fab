#pragma once

#include "platform.h"

#include <string>
#include <vector>

namespace deck {

constexpr int CardRowCount = 50;

// The entries of "names.txt": entry 0 is the window title, entries 1 to 50
// name card rows 1 to 50. Byte strings in the system code page.
class CardList {
public:
    CardList() = default;
    explicit CardList(std::vector<std::string> entries) : entries_(std::move(entries)) {}

    // Throws "List index out of bounds (k)" for an entry the list lacks.
    const std::string& entry(int k) const;
    int size() const { return static_cast<int>(entries_.size()); }
    const std::vector<std::string>& entries() const { return entries_; }

    // A row has a card when its entry is not empty; both tests throw for a
    // missing entry.
    bool hasCard(int row) const { return !entry(row).empty(); }
    bool isBarred(int row) const;

    void clear() { entries_.clear(); }
    void append(std::string entry) { entries_.push_back(std::move(entry)); }

private:
    std::vector<std::string> entries_;
};

// Clears the list and fills it with the entries of text: white space is the
// bytes 1 to 32, "|" quotes with "||" for one "|", a plain entry is the
// longest run of bytes above 32, and the text ends at its first zero byte.
// A lead byte of codePage takes the next byte with it.
void splitCardList(const std::string& text, CardList& list, const CodePage& codePage);

// Reads and splits a card file under the system code page.
void readCardList(const std::string& fileName, CardList& list);

} // namespace deck
