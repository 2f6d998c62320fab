#pragma once

// Text of the files and of file paths, decoded for display.

#include "code_page.h"

#include <string>

namespace deck {
namespace platform {

// Decodes bytes of the code page for display (UTF-8 out). On POSIX a string
// that is not valid in it is shown as Windows-1252.
std::string decodeForDisplay(const std::string& bytes, const CodePage& codePage);
// The same by the system code page, as file paths are.
std::string decodeForDisplay(const std::string& bytes);

} // namespace platform
} // namespace deck
