// The Windows side of the crash-safe Save, what ReplacementFile does here: a
// target that another program holds open, that is read-only or that is no
// file on a disk (a device, a pipe) is refused before anything is written.
#include "save_journal.h"

#include "deck_error.h"
#include "file_system.h"
#include "save_hooks.h"
#include "system_api_windows.h"

namespace deck {
namespace platform {

void checkReplaceable(const std::string& target)
{
    // Opened for its attributes alone, through links and other reparse
    // points, as a folder too: what the system then says is what is there.
    // A name that does not open is left to the constructor's own probe.
    HANDLE file = CreateFileW(detail::widePath(target).c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    const DWORD type = GetFileType(file);
    BY_HANDLE_FILE_INFORMATION info{};
    const DWORD attributes = GetFileInformationByHandle(file, &info) ? info.dwFileAttributes : 0;
    CloseHandle(file);
    // A folder is refused as opening it as a file would be, before the
    // other file is written.
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        throw DeckError(detail::createError(target, detail::accessDeniedText()));
    // A device name (NUL, COM1...) or a pipe, or a link to one, opens like a
    // file, but a file renamed over it would never reach the device.
    if (type != FILE_TYPE_DISK || (attributes & FILE_ATTRIBUTE_DEVICE) != 0)
        throw DeckError(detail::createError(target, detail::notRegularFileText()));
}

ReplacementFile::ReplacementFile(const std::string& target, const std::string& token)
    : target_(target), replaced_(target), temporary_(detail::temporaryName(replaced_, token)),
      kept_(detail::keptName(replaced_, token))
{
    checkReplaceable(target_);
    // A target that another program holds open could not be replaced at
    // commit; finding that out now, before anything is written, gives the
    // sharing violation itself as the cause.
    const std::wstring wideTarget = detail::widePath(target_);
    HANDLE probe = detail::openExclusive(wideTarget, DELETE, OPEN_EXISTING);
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);
        hadOld_ = true;
    } else {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND)
            throw DeckError(detail::createError(target_, detail::systemErrorText(error)));
    }
    // A read-only file may be renamed aside, but the user marked it so that
    // it is not replaced.
    const DWORD attributes = GetFileAttributesW(wideTarget.c_str());
    if (hadOld_ && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        throw DeckError(detail::createError(target_, detail::accessDeniedText()));

    saveHooks().beforeStep("new " + target_ + " created");
    // Made new, never opened where it is: the name is this Save's alone.
    HANDLE file = detail::openExclusive(detail::widePath(temporary_), GENERIC_WRITE, CREATE_NEW);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        throw DeckError(detail::createError(detail::nameIsTaken(temporary_) ? temporary_ : target_,
                                            detail::systemErrorText(error)));
    }
    handle_ = reinterpret_cast<intptr_t>(file);
}

void ReplacementFile::writeAll(const std::string& bytes)
{
    HANDLE file = reinterpret_cast<HANDLE>(handle_);
    std::size_t done = 0;
    DWORD error = ERROR_SUCCESS;
    saveHooks().beforeStep("new " + target_ + " written");
    while (done < bytes.size()) {
        std::size_t allowed = saveHooks().writable(bytes.size() - done);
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
        saveHooks().beforeStep("new " + target_ + " flushed");
        if (!FlushFileBuffers(file))
            error = GetLastError();
    }
    if (!CloseHandle(file) && error == ERROR_SUCCESS)
        error = GetLastError();
    handle_ = -1;
    if (error != ERROR_SUCCESS) {
        discard();
        throw DeckError(detail::writeError(target_, detail::systemErrorText(error)));
    }
    state_ = State::Written;
}

} // namespace platform
} // namespace deck
