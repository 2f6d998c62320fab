#pragma once

// Character sets on POSIX: their names, as locales, iconv and the detector
// give them, against Windows code page numbers.

#include "platform.h"

#include <string>

namespace deck {
namespace platform {
namespace detail {

// The code page number of a character set name, 0 for one without.
unsigned codePageNumberOfCharset(const std::string& charset);
// The iconv name of a code page number, empty for a number without one.
std::string charsetOfCodePage(unsigned number);

// The legacy code page that text (not valid UTF-8) looks to be in, or
// Windows-1252 when the detector finds none that names can be split by.
CodePage detectLegacyCodePage(const std::string& text);

} // namespace detail
} // namespace platform
} // namespace deck
