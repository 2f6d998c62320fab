#pragma once

// Helpers shared by the POSIX and the Windows side of the platform layer.

#include "platform.h"

#include <cstdint>
#include <string>

namespace deck {
namespace platform {
namespace detail {

// How many of wanted bytes the test hook lets through.
std::size_t allowedWriteLength(std::size_t wanted);

// What each system does for ReplacementFile. The file operations return an
// empty string when they succeed, else the system's description of the
// cause.
std::string systemRename(const std::string& from, const std::string& to);
std::string systemRemove(const std::string& name);
void closeFile(intptr_t handle) noexcept;
std::string accessDeniedText();

// The old file's name while its replacement is provisional.
inline std::string asideName(const std::string& replaced)
{
    return replaced + ".before-save";
}
inline std::string temporaryName(const std::string& replaced)
{
    return replaced + ".new";
}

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
