#include "huge_files.h"

#include "system_api_windows.h"

#include <gtest/gtest.h>

#include <winioctl.h>

namespace deck::test {

namespace {

HANDLE openForChange(const std::string& name, DWORD access)
{
    HANDLE file =
        CreateFileA(name.c_str(), access, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE) << name << ": error " << GetLastError();
    return file;
}

void setSize(const std::string& name, HANDLE file, std::uint64_t size)
{
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    EXPECT_TRUE(SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file))
        << name << ": error " << GetLastError();
}

} // namespace

void makeSparseFile(const std::string& name, const std::string& start, std::uint64_t size)
{
    HANDLE file =
        CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << name << ": error " << GetLastError();
    // Without the flag NTFS would give the file all its clusters.
    DWORD returned = 0;
    EXPECT_TRUE(DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr))
        << name << ": error " << GetLastError();
    DWORD put = 0;
    EXPECT_TRUE(WriteFile(file, start.data(), static_cast<DWORD>(start.size()), &put, nullptr));
    setSize(name, file, size);
    CloseHandle(file);
}

void resizeFile(const std::string& name, std::uint64_t size)
{
    HANDLE file = openForChange(name, GENERIC_WRITE);
    setSize(name, file, size);
    CloseHandle(file);
}

std::int64_t changeTime(const std::string& name)
{
    HANDLE file = openForChange(name, FILE_READ_ATTRIBUTES);
    FILETIME time{};
    EXPECT_TRUE(GetFileTime(file, nullptr, nullptr, &time)) << name << ": error " << GetLastError();
    CloseHandle(file);
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
}

void setChangeTime(const std::string& name, std::int64_t time)
{
    HANDLE file = openForChange(name, FILE_WRITE_ATTRIBUTES);
    FILETIME written;
    written.dwLowDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(time) & 0xFFFFFFFFu);
    written.dwHighDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(time) >> 32);
    EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &written)) << name << ": error " << GetLastError();
    CloseHandle(file);
}

std::uint64_t bytesReadSoFar()
{
    IO_COUNTERS counters{};
    EXPECT_TRUE(GetProcessIoCounters(GetCurrentProcess(), &counters));
    return counters.ReadTransferCount;
}

AddressSpaceCap::AddressSpaceCap() = default;
AddressSpaceCap::~AddressSpaceCap() = default;

} // namespace deck::test
