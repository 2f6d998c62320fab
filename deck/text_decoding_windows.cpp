// Decoding on Windows: by the system's own tables.
#include "text_decoding.h"

#include "system_api_windows.h"

namespace deck {
namespace platform {

std::string decodeForDisplay(const std::string& bytes, const CodePage& codePage)
{
    // Code page 0 is CP_ACP, the system's own.
    return detail::narrow(CP_UTF8, detail::widen(codePage.number(), bytes));
}

} // namespace platform
} // namespace deck
