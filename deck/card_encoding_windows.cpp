// The Windows side of the card file's encoding: the system's code page is
// the ANSI code page, and decoding is by the system's own tables.
#include "card_encoding.h"

#include "system_api_windows.h"

namespace deck {
namespace platform {

// The system's code page.

CodePage systemCodePage()
{
    static const CodePage page = [] {
        const UINT number = GetACP();
        // The system's own lead bytes; the trail and unassigned bytes of the
        // common code pages come with the number.
        std::bitset<256> lead;
        for (unsigned byte = 0; byte < 256; ++byte)
            if (IsDBCSLeadByteEx(number, static_cast<BYTE>(byte)))
                lead.set(byte);
        return CodePage::fromLeadBytes(number, lead);
    }();
    return page;
}

// Decoding.

std::string decodeForDisplay(const std::string& bytes, const CodePage& codePage)
{
    // Code page 0 is CP_ACP, the system's own.
    return detail::narrow(CP_UTF8, detail::widen(codePage.number(), bytes));
}

} // namespace platform
} // namespace deck
