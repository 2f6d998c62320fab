#pragma once

// Text between the code pages and the UTF-16 of the wide Windows calls.

#include <string>

namespace deck {
namespace platform {
namespace detail {

// The bytes of the code page (a number or CP_ACP, CP_UTF8) as UTF-16, and
// back; empty where the system cannot convert them.
std::wstring widen(unsigned codePage, const std::string& bytes);
std::string narrow(unsigned codePage, const std::wstring& wide);

// A name in the ANSI code page for the wide calls, which take any folder
// name, also one the ANSI calls would mangle.
std::wstring widePath(const std::string& name);

} // namespace detail
} // namespace platform
} // namespace deck
