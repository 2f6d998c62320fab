#pragma once

// The messages of file operations that failed, as the user is shown them,
// each with the system's cause.

#include "file_system.h"

#include <string>

namespace deck {
namespace platform {
namespace detail {

// The cause for a name that is no regular file (a FIFO, socket or device),
// which the program neither reads nor replaces.
inline const char* notRegularFileText()
{
    return "Not a regular file.";
}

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
