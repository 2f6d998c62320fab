#include "file_operations.h"

#include "file_descriptor_posix.h"
#include "system_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace deck {
namespace platform {
namespace detail {

std::string systemRename(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::string() : systemErrorText(errno);
}

std::string systemRemove(const std::string& name)
{
    return ::unlink(name.c_str()) == 0 ? std::string() : systemErrorText(errno);
}

std::string systemKeep(const std::string& existing, const std::string& second)
{
    if (::link(existing.c_str(), second.c_str()) == 0)
        return std::string();
    const int error = errno;
    // File systems without hard links (FAT, some network ones) get a copy.
    if (error != EPERM && error != EOPNOTSUPP && error != EMLINK && error != ENOSYS)
        return systemErrorText(error);
    int in = openFile(existing, O_RDONLY);
    if (in < 0)
        return systemErrorText(errno);
    int out = openFile(second, O_WRONLY | O_CREAT | O_EXCL);
    if (out < 0) {
        const int made = errno;
        ::close(in);
        return systemErrorText(made);
    }
    int failure = 0;
    char buffer[65536];
    for (;;) {
        const std::size_t got = readUpTo(in, buffer, sizeof buffer);
        std::size_t put = 0;
        while (put < got && failure == 0) {
            const ssize_t n = ::write(out, buffer + put, got - put);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                failure = n < 0 ? errno : EIO;
            else
                put += static_cast<std::size_t>(n);
        }
        if (failure != 0 || got < sizeof buffer)
            break;
    }
    if (failure == 0 && ::fsync(out) != 0)
        failure = errno;
    ::close(in);
    if (::close(out) != 0 && failure == 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(second.c_str());
        return systemErrorText(failure);
    }
    return std::string();
}

void closeFile(intptr_t handle) noexcept
{
    ::close(static_cast<int>(handle));
}

bool nameIsTaken(const std::string& name)
{
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0;
}

bool isRegularFile(const std::string& name)
{
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace detail
} // namespace platform
} // namespace deck
