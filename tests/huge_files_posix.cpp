#include "huge_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace deck::test {

void makeSparseFile(const std::string& name, const std::string& start, std::uint64_t size)
{
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << name << ": " << std::strerror(errno);
    EXPECT_EQ(::write(fd, start.data(), start.size()), static_cast<ssize_t>(start.size()));
    EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0) << name << ": " << std::strerror(errno);
    ::close(fd);
}

void resizeFile(const std::string& name, std::uint64_t size)
{
    EXPECT_EQ(::truncate(name.c_str(), static_cast<off_t>(size)), 0) << name << ": " << std::strerror(errno);
}

std::int64_t changeTime(const std::string& name)
{
    struct stat info {};
    EXPECT_EQ(::stat(name.c_str(), &info), 0) << name;
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * ChangeTicksPerSecond + info.st_mtim.tv_nsec;
}

void setChangeTime(const std::string& name, std::int64_t time)
{
    const timespec times[2] = {
        {0, UTIME_OMIT},
        {static_cast<time_t>(time / ChangeTicksPerSecond), static_cast<long>(time % ChangeTicksPerSecond)}};
    EXPECT_EQ(::utimensat(AT_FDCWD, name.c_str(), times, 0), 0) << name << ": " << std::strerror(errno);
}

std::uint64_t bytesReadSoFar()
{
    // The kernel's count of what read() and its kin gave the process.
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    ADD_FAILURE() << "/proc/self/io gives no rchar";
    return 0;
}

AddressSpaceCap::AddressSpaceCap()
{
    rlimit limit{};
    EXPECT_EQ(::getrlimit(RLIMIT_AS, &limit), 0);
    previous_ = limit.rlim_cur;
    std::uint64_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const std::uint64_t capped =
        pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) + (std::uint64_t{256} << 20);
    if (capped < limit.rlim_cur)
        limit.rlim_cur = capped;
    EXPECT_EQ(::setrlimit(RLIMIT_AS, &limit), 0) << std::strerror(errno);
}

AddressSpaceCap::~AddressSpaceCap()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = previous_;
    ::setrlimit(RLIMIT_AS, &limit);
}

} // namespace deck::test
