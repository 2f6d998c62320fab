// The encoding of the card file that is the same on every system: the code
// pages' layouts, UTF-8 and UTF-16, the character set names, the detector's
// guess (uchardet) and the choice of a card file's code page.
#include "card_encoding.h"

#include "card_list.h"

#include <uchardet.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

namespace deck {

// Code pages.

// How common each character of a code page is in names (CharacterKind), by
// where it lies in the code page's layout: each standard but KS X 1001 puts
// the Han characters used most in a first level of their own.
struct CharacterTable {
    // Lead bytes by trail bytes.
    struct Block {
        unsigned char leadFirst;
        unsigned char leadLast;
        unsigned char trailFirst;
        unsigned char trailLast;
    };
    // The double-byte characters of each kind; those in neither are rare.
    std::vector<Block> common;
    std::vector<Block> uncommon;
    // The single bytes above 127 that are uncommon; the others are common.
    std::bitset<256> uncommonBytes;

    static bool holds(const std::vector<Block>& blocks, unsigned char lead, unsigned char trail)
    {
        for (const Block& b : blocks)
            if (lead >= b.leadFirst && lead <= b.leadLast && trail >= b.trailFirst && trail <= b.trailLast)
                return true;
        return false;
    }
};

namespace {

struct Range {
    unsigned first;
    unsigned last;
};

std::bitset<256> bytes(std::initializer_list<Range> ranges)
{
    std::bitset<256> bits;
    for (const Range& range : ranges)
        for (unsigned b = range.first; b <= range.last; ++b)
            bits.set(b);
    return bits;
}

// What each code page that card files commonly come in makes of its bytes,
// as Windows has them, and how common its characters are. A byte that may
// not follow a lead byte, or that stands for nothing alone, is a sign that
// the text is in another code page.
struct Layout {
    unsigned number;
    std::bitset<256> lead;
    std::bitset<256> trail;
    std::bitset<256> unassigned;
    CharacterTable characters;
};

const Layout& layoutOf(unsigned number)
{
    static const Layout layouts[] = {
        // Shift_JIS: JIS X 0208 row 1 punctuation (with ー and ・), full-width
        // letters and digits, hiragana, katakana and the first level of
        // kanji; then row 2 symbols, Greek, Cyrillic and the second level.
        // Half-width katakana, its single bytes, are its letters. Box
        // drawing, the NEC and IBM extensions and the user-defined F0 to F9
        // are rare.
        {932,
         bytes({{0x81, 0x9F}, {0xE0, 0xFC}}),
         bytes({{0x40, 0x7E}, {0x80, 0xFC}}),
         bytes({{0x80, 0x80}, {0xA0, 0xA0}, {0xFD, 0xFF}}),
         {{{0x81, 0x81, 0x40, 0x9E},
           {0x82, 0x82, 0x4F, 0x58},
           {0x82, 0x82, 0x60, 0x79},
           {0x82, 0x82, 0x81, 0x9A},
           {0x82, 0x82, 0x9F, 0xF1},
           {0x83, 0x83, 0x40, 0x96},
           {0x88, 0x88, 0x9F, 0xFC},
           {0x89, 0x97, 0x40, 0xFC},
           {0x98, 0x98, 0x40, 0x72}},
          {{0x81, 0x81, 0x9F, 0xFC},
           {0x83, 0x83, 0x9F, 0xD6},
           {0x84, 0x84, 0x40, 0x91},
           {0x98, 0x98, 0x9F, 0xFC},
           {0x99, 0x9F, 0x40, 0xFC},
           {0xE0, 0xE9, 0x40, 0xFC},
           {0xEA, 0xEA, 0x40, 0xA4}},
          {}}},
        // GBK: GB2312 punctuation, full-width letters and the first level of
        // hanzi; then its numbers, kana, Greek, Cyrillic, bopomofo and the
        // second level, and the euro sign alone. Pinyin, box drawing, GBK's
        // vertical and small forms and its extension and user-defined areas
        // are rare.
        {936,
         bytes({{0x81, 0xFE}}),
         bytes({{0x40, 0x7E}, {0x80, 0xFE}}),
         bytes({{0xFF, 0xFF}}),
         {{{0xA1, 0xA1, 0xA1, 0xFE},
           {0xA3, 0xA3, 0xA1, 0xFE},
           {0xB0, 0xD6, 0xA1, 0xFE},
           {0xD7, 0xD7, 0xA1, 0xF9}},
          {{0xA2, 0xA2, 0xA1, 0xFE},
           {0xA4, 0xA4, 0xA1, 0xF3},
           {0xA5, 0xA5, 0xA1, 0xF6},
           {0xA6, 0xA6, 0xA1, 0xD8},
           {0xA7, 0xA7, 0xA1, 0xF1},
           {0xA8, 0xA8, 0xC5, 0xE9},
           {0xD8, 0xF7, 0xA1, 0xFE}},
          bytes({{0x80, 0x80}})}},
        // Unified Hangul: KS X 1001 punctuation, full-width letters, its
        // hangul and its hanja, which it keeps in one level; then jamo,
        // numerals and Greek, kana, Cyrillic and the hangul that Unified
        // Hangul adds. Other symbols, box drawing, units, circled forms and
        // the user-defined rows are rare.
        {949,
         bytes({{0x81, 0xFE}}),
         bytes({{0x41, 0x5A}, {0x61, 0x7A}, {0x81, 0xFE}}),
         bytes({{0x80, 0x80}, {0xFF, 0xFF}}),
         {{{0xA1, 0xA1, 0xA1, 0xFE},
           {0xA3, 0xA3, 0xA1, 0xFE},
           {0xB0, 0xC8, 0xA1, 0xFE},
           {0xCA, 0xFD, 0xA1, 0xFE}},
          {{0xA4, 0xA5, 0xA1, 0xFE},
           {0xAA, 0xAB, 0xA1, 0xF6},
           {0xAC, 0xAC, 0xA1, 0xF1},
           {0x81, 0xC5, 0x41, 0x5A},
           {0x81, 0xC5, 0x61, 0x7A},
           {0x81, 0xA0, 0x81, 0xFE},
           {0xA1, 0xC5, 0x81, 0xA0},
           {0xC6, 0xC6, 0x41, 0x52}},
          {}}},
        // Big5: full-width letters and digits and the first level of Han
        // characters; then the first row, where punctuation and its
        // vertical forms alternate, the other symbols, Greek, bopomofo and
        // the second level. The user-defined areas (81 to A0, C6A1 to C8FE,
        // FA to FE) and the box drawing after the second level are rare.
        {950,
         bytes({{0x81, 0xFE}}),
         bytes({{0x40, 0x7E}, {0xA1, 0xFE}}),
         bytes({{0x80, 0x80}, {0xFF, 0xFF}}),
         {{{0xA2, 0xA2, 0xAF, 0xB8},
           {0xA2, 0xA2, 0xCF, 0xFE},
           {0xA3, 0xA3, 0x40, 0x43},
           {0xA4, 0xC5, 0x40, 0xFE},
           {0xC6, 0xC6, 0x40, 0x7E}},
          {{0xA1, 0xA2, 0x40, 0xFE},
           {0xA3, 0xA3, 0x44, 0xBF},
           {0xC9, 0xF8, 0x40, 0xFE},
           {0xF9, 0xF9, 0x40, 0xD5}},
          {}}},
        // The single-byte code pages: letters are common, the rest above
        // 127 (punctuation, signs, symbols) uncommon.
        {1250,
         {},
         {},
         bytes({{0x81, 0x81}, {0x83, 0x83}, {0x88, 0x88}, {0x90, 0x90}, {0x98, 0x98}}),
         {{},
          {},
          bytes({{0x80, 0x89},
                 {0x8B, 0x8B},
                 {0x90, 0x99},
                 {0x9B, 0x9B},
                 {0xA0, 0xA2},
                 {0xA4, 0xA4},
                 {0xA6, 0xA9},
                 {0xAB, 0xAE},
                 {0xB0, 0xB2},
                 {0xB4, 0xB8},
                 {0xBB, 0xBB},
                 {0xBD, 0xBD},
                 {0xD7, 0xD7},
                 {0xF7, 0xF7},
                 {0xFF, 0xFF}})}},
        {1251,
         {},
         {},
         bytes({{0x98, 0x98}}),
         {{},
          {},
          bytes({{0x82, 0x82},
                 {0x84, 0x89},
                 {0x8B, 0x8B},
                 {0x91, 0x99},
                 {0x9B, 0x9B},
                 {0xA0, 0xA0},
                 {0xA4, 0xA4},
                 {0xA6, 0xA7},
                 {0xA9, 0xA9},
                 {0xAB, 0xAE},
                 {0xB0, 0xB1},
                 {0xB5, 0xB7},
                 {0xB9, 0xB9},
                 {0xBB, 0xBB}})}},
        {1252,
         {},
         {},
         bytes({{0x81, 0x81}, {0x8D, 0x8D}, {0x8F, 0x8F}, {0x90, 0x90}, {0x9D, 0x9D}}),
         {{},
          {},
          bytes({{0x80, 0x89},
                 {0x8B, 0x8B},
                 {0x8D, 0x8D},
                 {0x8F, 0x99},
                 {0x9B, 0x9B},
                 {0x9D, 0x9D},
                 {0xA0, 0xBF},
                 {0xD7, 0xD7},
                 {0xF7, 0xF7}})}},
    };
    // Every character of another code page is common.
    static const Layout plain{0, {}, bytes({{0x00, 0xFF}}), {}, {{{0x00, 0xFF, 0x00, 0xFF}}, {}, {}}};
    for (const Layout& layout : layouts)
        if (layout.number == number)
            return layout;
    return plain;
}

} // namespace

CharacterKind CodePage::kindOf(unsigned char byte) const
{
    return characters_ != nullptr && characters_->uncommonBytes[byte] ? CharacterKind::Uncommon
                                                                      : CharacterKind::Common;
}

CharacterKind CodePage::kindOf(unsigned char lead, unsigned char trail) const
{
    if (characters_ == nullptr || CharacterTable::holds(characters_->common, lead, trail))
        return CharacterKind::Common;
    return CharacterTable::holds(characters_->uncommon, lead, trail) ? CharacterKind::Uncommon
                                                                     : CharacterKind::Rare;
}

CodePage CodePage::fromNumber(unsigned number)
{
    return fromLeadBytes(number, layoutOf(number).lead);
}

CodePage CodePage::fromLeadBytes(unsigned number, const std::bitset<256>& leadBytes)
{
    const Layout& layout = layoutOf(number);
    CodePage page;
    page.number_ = number;
    page.leadBytes_ = leadBytes;
    // A code page that the table lacks takes any byte after a lead byte.
    page.badTrailBytes_ = ~layout.trail;
    page.unassigned_ = layout.unassigned;
    page.characters_ = &layout.characters;
    return page;
}

// UTF-8.

bool isValidUtf8(const std::string& bytes)
{
    std::size_t i = 0, n = bytes.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(bytes[i]);
        std::size_t len;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n)
            return false;
        for (std::size_t k = 1; k < len; ++k) {
            auto t = static_cast<unsigned char>(bytes[i + k]);
            if ((t & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += len;
    }
    return true;
}

void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// UTF-16.

namespace {

constexpr std::uint32_t Replacement = 0xFFFD;

bool isHighSurrogate(std::uint32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(std::uint32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

Utf16 utf16ByteOrder(const std::string& bytes)
{
    if (bytes.compare(0, 2, "\xFF\xFE") == 0)
        return Utf16::LittleEndian;
    if (bytes.compare(0, 2, "\xFE\xFF") == 0)
        return Utf16::BigEndian;
    return Utf16::None;
}

std::string utf16ToUtf8(const std::string& bytes, Utf16 order, bool textEnds)
{
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return order == Utf16::BigEndian ? std::uint32_t(first << 8 | second)
                                         : std::uint32_t(second << 8 | first);
    };
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    std::size_t i = 2;
    while (i + 1 < bytes.size()) {
        const std::uint32_t unit = unitAt(i);
        if (isHighSurrogate(unit)) {
            if (i + 3 < bytes.size() && isLowSurrogate(unitAt(i + 2))) {
                appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00));
                i += 4;
                continue;
            }
            if (i + 3 >= bytes.size() && !textEnds)
                return out;
        }
        appendUtf8(out, isHighSurrogate(unit) || isLowSurrogate(unit) ? Replacement : unit);
        i += 2;
    }
    if (i < bytes.size() && textEnds)
        appendUtf8(out, Replacement);
    return out;
}

// Character sets by name, and the detector's guess.

namespace platform {
namespace detail {

namespace {

struct Charset {
    unsigned number;
    const char* iconvName;
    // Names it goes by, upper case without "-" and "_", space-separated.
    const char* names;
};

// GB18030 decodes every GBK byte sequence and the four-byte ones besides,
// whose second and fourth bytes the 936 lead bytes also keep together.
const Charset charsets[] = {
    {932, "CP932", "SHIFTJIS SJIS CP932 WINDOWS31J MSKANJI"},
    {936, "GB18030", "GBK CP936 GB2312 GB18030 EUCCN"},
    {949, "CP949", "UHC CP949 EUCKR"},
    {950, "CP950", "BIG5 CP950 BIG5HKSCS"},
    // Every byte of a multi-byte character is above 127, so the names split
    // as plain bytes.
    {20932, "EUC-JP", "EUCJP"},
    {874, "CP874", "CP874 WINDOWS874 TIS620"},
    {1250, "CP1250", "CP1250 WINDOWS1250"},
    {1251, "CP1251", "CP1251 WINDOWS1251"},
    {1252, "CP1252", "CP1252 WINDOWS1252"},
    {1253, "CP1253", "CP1253 WINDOWS1253"},
    {1254, "CP1254", "CP1254 WINDOWS1254"},
    {1255, "CP1255", "CP1255 WINDOWS1255"},
    {1256, "CP1256", "CP1256 WINDOWS1256"},
    {1257, "CP1257", "CP1257 WINDOWS1257"},
    {1258, "CP1258", "CP1258 WINDOWS1258"},
    {28591, "ISO-8859-1", "ISO88591 LATIN1"},
    {28592, "ISO-8859-2", "ISO88592 LATIN2"},
    {28593, "ISO-8859-3", "ISO88593"},
    {28594, "ISO-8859-4", "ISO88594"},
    {28595, "ISO-8859-5", "ISO88595"},
    {28596, "ISO-8859-6", "ISO88596"},
    {28597, "ISO-8859-7", "ISO88597"},
    {28598, "ISO-8859-8", "ISO88598"},
    {28599, "ISO-8859-9", "ISO88599"},
    {28603, "ISO-8859-13", "ISO885913"},
    {28605, "ISO-8859-15", "ISO885915"},
    {852, "IBM852", "IBM852 CP852"},
    {855, "IBM855", "IBM855 CP855"},
    {866, "IBM866", "IBM866 CP866"},
    {20866, "KOI8-R", "KOI8R"},
    {21866, "KOI8-U", "KOI8U"},
    {10007, "MAC-CYRILLIC", "MACCYRILLIC"},
    {10029, "MAC-CENTRALEUROPE", "MACCENTRALEUROPE"},
    {65001, "UTF-8", "UTF8"},
    // What the C locale gives; names in it are shown as UTF-8 is.
    {20127, "US-ASCII", "ANSIX3.41968 ASCII USASCII"},
};

std::string normalized(const std::string& name)
{
    std::string out;
    for (char c : name)
        if (c != '-' && c != '_')
            out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return out;
}

bool hasName(const Charset& charset, const std::string& name)
{
    const char* names = charset.names;
    while (*names != '\0') {
        std::size_t length = std::strcspn(names, " ");
        if (name.size() == length && name.compare(0, length, names, length) == 0)
            return true;
        names += length;
        names += *names == ' ' ? 1 : 0;
    }
    return false;
}

} // namespace

unsigned codePageNumberOfCharset(const std::string& charset)
{
    const std::string name = normalized(charset);
    for (const Charset& known : charsets)
        if (hasName(known, name))
            return known.number;
    return 0;
}

std::string charsetOfCodePage(unsigned number)
{
    for (const Charset& known : charsets)
        if (known.number == number)
            return known.iconvName;
    return std::string();
}

// The detector's guess at the character set of a text, by uchardet.

namespace {

struct DetectorDeleter {
    void operator()(uchardet_t detector) const { uchardet_delete(detector); }
};

} // namespace

unsigned detectedCodePage(const std::string& text)
{
    std::unique_ptr<std::remove_pointer_t<uchardet_t>, DetectorDeleter> detector(uchardet_new());
    if (!detector || uchardet_handle_data(detector.get(), text.data(), text.size()) != 0)
        return 0;
    uchardet_data_end(detector.get());
    return codePageNumberOfCharset(uchardet_get_charset(detector.get()));
}

} // namespace detail
} // namespace platform

// Which code page a card file is in.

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

// Text decoded for display.

std::string decodeForDisplay(const std::string& bytes)
{
    return decodeForDisplay(bytes, systemCodePage());
}

} // namespace platform

} // namespace deck
