// The Windows side of the platform layer.
#include "deck_error.h"
#include "file_reader.h"
#include "platform_detail.h"

#include "windows_api.h"

#include <climits>

namespace deck {
namespace platform {

namespace {

// The system's description of an error code in the ANSI code page, without
// the line break FormatMessage ends it with.
std::string errorText(DWORD error)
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

std::wstring widen(UINT codePage, const std::string& bytes)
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

std::string narrow(UINT codePage, const std::wstring& wide)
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

// Names come in the ANSI code page; the wide calls take any folder name,
// also one the ANSI calls would mangle.
std::wstring widePath(const std::string& name)
{
    return widen(CP_ACP, name);
}

// Every file is opened for exclusive use: while it is open no other handle,
// ours or another program's, may open it.
HANDLE openExclusive(const std::wstring& path, DWORD access, DWORD disposition)
{
    return CreateFileW(path.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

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

void enterFolder(const std::string& folder)
{
    if (!SetCurrentDirectoryW(widePath(folder).c_str()))
        throw DeckError(detail::folderError(folder, errorText(GetLastError())));
}

std::string fullPath(const std::string& name)
{
    const std::wstring wide = widePath(name);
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
    const std::string full = narrow(CP_ACP, buffer);
    return full.empty() ? name : full;
}

FileReader::FileReader(const std::string& name)
{
    HANDLE file = openExclusive(widePath(name), GENERIC_READ, OPEN_EXISTING);
    if (file == INVALID_HANDLE_VALUE)
        throw DeckError(detail::openError(name, errorText(GetLastError())));
    // A device name (NUL, COM1, CON...) or a pipe opens like a file but
    // gives no card list: a console would wait for typing.
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        throw DeckError(detail::openError(name, "Not a regular file."));
    }
    if (!GetFileSizeEx(file, &size) || size.QuadPart < 0) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        throw DeckError(detail::openError(name, errorText(error)));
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

ReplacementFile::ReplacementFile(const std::string& target, const std::string& token)
    : target_(target), replaced_(target), temporary_(detail::temporaryName(replaced_, token)),
      kept_(detail::keptName(replaced_, token))
{
    // A target that another program holds open could not be replaced at
    // commit; finding that out now, before anything is written, gives the
    // sharing violation itself as the cause.
    const std::wstring wideTarget = widePath(target_);
    HANDLE probe = openExclusive(wideTarget, DELETE, OPEN_EXISTING);
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);
        hadOld_ = true;
    } else {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND)
            throw DeckError(detail::createError(target_, errorText(error)));
    }
    // A read-only file may be renamed aside, but the user marked it so that
    // it is not replaced.
    const DWORD attributes = GetFileAttributesW(wideTarget.c_str());
    if (hadOld_ && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        throw DeckError(detail::createError(target_, errorText(ERROR_ACCESS_DENIED)));

    detail::saveStep("new " + target_ + " created");
    // Made new, never opened where it is: the name is this Save's alone.
    HANDLE file = openExclusive(widePath(temporary_), GENERIC_WRITE, CREATE_NEW);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        throw DeckError(
            detail::createError(detail::nameIsTaken(temporary_) ? temporary_ : target_, errorText(error)));
    }
    handle_ = reinterpret_cast<intptr_t>(file);
}

void ReplacementFile::writeAll(const std::string& bytes)
{
    HANDLE file = reinterpret_cast<HANDLE>(handle_);
    std::size_t done = 0;
    DWORD error = ERROR_SUCCESS;
    detail::saveStep("new " + target_ + " written");
    while (done < bytes.size()) {
        std::size_t allowed = detail::allowedWriteLength(bytes.size() - done);
        if (allowed == 0) {
            error = ERROR_DISK_FULL;
            break;
        }
        const DWORD chunk = allowed > 0x40000000u ? 0x40000000u : static_cast<DWORD>(allowed);
        DWORD put = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &put, nullptr)) {
            error = GetLastError();
            break;
        }
        if (put == 0) {
            error = ERROR_WRITE_FAULT;
            break;
        }
        done += put;
    }
    if (error == ERROR_SUCCESS) {
        detail::saveStep("new " + target_ + " flushed");
        if (!FlushFileBuffers(file))
            error = GetLastError();
    }
    if (!CloseHandle(file) && error == ERROR_SUCCESS)
        error = GetLastError();
    handle_ = -1;
    if (error != ERROR_SUCCESS) {
        discard();
        throw DeckError(detail::writeError(target_, errorText(error)));
    }
    state_ = State::Written;
}

namespace detail {

std::wstring widePath(const std::string& name)
{
    return platform::widePath(name);
}

std::string systemErrorText(unsigned long error)
{
    return errorText(error);
}

std::string systemRename(const std::string& from, const std::string& to)
{
    if (MoveFileExW(widePath(from).c_str(), widePath(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return std::string();
    return errorText(GetLastError());
}

std::string systemRemove(const std::string& name)
{
    return DeleteFileW(widePath(name).c_str()) ? std::string() : errorText(GetLastError());
}

void closeFile(intptr_t handle) noexcept
{
    CloseHandle(reinterpret_cast<HANDLE>(handle));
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
        return errorText(error);
    if (!CopyFileW(from.c_str(), to.c_str(), TRUE))
        return errorText(GetLastError());
    return std::string();
}

void syncFolderOf(const std::string&) noexcept {}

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

std::string replacedPath(const std::string& name)
{
    return name;
}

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

std::string accessDeniedText()
{
    return errorText(ERROR_ACCESS_DENIED);
}

} // namespace detail

std::string decodeForDisplay(const std::string& bytes, const CodePage& codePage)
{
    // Code page 0 is CP_ACP, the system's own.
    return narrow(CP_UTF8, widen(codePage.number(), bytes));
}

} // namespace platform
} // namespace deck
