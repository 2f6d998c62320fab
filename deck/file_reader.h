#pragma once

// Reading files: a file opened for reading, for exclusive use, as long as
// the object lives, and whole files or their starts read through it.

#include <cstddef>
#include <cstdint>
#include <string>

namespace deck {
namespace platform {

class FileReader {
public:
    // Throws "Cannot open file" naming the file with the system's cause; a
    // name that is no regular file (a folder, FIFO, socket or device) gives
    // "Not a regular file." (a folder the system's own cause) at once,
    // without waiting for a writer or a device.
    explicit FileReader(const std::string& name);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // The file's size when it was opened.
    std::uint64_t size() const { return size_; }
    // Reads up to length bytes on from where the last read ended; fewer only
    // at the end of the file or on an error.
    std::size_t read(char* buffer, std::size_t length);

private:
    intptr_t handle_ = -1;
    std::uint64_t size_ = 0;
};

// The whole file. Throws "Cannot open file" (also for a file that is no
// regular file: a FIFO, socket, device or folder) or "Stream read error".
std::string readWholeFile(const std::string& name);

// At most maxBytes from the start of the file; a shorter file is no error.
// Throws "Cannot open file" as readWholeFile does.
std::string readFileStart(const std::string& name, std::size_t maxBytes);

} // namespace platform
} // namespace deck
