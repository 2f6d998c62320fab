#pragma once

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

// The status bar's line for what the repair did; empty for nothing.
std::string repairText(RepairOutcome outcome);
// The status bar's line for files the repair had to leave, each with where
// it is and why; empty for none.
std::string leftoverText(const std::vector<Leftover>& leftovers);

namespace platform {

class ReplacementFile;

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
