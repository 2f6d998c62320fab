#pragma once

// The folder the program works in, and the names in a folder.

#include <string>
#include <vector>

namespace deck {
namespace platform {

// Makes the folder the working directory, where the program's files are
// then found. Throws "Cannot open folder" naming it as given.
void enterFolder(const std::string& folder);

namespace detail {

// The names in the folder, which "" stands for the working one.
std::vector<std::string> folderNames(const std::string& folder);

// Makes the entries of the file's folder (the renames in it) last through a
// power cut. Nothing to do on Windows, whose renames are written through.
void syncFolderOf(const std::string& file) noexcept;

} // namespace detail
} // namespace platform
} // namespace deck
