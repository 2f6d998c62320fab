#pragma once

// The file a Save writes in place of deck.dat or cfg.txt.
// replacement_file.cpp holds the order of its renames, the _posix and
// _windows files what each system does to make and write it.

#include <cstdint>
#include <string>

namespace deck {
namespace platform {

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

// Throws "Cannot create file" naming the target where no new file may go in
// its place, as the constructor does before it writes anything: a folder,
// with the system's cause, or anything else that is no regular file (a FIFO,
// socket or device, or a link to one), "Not a regular file.", which the
// rename at commit would replace by a file. A target that is not there is
// none of these.
void checkReplaceable(const std::string& target);

namespace detail {

// The names beside a replaced file that belong to the Save of that token:
// the new file while it is written, the old one while it is kept.
inline std::string temporaryName(const std::string& replaced, const std::string& token)
{
    return replaced + "." + token + ".new";
}
inline std::string keptName(const std::string& replaced, const std::string& token)
{
    return replaced + "." + token + ".old";
}

} // namespace detail
} // namespace platform
} // namespace deck
