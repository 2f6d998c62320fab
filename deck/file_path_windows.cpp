#include "file_path.h"

#include "system_api_windows.h"
#include "wide_text_windows.h"

namespace deck {
namespace platform {

std::string fullPath(const std::string& name)
{
    const std::wstring wide = detail::widePath(name);
    if (wide.empty())
        return name;
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(buffer.size()), &buffer[0], nullptr);
        if (length == 0)
            return name;
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        buffer.assign(length, L'\0');
    }
    const std::string full = detail::narrow(CP_ACP, buffer);
    return full.empty() ? name : full;
}

namespace detail {

std::string folderPart(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string replacedPath(const std::string& name)
{
    return name;
}

} // namespace detail
} // namespace platform
} // namespace deck
