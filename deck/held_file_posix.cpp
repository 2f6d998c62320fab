// The POSIX side of a held file: the hold is an exclusive lock on the file,
// which the system drops when the process ends, however it ends.
#include "held_file.h"

#include "system_error.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace deck {
namespace platform {
namespace detail {

namespace {

// Whether the name still stands for the open file: a repair that took the
// file before the lock may have removed the name.
bool stillNamed(int fd, const std::string& name)
{
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::stat(name.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

int lockNow(int fd)
{
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

std::string createHeldFile(const std::string& name, intptr_t& handle)
{
    for (;;) {
        int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            return systemErrorText(errno);
        if (lockNow(fd) == 0 && stillNamed(fd, name)) {
            handle = fd;
            return std::string();
        }
        ::close(fd);
    }
}

Holding takeAbandonedFile(const std::string& name, intptr_t& handle)
{
    int fd = ::open(name.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return Holding::Gone;
    if (lockNow(fd) != 0) {
        ::close(fd);
        return errno == EWOULDBLOCK ? Holding::HeldElsewhere : Holding::Gone;
    }
    if (!stillNamed(fd, name)) {
        ::close(fd);
        return Holding::Gone;
    }
    handle = fd;
    return Holding::Taken;
}

std::string writeAtStart(intptr_t handle, const std::string& bytes)
{
    const int fd = static_cast<int>(handle);
    ssize_t put;
    do
        put = ::pwrite(fd, bytes.data(), bytes.size(), 0);
    while (put < 0 && errno == EINTR);
    if (put < 0)
        return systemErrorText(errno);
    if (static_cast<std::size_t>(put) != bytes.size())
        return systemErrorText(EIO);
    return ::fsync(fd) == 0 ? std::string() : systemErrorText(errno);
}

std::string readStart(intptr_t handle)
{
    char buffer[64];
    ssize_t got;
    do
        got = ::pread(static_cast<int>(handle), buffer, sizeof buffer, 0);
    while (got < 0 && errno == EINTR);
    return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
}

std::string removeHeldFile(const std::string& name, intptr_t handle)
{
    // Removed before the lock goes, so no repair takes a finished journal.
    const std::string reason = ::unlink(name.c_str()) == 0 ? std::string() : systemErrorText(errno);
    ::close(static_cast<int>(handle));
    return reason;
}

Holding holdFolder(intptr_t& handle, int waitMs)
{
    handle = -1;
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Holding::Taken;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (lockNow(fd) == 0) {
            handle = fd;
            return Holding::Taken;
        }
        // A file system without locks holds nothing; the Save goes on.
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            const bool busy = errno == EWOULDBLOCK;
            ::close(fd);
            return busy ? Holding::HeldElsewhere : Holding::Taken;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void releaseFolder(intptr_t handle) noexcept
{
    if (handle != -1)
        ::close(static_cast<int>(handle));
}

} // namespace detail
} // namespace platform
} // namespace deck
