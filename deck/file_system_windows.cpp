// The Windows side of the file system.
#include "file_system.h"

#include "deck_error.h"
#include "system_api_windows.h"

#include <climits>

namespace deck {
namespace platform {

namespace detail {

// Text between the code pages and the UTF-16 of the wide calls.

std::wstring widen(unsigned codePage, const std::string& bytes)
{
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
        return std::wstring();
    const int inLength = static_cast<int>(bytes.size());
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
    return widen(CP_ACP, name);
}

} // namespace detail

// Paths.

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

// Folders.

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

FolderName workingFolder()
{
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), &buffer[0]);
        if (length == 0)
            return FolderName();
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        buffer.assign(length, L'\0');
    }
}

bool isFolder(const FolderName& folder)
{
    const DWORD attributes = folder.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

namespace detail {

std::vector<std::string> folderNames(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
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

// Reading.

FileReader::FileReader(const std::string& name)
{
    HANDLE file = detail::openExclusive(detail::widePath(name), GENERIC_READ, OPEN_EXISTING);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const std::string message = detail::openError(name, detail::systemErrorText(error));
        if (error == ERROR_FILE_NOT_FOUND)
            throw MissingFile(message);
        throw DeckError(message);
    }
    // A device name (NUL, COM1, CON...) or a pipe opens like a file but
    // gives no card list: a console would wait for typing.
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        throw DeckError(detail::openError(name, detail::notRegularFileText()));
    }
    if (!GetFileSizeEx(file, &size) || size.QuadPart < 0) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        throw DeckError(detail::openError(name, detail::systemErrorText(error)));
    }
    handle_ = reinterpret_cast<intptr_t>(file);
    size_ = static_cast<std::uint64_t>(size.QuadPart);
}

FileReader::~FileReader()
{
    CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

std::size_t FileReader::read(char* buffer, std::size_t length)
{
    std::size_t done = 0;
    while (done < length) {
        const std::size_t left = length - done;
        const DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
        DWORD got = 0;
        if (!ReadFile(reinterpret_cast<HANDLE>(handle_), buffer + done, chunk, &got, nullptr) || got == 0)
            break;
        done += got;
    }
    return done;
}

namespace detail {

// What a file is.

FileStatus fileStatus(const std::string& name)
{
    FileStatus state;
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

// The operations a Save uses.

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

// The Windows side of a held file: the hold is a handle that shares
// nothing, which the system closes when the process ends, however it ends.

namespace {

HANDLE openHeld(const std::string& name, DWORD disposition)
{
    return CreateFileW(widePath(name).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool toStart(HANDLE file)
{
    LARGE_INTEGER start{};
    return SetFilePointerEx(file, start, nullptr, FILE_BEGIN) != 0;
}

} // namespace

std::string createHeldFile(const std::string& name, intptr_t& handle)
{
    HANDLE file = openHeld(name, CREATE_NEW);
    if (file == INVALID_HANDLE_VALUE)
        return systemErrorText(GetLastError());
    handle = reinterpret_cast<intptr_t>(file);
    return std::string();
}

Holding takeAbandonedFile(const std::string& name, intptr_t& handle)
{
    HANDLE file = openHeld(name, OPEN_EXISTING);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? Holding::HeldElsewhere : Holding::Gone;
    handle = reinterpret_cast<intptr_t>(file);
    return Holding::Taken;
}

std::string writeAtStart(intptr_t handle, const std::string& bytes)
{
    HANDLE file = reinterpret_cast<HANDLE>(handle);
    DWORD put = 0;
    if (!toStart(file) || !WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr) ||
        !FlushFileBuffers(file))
        return systemErrorText(GetLastError());
    return put == bytes.size() ? std::string() : systemErrorText(ERROR_WRITE_FAULT);
}

std::string readStart(intptr_t handle)
{
    HANDLE file = reinterpret_cast<HANDLE>(handle);
    char buffer[64];
    DWORD got = 0;
    if (!toStart(file) || !ReadFile(file, buffer, sizeof buffer, &got, nullptr))
        return std::string();
    return std::string(buffer, got);
}

std::string removeHeldFile(const std::string&, intptr_t handle)
{
    // Marked for removal through the handle that holds it, so that no
    // repair takes a finished journal between the closing and the removal.
    HANDLE file = reinterpret_cast<HANDLE>(handle);
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    const bool removed =
        SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
    const DWORD error = removed ? ERROR_SUCCESS : GetLastError();
    CloseHandle(file);
    return removed ? std::string() : systemErrorText(error);
}

Holding holdFolder(intptr_t& handle, int waitMs)
{
    handle = -1;
    const std::wstring name = widePath("deckedit.lock");
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(waitMs);
    for (;;) {
        // Made new, it goes when its handle closes; a file of that name that
        // was there before is held as it is and never removed.
        HANDLE file = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        DWORD error = file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
        if (error == ERROR_FILE_EXISTS) {
            file = CreateFileW(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                               nullptr);
            error = file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
        }
        if (error == ERROR_SUCCESS) {
            handle = reinterpret_cast<intptr_t>(file);
            return Holding::Taken;
        }
        // A folder that may not be written holds nothing; the Save then
        // fails at its journal with the usual message.
        if (error != ERROR_SHARING_VIOLATION)
            return Holding::Taken;
        if (GetTickCount64() >= deadline)
            return Holding::HeldElsewhere;
        Sleep(20);
    }
}

void releaseFolder(intptr_t handle) noexcept
{
    if (handle != -1)
        CloseHandle(reinterpret_cast<HANDLE>(handle));
}

// The system's description of an error.

std::string systemErrorText(unsigned long error)
{
    char* buffer = nullptr;
    DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text;
    if (length != 0 && buffer != nullptr)
        text.assign(buffer, length);
    if (buffer != nullptr)
        LocalFree(buffer);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
        text.pop_back();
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
