#pragma once

#include "platform.h"

#include <string>
#include <vector>

namespace deck {

constexpr int CardRowCount = 50;

// The entries of "names.txt": entry 0 is the window title, entries 1 to 50
// name card rows 1 to 50. Byte strings in the list's code page, by which they
// were split and are shown.
class CardList {
public:
    CardList() = default;
    explicit CardList(std::vector<std::string> entries, const CodePage& codePage = CodePage())
        : entries_(std::move(entries)), codePage_(codePage)
    {
    }

    // Throws "List index out of bounds (k)" for an entry the list lacks.
    const std::string& entry(int k) const;
    int size() const { return static_cast<int>(entries_.size()); }
    const std::vector<std::string>& entries() const { return entries_; }

    // A row has a card when its entry is not empty; both tests throw for a
    // missing entry.
    bool hasCard(int row) const { return !entry(row).empty(); }
    bool isBarred(int row) const;

    const CodePage& codePage() const { return codePage_; }

    // Empties the list, which from then on holds names in codePage.
    void clear(const CodePage& codePage = CodePage())
    {
        entries_.clear();
        codePage_ = codePage;
    }
    void append(std::string entry) { entries_.push_back(std::move(entry)); }

private:
    std::vector<std::string> entries_;
    CodePage codePage_;
};

// Clears the list and fills it with the entries of text: white space is the
// bytes 1 to 32, "|" quotes with "||" for one "|", a plain entry is the
// longest run of bytes above 32, and the text ends at its first zero byte.
// A UTF-8 byte order mark at the start is skipped. A lead byte of codePage
// takes the next byte with it; the list keeps codePage.
void splitCardList(const std::string& text, CardList& list, const CodePage& codePage);

// Reads a card file and splits it by the code page of its text
// (platform::cardListCodePage).
void readCardList(const std::string& fileName, CardList& list);

} // namespace deck
