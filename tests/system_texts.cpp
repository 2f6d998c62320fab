#include "system_texts.h"

#ifdef _WIN32
#include "system_api_windows.h"

#include <string>
#endif

namespace deck::test {

#ifdef _WIN32
// The wording is the system's own and differs between Windows versions,
// languages and Wine, so it comes from the system for the error code meant.
namespace {
std::string systemText(unsigned long error)
{
    char buffer[512] = {};
    unsigned long length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                          error, 0, buffer, sizeof buffer, nullptr);
    std::string text(buffer, length);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}
const std::string noSuchFile = systemText(ERROR_FILE_NOT_FOUND);
const std::string noSpace = systemText(ERROR_DISK_FULL);
const std::string accessDenied = systemText(ERROR_ACCESS_DENIED);
} // namespace
const char* const NoSuchFileText = noSuchFile.c_str();
const char* const NoSpaceText = noSpace.c_str();
const char* const AccessDeniedText = accessDenied.c_str();
// A folder cannot be opened as the file it stands for.
const char* const FolderInPlaceText = accessDenied.c_str();
#else
const char* const NoSuchFileText = "No such file or directory";
const char* const NoSpaceText = "No space left on device";
const char* const AccessDeniedText = "Permission denied";
const char* const FolderInPlaceText = "Is a directory";
#endif

} // namespace deck::test
