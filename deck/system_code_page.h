#pragma once

// The code page names and files are in on this system.

#include "code_page.h"

#include <string>

namespace deck {
namespace platform {

// On Windows the ANSI code page, on POSIX the locale's character set. Number
// 0 stands for a character set that has no code page number; displaying by
// it uses the system's own.
CodePage systemCodePage();

#ifndef _WIN32
namespace detail {
// The character set of the environment's locale, read without changing the
// program's own locale.
std::string localeCharset();
} // namespace detail
#endif

} // namespace platform
} // namespace deck
