/*
 * Converts between code page bytes and UTF-16 with the system calls. Each direction makes two
 * calls: a first call with no output buffer to learn the length, then a second into a string of
 * that size. Any failure gives an empty result.
 */
#include "wide_text_windows.h"

#include "system_api_windows.h"

#include <climits>

namespace deck {
namespace platform {
namespace detail {

std::wstring widen(unsigned codePage, const std::string& bytes)
{
    // The system calls take an int length, so input longer than INT_MAX is refused rather than cut
    // short.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
        return std::wstring();
    const int inLength = static_cast<int>(bytes.size());
    // A null output with size 0 asks only for the number of UTF-16 units needed.
    int length = MultiByteToWideChar(codePage, 0, bytes.data(), inLength, nullptr, 0);
    if (length <= 0)
        return std::wstring();
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), inLength, &wide[0], length);
    return wide;
}

std::string narrow(unsigned codePage, const std::wstring& wide)
{
    if (wide.empty() || wide.size() > static_cast<std::size_t>(INT_MAX))
        return std::string();
    const int inLength = static_cast<int>(wide.size());
    int length = WideCharToMultiByte(codePage, 0, wide.data(), inLength, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return std::string();
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), inLength, &bytes[0], length, nullptr, nullptr);
    return bytes;
}

std::wstring widePath(const std::string& name)
{
    // Paths are taken as bytes of the ANSI code page.
    return widen(CP_ACP, name);
}

} // namespace detail
} // namespace platform
} // namespace deck
