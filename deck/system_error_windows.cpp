/*
 * Turns a Windows error code into the system's own description, trimmed of its line ends, with a
 * numbered fallback when the system has no text.
 */
#include "system_error.h"

#include "system_api_windows.h"

namespace deck {
namespace platform {
namespace detail {

std::string systemErrorText(unsigned long error)
{
    char* buffer = nullptr;
    DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text;
    // A length of 0 means the system has no message for the code; a buffer it still allocated is
    // freed either way.
    if (length != 0 && buffer != nullptr)
        text.assign(buffer, length);
    if (buffer != nullptr)
        LocalFree(buffer);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    // An unknown code such as 99999 gives "System error 99999.".
    if (text.empty())
        text = "System error " + std::to_string(error) + ".";
    return text;
}

std::string accessDeniedText()
{
    return systemErrorText(ERROR_ACCESS_DENIED);
}

} // namespace detail
} // namespace platform
} // namespace deck
