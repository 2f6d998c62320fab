#include "card_code_page.h"

#include "card_list.h"
#include "charset_detector.h"
#include "system_code_page.h"
#include "utf8_text.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

namespace deck {

namespace {

// The code pages card files come in, beside the system's: Western first, as
// the one most files without a clear sign are in.
constexpr unsigned CommonCodePages[] = {1252, 932, 936, 949, 950, 1251, 1250};

// A system code page that holds bytes above 127 one way or another; UTF-8
// and ASCII systems have none to offer for a file that is not UTF-8.
bool isLegacy(unsigned number)
{
    return number != 0 && number != Utf8CodePage && number != AsciiCodePage;
}

// The candidate the detector's answer stands for: Latin-1 and Latin-9 text
// is Windows-1252 text.
unsigned candidateOfDetected(unsigned number)
{
    return number == 28591 || number == 28605 ? 1252 : number;
}

// Valid UTF-8 but for a character cut off at the end of a text that goes on.
bool isUtf8Start(const std::string& text, bool cutAllowed)
{
    std::size_t end = text.size();
    if (cutAllowed) {
        // At most the three bytes of a character begun and not ended.
        std::size_t back = 0;
        while (back < 3 && back < end && (static_cast<unsigned char>(text[end - 1 - back]) & 0xC0) == 0x80)
            ++back;
        if (back < end && static_cast<unsigned char>(text[end - 1 - back]) >= 0xC0)
            end -= back + 1;
    }
    return isValidUtf8(text.substr(0, end));
}

struct Candidate {
    CodePage page;
    SplitCheck check;
};

// How unlikely a split is the one its writer meant: the signs of a wrong
// split, then the rare characters, then the uncommon ones.
using Doubt = std::tuple<int, int, int>;

Doubt doubtOf(const SplitCheck& check)
{
    return {check.faults, check.rare, check.uncommon};
}

} // namespace

std::optional<CodePage> chooseCardCodePage(const std::string& whole, bool textEnds, const CodePage& system)
{
    // Bytes after a zero byte are no part of the text.
    const std::size_t zero = whole.find('\0');
    const std::string text = zero == std::string::npos ? whole : whole.substr(0, zero);
    textEnds = textEnds || zero != std::string::npos;

    const SplitCheck asUtf8 = checkCardListSplit(text, CodePage(), UsedEntryCount, textEnds);
    if (isUtf8Start(text.substr(0, asUtf8.used), !asUtf8.complete)) {
        if (!asUtf8.complete)
            return std::nullopt;
        return system.number() == Utf8CodePage ? system : CodePage::fromNumber(Utf8CodePage);
    }

    std::vector<Candidate> candidates;
    if (isLegacy(system.number()))
        candidates.push_back({system, {}});
    for (unsigned number : CommonCodePages)
        if (number != system.number())
            candidates.push_back({CodePage::fromNumber(number), {}});
    std::size_t used = 0;
    Doubt least{std::numeric_limits<int>::max(), 0, 0};
    for (Candidate& candidate : candidates) {
        candidate.check = checkCardListSplit(text, candidate.page, UsedEntryCount, textEnds);
        // A clean split of what is there may still go wrong further on.
        if (!candidate.check.complete && candidate.check.faults == 0)
            return std::nullopt;
        used = std::max(used, candidate.check.used);
        least = std::min(least, doubtOf(candidate.check));
    }
    const auto best = [&least](const Candidate& c) { return c.check.faults == std::get<0>(least); };
    const auto likeliest = [&least](const Candidate& c) { return doubtOf(c.check) == least; };
    // A double-byte system code page must also read characters as common as
    // the likeliest; a single-byte one shows every byte as one of its own
    // letters or signs.
    const auto systemWins = [&](const Candidate& c) {
        return c.page.isDoubleByte() ? likeliest(c) : best(c);
    };
    const auto isNumber = [](unsigned number) {
        return [number](const Candidate& c) { return c.page.number() == number; };
    };

    auto chosen = std::find_if(candidates.begin(), candidates.end(), isNumber(system.number()));
    if (chosen == candidates.end() || !systemWins(*chosen)) {
        const unsigned detected =
            candidateOfDetected(platform::detail::detectedCodePage(text.substr(0, used)));
        chosen = std::find_if(candidates.begin(), candidates.end(), isNumber(detected));
        if (chosen == candidates.end() || !likeliest(*chosen))
            chosen = std::find_if(candidates.begin(), candidates.end(), likeliest);
    }
    return chosen->page;
}

namespace platform {

std::optional<CodePage> cardListCodePage(const std::string& text, bool textEnds)
{
    return chooseCardCodePage(text, textEnds, systemCodePage());
}

} // namespace platform

} // namespace deck
