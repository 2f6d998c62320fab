#pragma once

// Files larger than any memory, sparse so that they take no disk, changed as
// another program would change them, and what the process read of them.

#include <cstdint>
#include <string>

namespace deck::test {

// More than any machine's memory, and more than Windows lets a process
// commit.
constexpr std::uint64_t HugeFileSize = std::uint64_t{1} << 42;

// A sparse file of that size that starts with the bytes.
void makeSparseFile(const std::string& name, const std::string& start, std::uint64_t size);
void resizeFile(const std::string& name, std::uint64_t size);

// The file's time of last change, exactly as the system keeps it, so that a
// test can put it back or give it to another file.
#ifdef _WIN32
constexpr std::int64_t ChangeTicksPerSecond = 10000000;
#else
constexpr std::int64_t ChangeTicksPerSecond = 1000000000;
#endif
std::int64_t changeTime(const std::string& name);
void setChangeTime(const std::string& name, std::int64_t time);

// How many bytes the process has read from files so far, as the system
// counts them; Wine counts none, and gives 0 always.
std::uint64_t bytesReadSoFar();

// While it lives, the process's address space may grow only a little, so
// that a huge file read whole fails at once with std::bad_alloc rather than
// filling the machine's memory. Windows, which commits no more memory than
// it has, fails such an allocation anyway: there it does nothing.
class AddressSpaceCap {
public:
    AddressSpaceCap();
    ~AddressSpaceCap();
    AddressSpaceCap(const AddressSpaceCap&) = delete;
    AddressSpaceCap& operator=(const AddressSpaceCap&) = delete;

private:
    std::uint64_t previous_ = 0;
};

} // namespace deck::test
