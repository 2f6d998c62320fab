// The POSIX side of the crash-safe Save, what ReplacementFile does here: the
// new file keeps the old one's permission bits, owner and group, and is
// flushed before it is closed.
#include "save_journal.h"

#include "deck_error.h"
#include "file_descriptor_posix.h"
#include "file_system.h"
#include "save_hooks.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace deck {
namespace platform {

namespace {

// Whether a regular file is in the place of the replaced file, with what the
// system says of it; throws where nothing may replace what is there.
bool oldFileAt(const std::string& target, const std::string& replaced, struct stat& info)
{
    if (::stat(replaced.c_str(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT)
            return false;
        throw DeckError(detail::createError(target, detail::systemErrorText(error)));
    }
    // A folder in the target's place could only fail at commit, after the
    // other file was replaced; finding it now keeps both old files.
    if (S_ISDIR(info.st_mode))
        throw DeckError(detail::createError(target, detail::systemErrorText(EISDIR)));
    // The rename would put a file in place of a device node or FIFO (in /dev
    // for a link there) and never reach the device.
    if (!S_ISREG(info.st_mode))
        throw DeckError(detail::createError(target, detail::notRegularFileText()));
    return true;
}

} // namespace

void checkReplaceable(const std::string& target)
{
    struct stat info {};
    oldFileAt(target, detail::replacedPath(target), info);
}

ReplacementFile::ReplacementFile(const std::string& target, const std::string& token)
    : target_(target), replaced_(detail::replacedPath(target)),
      temporary_(detail::temporaryName(replaced_, token)), kept_(detail::keptName(replaced_, token))
{
    struct stat info {};
    hadOld_ = oldFileAt(target_, replaced_, info);
    saveHooks().beforeStep("new " + target_ + " created");
    // Made new, never opened where it is: the name is this Save's alone.
    int fd = detail::openFile(temporary_, O_WRONLY | O_CREAT | O_EXCL);
    if (fd < 0) {
        const int error = errno;
        throw DeckError(
            detail::createError(error == EEXIST ? temporary_ : target_, detail::systemErrorText(error)));
    }
    if (hadOld_) {
        // The old file's owner and group stay, where the system lets us set
        // them (root may); the permission bits last, as a change of owner
        // clears the set-user bits.
        if (info.st_uid != ::geteuid() || info.st_gid != ::getegid())
            (void)::fchown(fd, info.st_uid, info.st_gid);
        // A file system without permission bits refuses, which changes
        // nothing.
        (void)::fchmod(fd, info.st_mode & 07777);
    }
    handle_ = fd;
}

void ReplacementFile::writeAll(const std::string& bytes)
{
    int fd = static_cast<int>(handle_);
    std::size_t done = 0;
    int error = 0;
    saveHooks().beforeStep("new " + target_ + " written");
    while (done < bytes.size() && error == 0) {
        std::size_t allowed = saveHooks().writable(bytes.size() - done);
        if (allowed == 0) {
            error = ENOSPC;
            break;
        }
        ssize_t put = ::write(fd, bytes.data() + done, allowed);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            error = errno;
        else if (put == 0)
            error = EIO;
        else
            done += static_cast<std::size_t>(put);
    }
    if (error == 0) {
        saveHooks().beforeStep("new " + target_ + " flushed");
        if (::fsync(fd) != 0)
            error = errno;
    }
    if (::close(fd) != 0 && error == 0)
        error = errno;
    handle_ = -1;
    if (error != 0) {
        discard();
        throw DeckError(detail::writeError(target_, detail::systemErrorText(error)));
    }
    state_ = State::Written;
}

} // namespace platform
} // namespace deck
