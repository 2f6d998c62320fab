#include "card_file.h"

#include "card_encoding.h"
#include "deck_error.h"
#include "file_system.h"

#include <limits>
#include <optional>

namespace deck {

namespace {

// The first part of a card file read; each further read doubles it.
constexpr std::size_t FirstRead = 64 * 1024;

// Reads on until bytes holds wanted bytes or the whole file. Returns whether
// it holds the whole file; a file that gives less than its size has shrunk.
bool readOn(platform::FileReader& file, std::string& bytes, std::uint64_t wanted)
{
    const std::uint64_t target = wanted < file.size() ? wanted : file.size();
    if (target > bytes.max_size())
        throw DeckError("Stream read error");
    const std::size_t had = bytes.size();
    bytes.resize(static_cast<std::size_t>(target));
    const std::size_t got = file.read(&bytes[had], bytes.size() - had);
    if (got != bytes.size() - had)
        throw DeckError("Stream read error");
    return bytes.size() == file.size();
}

} // namespace

void readCardList(const std::string& fileName, CardList& list)
{
    platform::FileReader file(fileName);
    std::string bytes;
    std::uint64_t wanted = FirstRead;
    for (;;) {
        const bool whole = readOn(file, bytes, wanted);
        const Utf16 order = utf16ByteOrder(bytes);
        const std::string text = order == Utf16::None ? std::string() : utf16ToUtf8(bytes, order, whole);
        const std::string& split = order == Utf16::None ? bytes : text;
        const std::optional<CodePage> codePage = order == Utf16::None
                                                     ? platform::cardListCodePage(split, whole)
                                                     : CodePage::fromNumber(Utf8CodePage);
        if (codePage && checkCardListSplit(split, *codePage, UsedEntryCount, whole).complete) {
            splitCardList(split, list, *codePage, whole ? std::numeric_limits<int>::max() : UsedEntryCount);
            return;
        }
        wanted *= 2;
    }
}

} // namespace deck
