#include "code_page.h"

#include <initializer_list>
#include <vector>

namespace deck {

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

} // namespace deck
