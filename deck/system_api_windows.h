#pragma once

// <windows.h> without its min and max macros and the rarely used parts.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

// What the core's Windows files share: text for the wide calls (made in
// file_system_windows.cpp) and how the program opens its files.

#include <string>

namespace deck {
namespace platform {
namespace detail {

// Text between the code pages and the UTF-16 of the wide Windows calls.

// The bytes of the code page (a number or CP_ACP, CP_UTF8) as UTF-16, and
// back; empty where the system cannot convert them.
std::wstring widen(unsigned codePage, const std::string& bytes);
std::string narrow(unsigned codePage, const std::wstring& wide);

// A name in the ANSI code page for the wide calls, which take any folder
// name, also one the ANSI calls would mangle.
std::wstring widePath(const std::string& name);

// How the program opens its files on Windows.

// Every file is opened for exclusive use: while it is open no other handle,
// ours or another program's, may open it.
inline HANDLE openExclusive(const std::wstring& path, DWORD access, DWORD disposition)
{
    return CreateFileW(path.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace detail
} // namespace platform
} // namespace deck
