#include "system_code_page.h"

#include "system_api_windows.h"

namespace deck {
namespace platform {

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

} // namespace platform
} // namespace deck
