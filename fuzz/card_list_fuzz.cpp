// Splits any bytes as a card list, under Shift_JIS and under a single-byte
// code page, and checks that the entries written back with quotes split to
// the same entries.
#include "card_list.h"
#include "card_list_quoting.h"
#include "fuzz_check.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A heap copy of exactly the input; the build's library assertions catch
    // an index past its end and ASan a pointer past it.
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const deck::CodePage shiftJis = deck::CodePage::fromNumber(932);
    checkRoundTrip(text, shiftJis);
    checkRoundTrip(text, deck::CodePage());
    return 0;
}
