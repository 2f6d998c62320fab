#include "file_reader.h"

#include "deck_error.h"
#include "file_errors.h"
#include "file_handle_windows.h"
#include "system_error.h"
#include "wide_text_windows.h"

namespace deck {
namespace platform {

FileReader::FileReader(const std::string& name)
{
    HANDLE file = detail::openExclusive(detail::widePath(name), GENERIC_READ, OPEN_EXISTING);
    if (file == INVALID_HANDLE_VALUE)
        throw DeckError(detail::openError(name, detail::systemErrorText(GetLastError())));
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

} // namespace platform
} // namespace deck
