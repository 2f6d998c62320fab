#include "code_page.h"

#include <initializer_list>

namespace deck {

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
// as Windows has them. A byte that may not follow a lead byte, or that
// stands for nothing alone, is a sign that the text is in another code page.
struct Layout {
    unsigned number;
    std::bitset<256> lead;
    std::bitset<256> trail;
    std::bitset<256> unassigned;
};

const Layout& layoutOf(unsigned number)
{
    static const Layout layouts[] = {
        // Shift_JIS
        {932, bytes({{0x81, 0x9F}, {0xE0, 0xFC}}), bytes({{0x40, 0x7E}, {0x80, 0xFC}}),
         bytes({{0x80, 0x80}, {0xA0, 0xA0}, {0xFD, 0xFF}})},
        // GBK
        {936, bytes({{0x81, 0xFE}}), bytes({{0x40, 0x7E}, {0x80, 0xFE}}), bytes({{0xFF, 0xFF}})},
        // Unified Hangul
        {949, bytes({{0x81, 0xFE}}), bytes({{0x41, 0x5A}, {0x61, 0x7A}, {0x81, 0xFE}}),
         bytes({{0x80, 0x80}, {0xFF, 0xFF}})},
        // Big5
        {950, bytes({{0x81, 0xFE}}), bytes({{0x40, 0x7E}, {0xA1, 0xFE}}),
         bytes({{0x80, 0x80}, {0xFF, 0xFF}})},
        {1250, {}, {}, bytes({{0x81, 0x81}, {0x83, 0x83}, {0x88, 0x88}, {0x90, 0x90}, {0x98, 0x98}})},
        {1251, {}, {}, bytes({{0x98, 0x98}})},
        {1252, {}, {}, bytes({{0x81, 0x81}, {0x8D, 0x8D}, {0x8F, 0x8F}, {0x90, 0x90}, {0x9D, 0x9D}})},
    };
    static const Layout plain{0, {}, bytes({{0x00, 0xFF}}), {}};
    for (const Layout& layout : layouts)
        if (layout.number == number)
            return layout;
    return plain;
}

} // namespace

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
    return page;
}

} // namespace deck
