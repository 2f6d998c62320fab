// Splits any bytes as a card list, under Shift_JIS and under a single-byte
// code page, and checks that the entries written back with quotes split to
// the same entries; that a start of the bytes which the split check calls
// complete splits its entries as the whole does; and chooses a code page for
// the bytes and reads them as UTF-16.
#include "card_encoding.h"
#include "card_list.h"
#include "card_list_quoting.h"
#include "fuzz_check.h"

#include <algorithm>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

void checkRoundTrip(const std::string& text, const deck::CodePage& codePage)
{
    deck::CardList list;
    deck::splitCardList(text, list, codePage);

    std::vector<std::string> kept;
    const std::string quoted = deck::quoteCardList(list.entries(), codePage, kept);
    if (codePage.number() == 0)
        FUZZ_CHECK(kept.size() == list.entries().size()); // a single-byte list holds any entry

    deck::CardList again;
    deck::splitCardList(quoted, again, codePage);
    FUZZ_CHECK(again.entries() == kept);
}

// The card file is read in part: what the part gives must be what the whole
// file would.
void checkStart(const std::string& text, const deck::CodePage& codePage, std::size_t cut, int entries)
{
    const std::string start = text.substr(0, cut);
    const deck::SplitCheck check = deck::checkCardListSplit(start, codePage, entries, false);
    FUZZ_CHECK(check.used <= start.size());
    if (!check.complete)
        return;
    deck::CardList fromStart, fromWhole;
    deck::splitCardList(start, fromStart, codePage);
    deck::splitCardList(text, fromWhole, codePage);
    const auto n = static_cast<std::size_t>(entries);
    std::vector<std::string> a = fromStart.entries(), b = fromWhole.entries();
    a.resize(std::min(a.size(), n));
    b.resize(std::min(b.size(), n));
    FUZZ_CHECK(a == b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A heap copy of exactly the input; the build's library assertions catch
    // an index past its end and ASan a pointer past it.
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const deck::CodePage shiftJis = deck::CodePage::fromNumber(932);
    checkRoundTrip(text, shiftJis);
    checkRoundTrip(text, deck::CodePage());

    const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
    const int entries = size == 0 ? 1 : 1 + data[size - 1] % 5;
    checkStart(text, shiftJis, cut, entries);
    checkStart(text, deck::CodePage(), cut, entries);

    static const deck::CodePage western = deck::CodePage::fromNumber(1252);
    FUZZ_CHECK(deck::chooseCardCodePage(text, true, western).has_value());
    (void)deck::chooseCardCodePage(text, false, shiftJis);
    (void)deck::utf16ToUtf8(text, deck::Utf16::BigEndian, cut % 2 == 0);
    return 0;
}
