#include "file_operations.h"

#include "system_api_windows.h"
#include "system_error.h"
#include "wide_text_windows.h"

namespace deck {
namespace platform {
namespace detail {

std::string systemRename(const std::string& from, const std::string& to)
{
    if (MoveFileExW(widePath(from).c_str(), widePath(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return std::string();
    return systemErrorText(GetLastError());
}

std::string systemRemove(const std::string& name)
{
    return DeleteFileW(widePath(name).c_str()) ? std::string() : systemErrorText(GetLastError());
}

std::string systemKeep(const std::string& existing, const std::string& second)
{
    const std::wstring from = widePath(existing);
    const std::wstring to = widePath(second);
    if (CreateHardLinkW(to.c_str(), from.c_str(), nullptr))
        return std::string();
    const DWORD error = GetLastError();
    // File systems without hard links (FAT, some network ones) get a copy.
    if (error != ERROR_INVALID_FUNCTION && error != ERROR_NOT_SUPPORTED && error != ERROR_NOT_SAME_DEVICE)
        return systemErrorText(error);
    if (!CopyFileW(from.c_str(), to.c_str(), TRUE))
        return systemErrorText(GetLastError());
    return std::string();
}

void closeFile(intptr_t handle) noexcept
{
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

bool nameIsTaken(const std::string& name)
{
    return GetFileAttributesW(widePath(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool isRegularFile(const std::string& name)
{
    const DWORD attributes = GetFileAttributesW(widePath(name).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

} // namespace detail
} // namespace platform
} // namespace deck
