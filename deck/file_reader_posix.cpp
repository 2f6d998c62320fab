#include "file_reader.h"

#include "deck_error.h"
#include "file_descriptor_posix.h"
#include "file_errors.h"
#include "system_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace deck {
namespace platform {

FileReader::FileReader(const std::string& name)
{
    // A FIFO would block the open until a writer came, and a socket does not
    // open at all: what the name is decides first. Not blocking on the open
    // covers a FIFO put in the file's place in between.
    struct stat info {};
    const auto notRegular = [&name] {
        return DeckError(detail::openError(name, detail::notRegularFileText()));
    };
    if (::stat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        throw notRegular();
    const int fd = detail::openFile(name, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        throw DeckError(detail::openError(name, detail::systemErrorText(errno)));
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (S_ISDIR(info.st_mode))
        error = EISDIR; // a folder opens for reading on POSIX but is no file to read
    if (error == 0 && !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw notRegular();
    }
    if (error == 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;
    if (error != 0) {
        ::close(fd);
        throw DeckError(detail::openError(name, detail::systemErrorText(error)));
    }
    handle_ = fd;
    size_ = static_cast<std::uint64_t>(info.st_size);
}

FileReader::~FileReader()
{
    ::close(static_cast<int>(handle_));
}

std::size_t FileReader::read(char* buffer, std::size_t length)
{
    return detail::readUpTo(static_cast<int>(handle_), buffer, length);
}

} // namespace platform
} // namespace deck
