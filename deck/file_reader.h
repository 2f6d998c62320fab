#pragma once

// A file opened for reading, for exclusive use, as long as the object lives.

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

} // namespace platform
} // namespace deck
