#pragma once

// What each system does for the files a Save replaces and repairs. The
// operations return an empty string when they succeed, else the system's
// description of the cause.

#include <cstdint>
#include <string>

namespace deck {
namespace platform {
namespace detail {

std::string systemRename(const std::string& from, const std::string& to);
std::string systemRemove(const std::string& name);
// A second name for an existing file: a hard link, or a flushed copy where
// the file system has no hard links. Fails where the name is taken.
std::string systemKeep(const std::string& existing, const std::string& second);
void closeFile(intptr_t handle) noexcept;
// Whether something, a file or a folder, has that name.
bool nameIsTaken(const std::string& name);
bool isRegularFile(const std::string& name);

} // namespace detail
} // namespace platform
} // namespace deck
