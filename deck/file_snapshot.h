#pragma once

// What deck.dat and cfg.txt were on disk when the window read the folder or
// last saved, so that Save sees a change another program made since.

#include "file_system.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace deck {

// One file as it was: whether it was a regular file and, if so, its size,
// its time of last change, which file it was (another put in its place is a
// change even with the same bytes and time), as the system told them
// (platform::detail::fileStatus), and a digest of the bytes at its start
// (where they could be read).
struct FileState : platform::detail::FileStatus {
    bool bytesRead = false;
    std::uint64_t digest = 0;
};

// How much of a file's start the digest covers: all that is read of
// deck.dat, and every cfg.txt that Save writes for names of a few hundred
// bytes; the size and time tell of changes further on. A snapshot then costs
// the same whatever the files' sizes.
constexpr std::size_t DigestedBytes = 256 * 1024;

struct FolderSnapshot {
    FileState deckFile;
    FileState stateFile;
};

// The two files in the working folder as they are now.
FolderSnapshot takeFolderSnapshot();

// The names of the files ("deck.dat", then "cfg.txt") that are regular
// files now and were then, and whose size, time, identity or first bytes
// differ. A file that is gone now, or that was none then, is not among them.
std::vector<std::string> filesChangedSince(const FolderSnapshot& then);

} // namespace deck
