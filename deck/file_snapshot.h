#pragma once

// What deck.dat and cfg.txt were on disk when the window read the folder or
// last saved, so that Save sees a change another program made since.

#include <cstdint>
#include <string>
#include <vector>

namespace deck {

// One file as it was: whether it was a regular file and, if so, its size,
// its time of last change and a digest of its bytes (where it could be read).
struct FileState {
    bool isFile = false;
    std::uint64_t size = 0;
    std::int64_t time = 0;
    bool bytesRead = false;
    std::uint64_t digest = 0;
};

struct FolderSnapshot {
    FileState deckFile;
    FileState stateFile;
};

// The two files in the working folder as they are now.
FolderSnapshot takeFolderSnapshot();

// The names of the files ("deck.dat", then "cfg.txt") that are regular
// files now and were then, and whose size, time or bytes differ. A file
// that is gone now, or that was none then, is not among them.
std::vector<std::string> filesChangedSince(const FolderSnapshot& then);

// The question Save asks before it writes over such a file.
std::string changedFileQuestion(const std::string& name);

namespace platform::detail {
// Whether the name (its links followed) is a regular file, with its size and
// time; the digest is left to the caller.
FileState fileState(const std::string& name);
} // namespace platform::detail

} // namespace deck
