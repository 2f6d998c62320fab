#pragma once

// The folder the program works in, and the names in a folder.

#include <string>
#include <vector>

namespace deck {
namespace platform {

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
} // namespace platform
} // namespace deck
