#pragma once

// Helpers shared by the POSIX and the Windows side of the platform layer.

#include "platform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace deck {
namespace platform {
namespace detail {

// How many of wanted bytes the test hook lets through.
std::size_t allowedWriteLength(std::size_t wanted);

// What each system does for ReplacementFile and the Save's journal. The
// file operations return an empty string when they succeed, else the
// system's description of the cause.
std::string systemRename(const std::string& from, const std::string& to);
std::string systemRemove(const std::string& name);
// A second name for an existing file: a hard link, or a flushed copy where
// the file system has no hard links. Fails where the name is taken.
std::string systemKeep(const std::string& existing, const std::string& second);
// Makes the folder's entries (the renames in it) last through a power cut.
// Nothing to do on Windows, whose renames are written through.
void syncFolderOf(const std::string& file) noexcept;
void closeFile(intptr_t handle) noexcept;
std::string accessDeniedText();
// Whether something, a file or a folder, has that name.
bool nameIsTaken(const std::string& name);
bool isRegularFile(const std::string& name);
// The file a name stands for: on POSIX with its symbolic links followed.
std::string replacedPath(const std::string& name);
// The names in the folder, which "" stands for the working one.
std::vector<std::string> folderNames(const std::string& folder);

// The test hook of the Save's steps, called before each step that changes
// the file system.
void saveStep(const std::string& what);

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
#ifdef _WIN32
// A name in the ANSI code page for the wide calls, and the system's
// description of an error code.
std::wstring widePath(const std::string& name);
std::string systemErrorText(unsigned long error);
#endif

// The folder part of a path, with its slash; "" for the working folder.
std::string folderPart(const std::string& path);

bool isValidUtf8(const std::string& bytes);
void appendUtf8(std::string& out, std::uint32_t codePoint);
std::string decodeWindows1252(const std::string& bytes);

inline std::string openError(const std::string& name, const std::string& reason)
{
    return "Cannot open file \"" + fullPath(name) + "\". " + reason;
}
inline std::string createError(const std::string& name, const std::string& reason)
{
    return "Cannot create file \"" + fullPath(name) + "\". " + reason;
}
inline std::string folderError(const std::string& folder, const std::string& reason)
{
    return "Cannot open folder \"" + folder + "\". " + reason;
}
inline std::string writeError(const std::string& name, const std::string& reason)
{
    return "Cannot write file \"" + fullPath(name) + "\". " + reason;
}
inline std::string restoreError(const std::string& name, const std::string& from, const std::string& reason)
{
    return "Cannot restore file \"" + fullPath(name) + "\" from \"" + fullPath(from) + "\". " + reason;
}
inline std::string deleteError(const std::string& name, const std::string& reason)
{
    return "Cannot delete file \"" + fullPath(name) + "\". " + reason;
}

} // namespace detail
} // namespace platform
} // namespace deck
