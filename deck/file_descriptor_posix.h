#pragma once

// Opening and reading POSIX files the same way everywhere: closed on exec,
// and taken up again after a signal.

#include <cstddef>
#include <string>

namespace deck {
namespace platform {
namespace detail {

// open() with O_CLOEXEC, made with 0666 less the umask; -1 with errno set
// where it fails.
int openFile(const std::string& name, int flags);

// Reads until length bytes are in or the file ends; a read fault ends it too.
std::size_t readUpTo(int fd, char* buffer, std::size_t length);

} // namespace detail
} // namespace platform
} // namespace deck
