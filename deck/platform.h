#pragma once

// The platform layer: files, the system code page and the random source.
// platform_posix.cpp and platform_windows.cpp each fill it for their system.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace deck {

// Which bytes of a code page start a double-byte character, which may
// follow such a byte, and which single bytes stand for a character.
class CodePage {
public:
    // A code page without lead bytes (UTF-8 and the single-byte sets).
    CodePage() = default;
    // The Windows code page of that number, with the lead and trail bytes of
    // 932, 936, 949 and 950 and the bytes that 932 to 950 and 1250 to 1252
    // leave unassigned; any other number has no lead bytes and assigns all.
    static CodePage fromNumber(unsigned number);
    // The same with the lead bytes the system gives for the number.
    static CodePage fromLeadBytes(unsigned number, const std::bitset<256>& leadBytes);

    unsigned number() const { return number_; }
    bool isLeadByte(unsigned char byte) const { return leadBytes_[byte]; }
    // A byte that may be the second of a double-byte character.
    bool isTrailByte(unsigned char byte) const { return !badTrailBytes_[byte]; }
    // A byte that, standing alone, is a character of the code page.
    bool isAssigned(unsigned char byte) const { return !unassigned_[byte]; }

private:
    unsigned number_ = 0;
    std::bitset<256> leadBytes_;
    std::bitset<256> badTrailBytes_;
    std::bitset<256> unassigned_;
};

// The number Windows gives UTF-8 as a code page.
constexpr unsigned Utf8CodePage = 65001;

namespace platform {

// The code page names and files are in: on Windows the ANSI code page, on
// POSIX the locale's character set. Number 0 stands for a character set
// that has no code page number; displaying by it uses the system's own.
CodePage systemCodePage();

// Makes the folder the working directory, where the program's files are
// then found. Throws "Cannot open folder" naming it as given.
void enterFolder(const std::string& folder);

// The code page a card file's text is split and shown by, chosen by
// chooseCardCodePage (card_code_page.h) for this system's code page. Where
// text is only the start of the file (textEnds false) and more of it could
// change the answer, nullopt; never with textEnds.
std::optional<CodePage> cardListCodePage(const std::string& text, bool textEnds = true);

// The full path of a file name as the messages show it.
std::string fullPath(const std::string& name);

// The whole file. Throws "Cannot open file" (also for a file that is no
// regular file: a FIFO, socket, device or folder) or "Stream read error".
std::string readWholeFile(const std::string& name);

// At most maxBytes from the start of the file; a shorter file is no error.
// Throws "Cannot open file" as readWholeFile does.
std::string readFileStart(const std::string& name, std::size_t maxBytes);

// A file written in full beside its target under a name of its own Save
// ("deck.dat.<token>.new"), with the old file kept reachable under a second
// name ("deck.dat.<token>.old", a hard link, or a copy where the file system
// has none) from keepOld() until finish() or revert(), so that two files can
// change together and the target is never absent: commit() renames the new
// file over the old one. A temporary that is not committed, and an old file
// kept for it, are removed when the object goes; a commit that is neither
// finished nor reverted is left as it stands, for the Save's journal to put
// right (see save_journal.h).
//
// Where the target is a symbolic link, the file it points to is replaced
// (its folder gets the temporary), and on POSIX the new file keeps the old
// one's permission bits, owner and group (the last two where the system lets
// the program set them, as it does for root).
class ReplacementFile {
public:
    // token: the Save's own part of the names beside the target. Throws
    // "Cannot create file" naming the target, or the name beside it where
    // something is in the way there.
    ReplacementFile(const std::string& target, const std::string& token);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Writes all bytes and flushes them to the disk, then closes the
    // temporary. Throws "Cannot write file" naming the target.
    void writeAll(const std::string& bytes);
    // Makes the second name of the old file, where there is one. Throws
    // "Cannot create file" naming the target, or the second name where
    // something is in the way there.
    void keepOld();
    // Renames the written temporary over the target. Throws "Cannot create
    // file" naming the target, which is then as it was.
    void commit();
    // Puts the old file back in place of the committed one, or removes the
    // committed one where there was none. Throws when it cannot; the kept
    // old file then stays where the message says.
    void revert();
    // Removes the kept old file; the new one stays. False where that failed.
    bool finish() noexcept;
    // Leaves the written temporary and the kept old file where they are, for
    // the journal.
    void leaveToJournal() noexcept;

    const std::string& target() const { return target_; }
    // The file that is replaced: the target, or where its links lead.
    const std::string& replaced() const { return replaced_; }
    bool hadOld() const { return hadOld_; }

private:
    enum class State { Open, Written, Committed, Left, Done };

    void discard() noexcept;

    std::string target_; // the name as given, for messages
    std::string replaced_;
    std::string temporary_;
    std::string kept_;
    bool hadOld_ = false;
    bool isKept_ = false;
    intptr_t handle_ = -1;
    State state_ = State::Open;
};

// Test hook: from now on every write through ReplacementFile fails once this
// many more bytes have been written, as a full disk does. nullopt ends it.
void failWritesAfterForTesting(std::optional<std::size_t> bytes);

// Test hook: from now on a rename, second name (from the file to its second
// name) or removal of ReplacementFile's files for which refuses(from, to)
// holds fails as an access the system denies (to is empty for a removal). An
// empty function ends it.
using RenameRefusal = std::function<bool(const std::string& from, const std::string& to)>;
void refuseRenamesForTesting(RenameRefusal refuses);

// Decodes bytes of the code page for display (UTF-8 out). On POSIX a string
// that is not valid in it is shown as Windows-1252.
std::string decodeForDisplay(const std::string& bytes, const CodePage& codePage);
// The same by the system code page, as file paths are.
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
