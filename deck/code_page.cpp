#include "platform.h"

namespace deck {

namespace {

void setRange(std::bitset<256>& bits, unsigned first, unsigned last)
{
    for (unsigned b = first; b <= last; ++b)
        bits.set(b);
}

} // namespace

CodePage CodePage::fromNumber(unsigned number)
{
    std::bitset<256> lead;
    switch (number) {
    case 932: // Shift_JIS
        setRange(lead, 0x81, 0x9F);
        setRange(lead, 0xE0, 0xFC);
        break;
    case 936: // GBK
    case 949: // Unified Hangul
    case 950: // Big5
        setRange(lead, 0x81, 0xFE);
        break;
    default:
        break;
    }
    return fromLeadBytes(number, lead);
}

CodePage CodePage::fromLeadBytes(unsigned number, const std::bitset<256>& leadBytes)
{
    CodePage page;
    page.number_ = number;
    page.leadBytes_ = leadBytes;
    return page;
}

} // namespace deck
