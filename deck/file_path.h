#pragma once

// Paths of files as the system finds them and as the messages show them.

#include <string>

namespace deck {
namespace platform {

// The full path of a file name as the messages show it.
std::string fullPath(const std::string& name);

namespace detail {

// The folder part of a path, with its slash; "" for the working folder.
std::string folderPart(const std::string& path);

// The file a name stands for: on POSIX with its symbolic links followed; a
// link that leads nowhere gives the name the file would have.
std::string replacedPath(const std::string& name);

} // namespace detail
} // namespace platform
} // namespace deck
