#include "file_descriptor_posix.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace deck {
namespace platform {
namespace detail {

int openFile(const std::string& name, int flags)
{
    int fd;
    do
        fd = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

std::size_t readUpTo(int fd, char* buffer, std::size_t length)
{
    std::size_t done = 0;
    while (done < length) {
        ssize_t got = ::read(fd, buffer + done, length - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

} // namespace detail
} // namespace platform
} // namespace deck
