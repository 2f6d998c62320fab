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

} // namespace detail
} // namespace platform
} // namespace deck
