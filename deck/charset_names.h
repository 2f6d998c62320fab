#pragma once

// Character sets by name, as locales, iconv and the detector give them,
// against Windows code page numbers.

#include <string>

namespace deck {
namespace platform {
namespace detail {

// The code page number of a character set name, 0 for one without.
unsigned codePageNumberOfCharset(const std::string& charset);
// The iconv name of a code page number, empty for a number without one.
std::string charsetOfCodePage(unsigned number);

} // namespace detail
} // namespace platform
} // namespace deck
