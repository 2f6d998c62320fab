#pragma once

// The system's description of an error, as messages give the cause.

#include <string>

namespace deck {
namespace platform {
namespace detail {

#ifdef _WIN32
// In the ANSI code page, without the line break FormatMessage ends it with.
std::string systemErrorText(unsigned long error);
#else
std::string systemErrorText(int error);
#endif

// The system's description of an access it denies.
std::string accessDeniedText();

} // namespace detail
} // namespace platform
} // namespace deck
