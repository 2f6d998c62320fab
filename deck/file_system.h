#pragma once

// What the program needs of the file system, one concept on every system:
// the character's files, paths, folders, reading, what a file is, the
// operations a Save uses, held files and the folder's hold, and the
// messages of failed file operations with the system's description of the
// cause. Each system's way is in file_system_posix.cpp or
// file_system_windows.cpp; what is the same on both in file_system.cpp.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace deck {

// The names of the character's files that the program reads and writes, in
// the working folder.
constexpr const char* CardFileName = "names.txt";
constexpr const char* DeckFileName = "deck.dat";
constexpr const char* StateFileName = "cfg.txt";

namespace platform {

// Paths of files as the system finds them and as the messages show them.

// The full path of a file name as the messages show it.
std::string fullPath(const std::string& name);

namespace detail {

// The folder part of a path, with its slash; "" for the working folder.
std::string folderPart(const std::string& path);

// The file a name stands for: on POSIX with its symbolic links followed; a
// link that leads nowhere gives the name the file would have.
std::string replacedPath(const std::string& name);

} // namespace detail

// The folder the program works in, and the names in a folder.

// A folder's name as the system's own calls take it, as a command line
// gives it: on Windows UTF-16, which holds any name, also one outside the
// ANSI code page; elsewhere bytes, whatever the locale.
#ifdef _WIN32
using FolderName = std::wstring;
#else
using FolderName = std::string;
#endif

// Makes the folder the working directory, where the program's files are
// then found. Throws "Cannot open folder" naming it as given, also for "",
// which names no folder.
void enterFolder(const std::string& folder);
#ifdef _WIN32
// The same for a name in UTF-16. The message names it in the ANSI code page
// as best it can: a letter outside it becomes the system's stand-in, "?" or
// a letter like it.
void enterFolder(const std::wstring& folder);
#endif

// The working folder's full name as enterFolder takes it; empty where the
// system cannot tell it.
FolderName workingFolder();

// Whether a folder of that name is there now.
bool isFolder(const FolderName& folder);

namespace detail {

// The names in the folder, which "" stands for the working one.
std::vector<std::string> folderNames(const std::string& folder);

// Makes the entries of the file's folder (the renames in it) last through a
// power cut. Nothing to do on Windows, whose renames are written through.
void syncFolderOf(const std::string& file) noexcept;

// Why a Save could not replace the file and remove what it makes beside it,
// found before it makes anything; empty where it can. On POSIX: a folder
// that lets no name go (append-only or immutable), or a shared one (sticky)
// in which neither the folder nor the file is this user's.
std::string whyFolderKeepsFiles(const std::string& file);

} // namespace detail

// Reading files: a file opened for reading, for exclusive use, as long as
// the object lives, and whole files or their starts read through it.

class FileReader {
public:
    // Throws "Cannot open file" naming the file with the system's cause
    // (MissingFile where no file of that name is there at all); a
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

namespace detail {

// What a file is, as the system tells it without reading any of it: whether
// the name (its links followed) is a regular file and, if so, its size, its
// time of last change and which file it is (the file system's volume and the
// file's number on it; another file put in its place differs even with the
// same size and time).
struct FileStatus {
    bool isFile = false;
    std::uint64_t size = 0;
    std::int64_t time = 0;
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
};
FileStatus fileStatus(const std::string& name);

// What each system does for the files a Save replaces and repairs. The
// operations return an empty string when they succeed, else the system's
// description of the cause.

std::string systemRename(const std::string& from, const std::string& to);
std::string systemRemove(const std::string& name);
// A second name for an existing file: a hard link, or a flushed copy where
// the file system has no hard links. Fails where the name is taken.
std::string systemKeep(const std::string& existing, const std::string& second);
void closeFile(intptr_t handle) noexcept;
// Whether something, a file or a folder, has that name.
bool nameIsTaken(const std::string& name);
bool isRegularFile(const std::string& name);

// A file that one process holds for itself while it lives: the Save's
// journal. The operations return an empty string when they succeed, else
// the system's description of the cause.

// Creates the file new and holds it for this process alone until it is
// removed or closed; the hold ends with the process, however it ends.
std::string createHeldFile(const std::string& name, intptr_t& handle);

enum class Holding { Taken, HeldElsewhere, Gone };
// Takes and holds a file that no living process holds.
Holding takeAbandonedFile(const std::string& name, intptr_t& handle);

// Writes the bytes at the file's start and flushes them to the disk.
std::string writeAtStart(intptr_t handle, const std::string& bytes);
// The file's first bytes, at most 64.
std::string readStart(intptr_t handle);
// Removes the held file's name while still holding it, then closes it.
std::string removeHeldFile(const std::string& name, intptr_t handle);

// Holds the working folder for this process's Save alone until released,
// waiting up to waitMs while another process holds it; HeldElsewhere where
// that wait ran out. On POSIX a lock on the folder itself, on Windows an
// unshared hidden file in it, "deckedit.lock", that goes with its handle;
// either ends with the process, however it ends. A folder that cannot be
// held so is not held (handle -1), and the Save goes on.
Holding holdFolder(intptr_t& handle, int waitMs);
void releaseFolder(intptr_t handle) noexcept;

// The system's description of an error, as messages give the cause.

#ifdef _WIN32
// In the ANSI code page, without the line break FormatMessage ends it with.
std::string systemErrorText(unsigned long error);
#else
std::string systemErrorText(int error);
#endif

// The system's description of an access it denies.
std::string accessDeniedText();

// The messages of file operations that failed, as the user is shown them,
// each with the system's cause.

// The cause for a name that is no regular file (a FIFO, socket or device),
// which the program neither reads nor replaces.
const char* notRegularFileText();

std::string openError(const std::string& name, const std::string& reason);
std::string createError(const std::string& name, const std::string& reason);
std::string folderError(const std::string& folder, const std::string& reason);
std::string writeError(const std::string& name, const std::string& reason);
std::string restoreError(const std::string& name, const std::string& from, const std::string& reason);
std::string deleteError(const std::string& name, const std::string& reason);

} // namespace detail
} // namespace platform
} // namespace deck
