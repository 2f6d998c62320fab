// The Windows side of a held file: the hold is a handle that shares
// nothing, which the system closes when the process ends, however it ends.
#include "held_file.h"

#include "system_api_windows.h"
#include "system_error.h"
#include "wide_text_windows.h"

namespace deck {
namespace platform {
namespace detail {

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

} // namespace detail
} // namespace platform
} // namespace deck
