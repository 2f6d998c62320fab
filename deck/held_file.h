#pragma once

// A file that one process holds for itself while it lives: the Save's
// journal. The operations return an empty string when they succeed, else
// the system's description of the cause.

#include <cstdint>
#include <string>

namespace deck {
namespace platform {
namespace detail {

// Creates the file new and holds it for this process alone until it is
// removed or closed; the hold ends with the process, however it ends.
std::string createHeldFile(const std::string& name, intptr_t& handle);

enum class Holding { Taken, HeldElsewhere, Gone };
// Takes and holds a file that no living process holds.
Holding takeAbandonedFile(const std::string& name, intptr_t& handle);

// Writes the bytes at the file's start and flushes them to the disk.
std::string writeAtStart(intptr_t handle, const std::string& bytes);
// The file's first bytes, at most 64.
std::string readStart(intptr_t handle);
// Removes the held file's name while still holding it, then closes it.
std::string removeHeldFile(const std::string& name, intptr_t handle);

// Holds the working folder for this process's Save alone until released,
// waiting up to waitMs while another process holds it; HeldElsewhere where
// that wait ran out. On POSIX a lock on the folder itself, on Windows an
// unshared hidden file in it, "deckedit.lock", that goes with its handle;
// either ends with the process, however it ends. A folder that cannot be
// held so is not held (handle -1), and the Save goes on.
Holding holdFolder(intptr_t& handle, int waitMs);
void releaseFolder(intptr_t handle) noexcept;

} // namespace detail
} // namespace platform
} // namespace deck
