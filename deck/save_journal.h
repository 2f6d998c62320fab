#pragma once

// The crash-safe Save of the two files, deck.dat and cfg.txt, one concept
// on every system: the files written in place of the old ones
// (ReplacementFile), the hold on the folder while a Save runs (SaveLock),
// the journal that says how far a Save got (SaveJournal) and the repair at
// start-up of a Save that ended half done (repairInterruptedSave).
// save_journal.cpp holds the order of the steps, the journal and the
// repair, the same on every system; save_journal_posix.cpp and
// save_journal_windows.cpp what each system does to make and write a
// replacement file.
//
// The journal of a Save: one small file in the character's folder,
// "deckedit.<token>.save", made before anything else and removed after
// everything else, and held by the saving process while it lives. It names
// the Save's files beside deck.dat and cfg.txt by its token and says how far
// the Save got:
//   empty           the new files are being written; the old pair stands;
//   "c", 2 flags    both new files are complete and flushed, and each old
//                   file (flag 1) has its second name: the new pair is to
//                   stand;
//   "u", 2 flags    the Save failed after that and is being undone: the
//                   old pair is to stand, and a file without an old one
//                   (flag 0) is to go;
//   "d", 2 flags    the pair stands; only the Save's own names are left to
//                   go (a journal that could not be removed);
// each mark and its flags followed by a line feed. A journal that no living
// process holds is an interrupted Save, which repairInterruptedSave()
// finishes the way the journal says. Nothing else in the folder is a Save's:
// a file named like a journal that holds none of these, and files named
// like a Save's without a journal, belong to the user.

#include <cstdint>
#include <string>
#include <vector>

namespace deck {

enum class RepairOutcome { Nothing, Completed, Undone };

// A file an interrupted Save made that could not be removed.
struct Leftover {
    std::string path;   // full, as messages give it
    std::string reason; // the system's cause
};

// Puts right what Saves that ended half done left in the working folder:
// completes a Save whose new files were all complete (the user asked for
// them, and they are a checked pair), undoes any other, and removes the
// files each journal names beside deck.dat and cfg.txt. A Save of another
// running editor is left alone. Throws where a file cannot be renamed; a
// file that cannot be removed is left and put in leftovers, where given.
RepairOutcome repairInterruptedSave(std::vector<Leftover>* leftovers = nullptr);

namespace platform {

// A file written in full beside its target under a name of its own Save
// ("deck.dat.<token>.new"), with the old file kept reachable under a second
// name ("deck.dat.<token>.old", a hard link, or a copy where the file system
// has none) from keepOld() until finish() or revert(), so that two files can
// change together and the target is never absent: commit() renames the new
// file over the old one. A temporary that is not committed, and an old file
// kept for it, are removed when the object goes; a commit that is neither
// finished nor reverted is left as it stands, for the Save's journal to put
// right (SaveJournal, below).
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

// The working folder held for one Save from before its repair of earlier
// Saves until after its journal is gone, so that two editors' Saves never
// interleave their renames.
class SaveLock {
public:
    // Waits a few seconds while another editor's Save holds the folder, then
    // throws "Another deckedit is saving in this folder. Try again."
    SaveLock();
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    intptr_t handle_ = -1;
};

class SaveJournal {
public:
    // Creates and holds the journal under a new token. Throws "Cannot
    // create file" naming deck.dat, or the journal where something is in
    // its way.
    SaveJournal();
    // Removes the journal, unless keep() was called.
    ~SaveJournal();
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;

    const std::string& token() const { return token_; }

    // Flushes the folders of the files, so that their new and second names
    // last, then marks the new pair as the one to stand. Throws "Cannot
    // write file" naming the journal.
    void markCommitted(const std::vector<const ReplacementFile*>& files);
    // Marks the Save as being undone. Throws as markCommitted.
    void markUndoing();
    // Flushes the renames, removes the kept old files and then the journal.
    // A kept file that cannot be removed keeps the journal, for the next
    // start to remove it.
    void finish(const std::vector<ReplacementFile*>& files) noexcept;
    // Leaves the journal in the folder, for the next start to finish.
    void keep() noexcept { kept_ = true; }

private:
    void write(const std::string& bytes);

    std::string token_;
    std::string name_;
    intptr_t handle_ = -1;
    bool kept_ = false;
};

} // namespace platform
} // namespace deck
