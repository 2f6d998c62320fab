#pragma once

// The card list: the entries of names.txt, how its text is split into them
// and how the file is read.

#include "card_encoding.h"

#include <limits>
#include <string>
#include <vector>

namespace deck {

constexpr int CardRowCount = 50;
// The entries the program uses: the title and the 50 rows.
constexpr int UsedEntryCount = CardRowCount + 1;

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

    // Throws ShortCardList, "List index out of bounds (k)", for an entry the
    // list lacks.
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
// takes the next byte with it; the list keeps codePage. Entries after the
// first maxEntries are not kept.
void splitCardList(const std::string& text, CardList& list, const CodePage& codePage,
                   int maxEntries = std::numeric_limits<int>::max());

// What splitting the first `entries` entries of text by a code page shows of
// whether it is the code page the text was written in.
struct SplitCheck {
    // Signs that the text is split otherwise than its writer meant: a quoted
    // entry that holds a line break or runs to the end of the text, a plain
    // entry that ends in "|", a lead byte without a trail byte of the code
    // page after it, a byte the code page does not assign.
    int faults = 0;
    // The entries all ended within text (or text ends there), so that more
    // of the file would not change them.
    bool complete = false;
    // Where the split stopped: after the last entry checked.
    std::size_t used = 0;
    // The uncommon and the rare characters of those entries
    // (CharacterKind); a character that is a sign of a wrong split counts
    // only as that.
    int uncommon = 0;
    int rare = 0;
};
// textEnds tells that text is all there is; otherwise it is the start of a
// longer file and what may go on after it counts against nothing.
SplitCheck checkCardListSplit(const std::string& text, const CodePage& codePage, int entries, bool textEnds);

// Reads a card file, names.txt, and splits it by the code page of its text
// (platform::cardListCodePage, card_encoding.h), reading only as far as the
// title and the 50 rows go: entries after row 50 of a file that goes on are
// not kept. A file in UTF-16 with a byte order mark is read as its text in
// UTF-8.
void readCardList(const std::string& fileName, CardList& list);

} // namespace deck
