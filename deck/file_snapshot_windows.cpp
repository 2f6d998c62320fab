#include "file_snapshot.h"

#include "system_api_windows.h"

namespace deck::platform::detail {

FileState fileState(const std::string& name)
{
    FileState state;
    // Opened for its attributes alone, which no other program's handle
    // shares away: a file held open still tells its size, time and identity.
    HANDLE file = CreateFileW(widePath(name).c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return state;
    BY_HANDLE_FILE_INFORMATION info{};
    // A device name or a pipe opens too.
    const bool isFile = GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
                        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
    CloseHandle(file);
    if (!isFile)
        return state;
    state.isFile = true;
    state.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    state.time =
        static_cast<std::int64_t>((static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
                                  info.ftLastWriteTime.dwLowDateTime);
    state.volume = info.dwVolumeSerialNumber;
    state.index = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return state;
}

} // namespace deck::platform::detail
