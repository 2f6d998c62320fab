/*
 * Carries out the folder calls on Windows through the UTF-16 system calls, widening narrow names
 * with widePath and narrowing listed names to the ANSI code page. Renames here need no folder
 * sync, and no folder check is made before a Save.
 */
#include "folder.h"

#include "deck_error.h"
#include "file_errors.h"
#include "system_api_windows.h"
#include "system_error.h"
#include "wide_text_windows.h"

namespace deck {
namespace platform {

void enterFolder(const std::string& folder)
{
    if (!SetCurrentDirectoryW(detail::widePath(folder).c_str()))
        throw DeckError(detail::folderError(folder, detail::systemErrorText(GetLastError())));
}

void enterFolder(const std::wstring& folder)
{
    if (!SetCurrentDirectoryW(folder.c_str()))
        throw DeckError(
            detail::folderError(detail::narrow(CP_ACP, folder), detail::systemErrorText(GetLastError())));
}

namespace detail {

std::vector<std::string> folderNames(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    // Appending "*" matches every name; "" gives "*", the working folder. A failed search gives an
    // empty list.
    HANDLE search = FindFirstFileW(widePath(folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(narrow(CP_ACP, found.cFileName));
    while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

void syncFolderOf(const std::string&) noexcept {}

std::string whyFolderKeepsFiles(const std::string&)
{
    return std::string();
}

} // namespace detail
} // namespace platform
} // namespace deck
