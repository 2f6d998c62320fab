#pragma once

// How the program opens its files on Windows.

#include "system_api_windows.h"

#include <string>

namespace deck {
namespace platform {
namespace detail {

// Every file is opened for exclusive use: while it is open no other handle,
// ours or another program's, may open it.
inline HANDLE openExclusive(const std::wstring& path, DWORD access, DWORD disposition)
{
    return CreateFileW(path.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace detail
} // namespace platform
} // namespace deck
