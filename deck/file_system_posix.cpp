// The POSIX side of the file system.
#include "file_system.h"

#include "deck_error.h"
#include "file_descriptor_posix.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

namespace deck {
namespace platform {

// Paths.

std::string fullPath(const std::string& name)
{
    if (!name.empty() && name[0] == '/')
        return name;
    std::string folder = workingFolder();
    if (folder.empty())
        return name;
    if (folder.back() != '/')
        folder += '/';
    return folder + name;
}

namespace detail {

std::string folderPart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string replacedPath(const std::string& name)
{
    std::string path = name;
    // As many links as the system follows before it gives up with ELOOP.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::vector<char> buffer(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        ssize_t length;
        while ((length = ::readlink(path.c_str(), buffer.data(), buffer.size())) >= 0 &&
               static_cast<std::size_t>(length) == buffer.size())
            buffer.resize(buffer.size() * 2);
        if (length < 0)
            return path;
        std::string link(buffer.data(), static_cast<std::size_t>(length));
        if (link.empty() || link[0] == '/') {
            path = link;
        } else {
            const std::size_t slash = path.rfind('/');
            path = slash == std::string::npos ? link : path.substr(0, slash + 1) + link;
        }
    }
    return path;
}

} // namespace detail

// Folders.

void enterFolder(const std::string& folder)
{
    if (::chdir(folder.c_str()) != 0)
        throw DeckError(detail::folderError(folder, detail::systemErrorText(errno)));
}

FolderName workingFolder()
{
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return FolderName();
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

bool isFolder(const FolderName& folder)
{
    struct stat info {};
    return !folder.empty() && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace detail {

std::vector<std::string> folderNames(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr)
        return names;
    while (const dirent* entry = ::readdir(listing))
        names.emplace_back(entry->d_name);
    ::closedir(listing);
    return names;
}

void syncFolderOf(const std::string& file) noexcept
{
    const std::string folder = folderPart(file);
    int fd = openFile(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}

std::string whyFolderKeepsFiles(const std::string& file)
{
    const std::string folder = folderPart(file);
    const int fd = openFile(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return std::string(); // the Save's own steps then say why
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
#ifdef __linux__
    int flags = 0;
    const bool keepsNames =
        ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL));
#else
    const bool keepsNames = false;
#endif
    ::close(fd);
    if (keepsNames)
        return systemErrorText(EPERM);
    const uid_t user = ::geteuid();
    if (!known || (info.st_mode & S_ISVTX) == 0 || user == 0 || info.st_uid == user)
        return std::string();
    struct stat fileInfo {};
    if (::stat(file.c_str(), &fileInfo) == 0 && fileInfo.st_uid != user)
        return systemErrorText(EPERM);
    return std::string();
}

// Files opened and read the same way everywhere: closed on exec, and
// taken up again after a signal.

int openFile(const std::string& name, int flags)
{
    int fd;
    do
        fd = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

std::size_t readUpTo(int fd, char* buffer, std::size_t length)
{
    std::size_t done = 0;
    while (done < length) {
        ssize_t got = ::read(fd, buffer + done, length - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

} // namespace detail

// Reading.

FileReader::FileReader(const std::string& name)
{
    // A FIFO would block the open until a writer came, and a socket does not
    // open at all: what the name is decides first. Not blocking on the open
    // covers a FIFO put in the file's place in between.
    struct stat info {};
    const auto notRegular = [&name] {
        return DeckError(detail::openError(name, detail::notRegularFileText()));
    };
    if (::stat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        throw notRegular();
    const int fd = detail::openFile(name, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        const std::string message = detail::openError(name, detail::systemErrorText(error));
        if (error == ENOENT)
            throw MissingFile(message);
        throw DeckError(message);
    }
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (S_ISDIR(info.st_mode))
        error = EISDIR; // a folder opens for reading on POSIX but is no file to read
    if (error == 0 && !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw notRegular();
    }
    if (error == 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;
    if (error != 0) {
        ::close(fd);
        throw DeckError(detail::openError(name, detail::systemErrorText(error)));
    }
    handle_ = fd;
    size_ = static_cast<std::uint64_t>(info.st_size);
}

FileReader::~FileReader()
{
    ::close(static_cast<int>(handle_));
}

std::size_t FileReader::read(char* buffer, std::size_t length)
{
    return detail::readUpTo(static_cast<int>(handle_), buffer, length);
}

namespace detail {

// What a file is.

FileStatus fileStatus(const std::string& name)
{
    FileStatus state;
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return state;
    state.isFile = true;
    state.size = static_cast<std::uint64_t>(info.st_size);
    state.time = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    state.volume = static_cast<std::uint64_t>(info.st_dev);
    state.index = static_cast<std::uint64_t>(info.st_ino);
    return state;
}

// The operations a Save uses.

std::string systemRename(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::string() : systemErrorText(errno);
}

std::string systemRemove(const std::string& name)
{
    return ::unlink(name.c_str()) == 0 ? std::string() : systemErrorText(errno);
}

std::string systemKeep(const std::string& existing, const std::string& second)
{
    if (::link(existing.c_str(), second.c_str()) == 0)
        return std::string();
    const int error = errno;
    // File systems without hard links (FAT, some network ones) get a copy.
    if (error != EPERM && error != EOPNOTSUPP && error != EMLINK && error != ENOSYS)
        return systemErrorText(error);
    int in = openFile(existing, O_RDONLY);
    if (in < 0)
        return systemErrorText(errno);
    int out = openFile(second, O_WRONLY | O_CREAT | O_EXCL);
    if (out < 0) {
        const int made = errno;
        ::close(in);
        return systemErrorText(made);
    }
    int failure = 0;
    char buffer[65536];
    for (;;) {
        const std::size_t got = readUpTo(in, buffer, sizeof buffer);
        std::size_t put = 0;
        while (put < got && failure == 0) {
            const ssize_t n = ::write(out, buffer + put, got - put);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                failure = n < 0 ? errno : EIO;
            else
                put += static_cast<std::size_t>(n);
        }
        if (failure != 0 || got < sizeof buffer)
            break;
    }
    if (failure == 0 && ::fsync(out) != 0)
        failure = errno;
    ::close(in);
    if (::close(out) != 0 && failure == 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(second.c_str());
        return systemErrorText(failure);
    }
    return std::string();
}

void closeFile(intptr_t handle) noexcept
{
    ::close(static_cast<int>(handle));
}

bool nameIsTaken(const std::string& name)
{
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0;
}

bool isRegularFile(const std::string& name)
{
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The POSIX side of a held file: the hold is an exclusive lock on the file,
// which the system drops when the process ends, however it ends.

namespace {

// Whether the name still stands for the open file: a repair that took the
// file before the lock may have removed the name.
bool stillNamed(int fd, const std::string& name)
{
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::stat(name.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

int lockNow(int fd)
{
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

std::string createHeldFile(const std::string& name, intptr_t& handle)
{
    for (;;) {
        int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            return systemErrorText(errno);
        if (lockNow(fd) == 0 && stillNamed(fd, name)) {
            handle = fd;
            return std::string();
        }
        ::close(fd);
    }
}

Holding takeAbandonedFile(const std::string& name, intptr_t& handle)
{
    int fd = ::open(name.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return Holding::Gone;
    if (lockNow(fd) != 0) {
        ::close(fd);
        return errno == EWOULDBLOCK ? Holding::HeldElsewhere : Holding::Gone;
    }
    if (!stillNamed(fd, name)) {
        ::close(fd);
        return Holding::Gone;
    }
    handle = fd;
    return Holding::Taken;
}

std::string writeAtStart(intptr_t handle, const std::string& bytes)
{
    const int fd = static_cast<int>(handle);
    ssize_t put;
    do
        put = ::pwrite(fd, bytes.data(), bytes.size(), 0);
    while (put < 0 && errno == EINTR);
    if (put < 0)
        return systemErrorText(errno);
    if (static_cast<std::size_t>(put) != bytes.size())
        return systemErrorText(EIO);
    return ::fsync(fd) == 0 ? std::string() : systemErrorText(errno);
}

std::string readStart(intptr_t handle)
{
    char buffer[64];
    ssize_t got;
    do
        got = ::pread(static_cast<int>(handle), buffer, sizeof buffer, 0);
    while (got < 0 && errno == EINTR);
    return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
}

std::string removeHeldFile(const std::string& name, intptr_t handle)
{
    // Removed before the lock goes, so no repair takes a finished journal.
    const std::string reason = ::unlink(name.c_str()) == 0 ? std::string() : systemErrorText(errno);
    ::close(static_cast<int>(handle));
    return reason;
}

Holding holdFolder(intptr_t& handle, int waitMs)
{
    handle = -1;
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Holding::Taken;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (lockNow(fd) == 0) {
            handle = fd;
            return Holding::Taken;
        }
        // A file system without locks holds nothing; the Save goes on.
        const bool busy = errno == EWOULDBLOCK;
        if (!busy || std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return busy ? Holding::HeldElsewhere : Holding::Taken;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void releaseFolder(intptr_t handle) noexcept
{
    if (handle != -1)
        ::close(static_cast<int>(handle));
}

// The system's description of an error.

std::string systemErrorText(int error)
{
    return std::strerror(error);
}

std::string accessDeniedText()
{
    return systemErrorText(EACCES);
}

} // namespace detail
} // namespace platform
} // namespace deck
