// The POSIX side of the platform layer.
#include "charset_names.h"
#include "deck_error.h"
#include "file_reader.h"
#include "platform_detail.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

namespace deck {
namespace platform {

namespace {

constexpr unsigned Utf8 = 65001;
constexpr unsigned Ascii = 20127;

std::string errorText(int error)
{
    return std::strerror(error);
}

// The character set of the environment's locale, read without changing the
// program's own locale.
std::string localeCharset()
{
    static const std::string charset = [] {
        std::string name = "ANSI_X3.4-1968";
        locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
        if (locale != static_cast<locale_t>(nullptr)) {
            name = nl_langinfo_l(CODESET, locale);
            freelocale(locale);
        }
        return name;
    }();
    return charset;
}

bool isUtf8OrAscii(const std::string& charset)
{
    const unsigned number = detail::codePageNumberOfCharset(charset);
    return number == Utf8 || number == Ascii;
}

int openFile(const std::string& name, int flags)
{
    int fd;
    do
        fd = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// The file a name stands for once its symbolic links are followed; a link
// that leads nowhere gives the name the file would have.
std::string followLinks(const std::string& name)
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

// Reads until length bytes are in or the file ends; a read fault ends it too.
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

} // namespace

CodePage systemCodePage()
{
    static const CodePage page = CodePage::fromNumber(detail::codePageNumberOfCharset(localeCharset()));
    return page;
}

void enterFolder(const std::string& folder)
{
    if (::chdir(folder.c_str()) != 0)
        throw DeckError(detail::folderError(folder, errorText(errno)));
}

std::string fullPath(const std::string& name)
{
    if (!name.empty() && name[0] == '/')
        return name;
    std::string folder;
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return name;
        buffer.resize(buffer.size() * 2);
    }
    folder = buffer.data();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder + name;
}

FileReader::FileReader(const std::string& name)
{
    // A FIFO would block the open until a writer came, and a socket does not
    // open at all: what the name is decides first. Not blocking on the open
    // covers a FIFO put in the file's place in between.
    struct stat info {};
    const auto notRegular = [&name] { return DeckError(detail::openError(name, "Not a regular file.")); };
    if (::stat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        throw notRegular();
    const int fd = openFile(name, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        throw DeckError(detail::openError(name, errorText(errno)));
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
        throw DeckError(detail::openError(name, errorText(error)));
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
    return readUpTo(static_cast<int>(handle_), buffer, length);
}

ReplacementFile::ReplacementFile(const std::string& target, const std::string& token)
    : target_(target), replaced_(followLinks(target)), temporary_(detail::temporaryName(replaced_, token)),
      kept_(detail::keptName(replaced_, token))
{
    struct stat info {};
    if (::stat(replaced_.c_str(), &info) == 0) {
        // A folder in the target's place could only fail at commit, after
        // the other file was replaced; finding it now keeps both old files.
        if (S_ISDIR(info.st_mode))
            throw DeckError(detail::createError(target_, errorText(EISDIR)));
        hadOld_ = true;
    } else if (errno != ENOENT) {
        throw DeckError(detail::createError(target_, errorText(errno)));
    }
    detail::saveStep("new " + target_ + " created");
    // Made new, never opened where it is: the name is this Save's alone.
    int fd = openFile(temporary_, O_WRONLY | O_CREAT | O_EXCL);
    if (fd < 0) {
        const int error = errno;
        throw DeckError(detail::createError(error == EEXIST ? temporary_ : target_, errorText(error)));
    }
    if (hadOld_) {
        // The old file's owner and group stay, where the system lets us set
        // them (root may); the permission bits last, as a change of owner
        // clears the set-user bits.
        if (info.st_uid != ::geteuid() || info.st_gid != ::getegid())
            (void)::fchown(fd, info.st_uid, info.st_gid);
        // A file system without permission bits refuses, which changes
        // nothing.
        (void)::fchmod(fd, info.st_mode & 07777);
    }
    handle_ = fd;
}

void ReplacementFile::writeAll(const std::string& bytes)
{
    int fd = static_cast<int>(handle_);
    std::size_t done = 0;
    int error = 0;
    detail::saveStep("new " + target_ + " written");
    while (done < bytes.size() && error == 0) {
        std::size_t allowed = detail::allowedWriteLength(bytes.size() - done);
        if (allowed == 0) {
            error = ENOSPC;
            break;
        }
        ssize_t put = ::write(fd, bytes.data() + done, allowed);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            error = errno;
        else if (put == 0)
            error = EIO;
        else
            done += static_cast<std::size_t>(put);
    }
    if (error == 0) {
        detail::saveStep("new " + target_ + " flushed");
        if (::fsync(fd) != 0)
            error = errno;
    }
    if (::close(fd) != 0 && error == 0)
        error = errno;
    handle_ = -1;
    if (error != 0) {
        discard();
        throw DeckError(detail::writeError(target_, errorText(error)));
    }
    state_ = State::Written;
}

namespace detail {

std::string systemRename(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::string() : errorText(errno);
}

std::string systemRemove(const std::string& name)
{
    return ::unlink(name.c_str()) == 0 ? std::string() : errorText(errno);
}

std::string systemKeep(const std::string& existing, const std::string& second)
{
    if (::link(existing.c_str(), second.c_str()) == 0)
        return std::string();
    const int error = errno;
    // File systems without hard links (FAT, some network ones) get a copy.
    if (error != EPERM && error != EOPNOTSUPP && error != EMLINK && error != ENOSYS)
        return errorText(error);
    int in = openFile(existing, O_RDONLY);
    if (in < 0)
        return errorText(errno);
    int out = openFile(second, O_WRONLY | O_CREAT | O_EXCL);
    if (out < 0) {
        const int made = errno;
        ::close(in);
        return errorText(made);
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
        return errorText(failure);
    }
    return std::string();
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

std::string replacedPath(const std::string& name)
{
    return followLinks(name);
}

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

void closeFile(intptr_t handle) noexcept
{
    ::close(static_cast<int>(handle));
}

std::string accessDeniedText()
{
    return errorText(EACCES);
}

} // namespace detail

std::string decodeForDisplay(const std::string& bytes, const CodePage& codePage)
{
    // The fallback decoder is exact for 1252; iconv's refuses its five
    // unassigned bytes.
    if (codePage.number() == 1252)
        return detail::decodeWindows1252(bytes);
    const std::string charset =
        codePage.number() == 0 ? localeCharset() : detail::charsetOfCodePage(codePage.number());
    if (charset.empty())
        return detail::decodeWindows1252(bytes);
    if (isUtf8OrAscii(charset))
        return detail::isValidUtf8(bytes) ? bytes : detail::decodeWindows1252(bytes);

    iconv_t converter = iconv_open("UTF-8", charset.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return detail::decodeWindows1252(bytes);
    std::string in = bytes;
    std::string out(bytes.size() * 4 + 4, '\0');
    char* inPtr = &in[0];
    std::size_t inLeft = in.size();
    char* outPtr = &out[0];
    std::size_t outLeft = out.size();
    std::size_t result = in.empty() ? 0 : iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1))
        return detail::decodeWindows1252(bytes);
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace platform
} // namespace deck
