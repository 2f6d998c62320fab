#pragma once

// The platform layer: files, the system code page and the random source.
// platform_posix.cpp and platform_windows.cpp each fill it for their system.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace deck {

// Which bytes of a code page start a double-byte character.
class CodePage {
public:
    // A code page without lead bytes (UTF-8 and the single-byte sets).
    CodePage() = default;
    // The Windows code page of that number, with the lead-byte ranges of
    // 932, 936, 949 and 950; any other number has none.
    static CodePage fromNumber(unsigned number);
    static CodePage fromLeadBytes(unsigned number, const std::bitset<256>& leadBytes);

    unsigned number() const { return number_; }
    bool isLeadByte(unsigned char byte) const { return leadBytes_[byte]; }

private:
    unsigned number_ = 0;
    std::bitset<256> leadBytes_;
};

namespace platform {

// The code page names and files are in: on Windows the ANSI code page, on
// POSIX the locale's character set.
CodePage systemCodePage();

// Makes the folder the working directory, where the program's files are
// then found. Throws "Cannot open folder" naming it as given.
void enterFolder(const std::string& folder);

// The full path of a file name as the messages show it.
std::string fullPath(const std::string& name);

// The whole file. Throws "Cannot open file" or "Stream read error".
std::string readWholeFile(const std::string& name);

// At most maxBytes from the start of the file; a shorter file is no error.
// Throws "Cannot open file".
std::string readFileStart(const std::string& name, std::size_t maxBytes);

// A file written in full beside its target and put in its place only by
// commit(); until then the old file stays as it was. A temporary that is not
// committed is removed when the object goes.
class ReplacementFile {
public:
    // Throws "Cannot create file" naming the target.
    explicit ReplacementFile(const std::string& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Writes all bytes and flushes them to the disk, then closes the
    // temporary. Throws "Cannot write file" naming the target.
    void writeAll(const std::string& bytes);
    // Puts the written temporary in place of the target. Throws
    // "Cannot create file" naming the target.
    void commit();

    const std::string& target() const { return target_; }

private:
    void discard() noexcept;

    std::string target_;
    std::string temporary_;
    intptr_t handle_ = -1;
    bool committed_ = false;
};

// Test hook: from now on every write through ReplacementFile fails once this
// many more bytes have been written, as a full disk does. nullopt ends it.
void failWritesAfterForTesting(std::optional<std::size_t> bytes);

// Decodes names from the system code page for display (UTF-8 out).
std::string decodeForDisplay(const std::string& bytes);

} // namespace platform

// Uniform random integers for the AI deck.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer from 0 to bound - 1.
    virtual int draw(int bound) = 0;
};

// The program's generator, seeded once from a clock.
class ClockSeededRandom : public RandomSource {
public:
    ClockSeededRandom();
    explicit ClockSeededRandom(std::uint64_t seed) : engine_(seed) {}
    int draw(int bound) override;

private:
    std::mt19937_64 engine_;
};

// Hands out a fixed sequence of draws, for tests. Running out is an error.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
    int draw(int bound) override;
    std::vector<int> bounds() const { return bounds_; }
    std::size_t used() const { return next_; }

private:
    std::vector<int> draws_;
    std::vector<int> bounds_;
    std::size_t next_ = 0;
};

} // namespace deck
