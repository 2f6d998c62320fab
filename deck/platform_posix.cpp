// The POSIX side of the platform layer.
#include "deck_error.h"
#include "platform_detail.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace deck {
namespace platform {

namespace {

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

std::string normalized(std::string name)
{
    std::string out;
    for (char c : name)
        if (c != '-' && c != '_')
            out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return out;
}

unsigned codePageNumberOf(const std::string& charset)
{
    const std::string n = normalized(charset);
    if (n == "SHIFTJIS" || n == "SJIS" || n == "CP932" || n == "WINDOWS31J" || n == "MSKANJI")
        return 932;
    if (n == "GBK" || n == "CP936" || n == "GB2312" || n == "GB18030" || n == "EUCCN")
        return 936;
    if (n == "UHC" || n == "CP949" || n == "EUCKR")
        return 949;
    if (n == "BIG5" || n == "CP950" || n == "BIG5HKSCS")
        return 950;
    if (n == "UTF8")
        return 65001;
    if (n == "ISO88591")
        return 28591;
    return 0;
}

bool isUtf8OrAscii(const std::string& charset)
{
    const std::string n = normalized(charset);
    return n == "UTF8" || n == "ANSIX3.41968" || n == "ASCII" || n == "USASCII";
}

int openFile(const std::string& name, int flags)
{
    int fd;
    do
        fd = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Reads up to size bytes; fewer only at the end of the file or on an error.
std::size_t readUpTo(int fd, char* buffer, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        ssize_t got = ::read(fd, buffer + done, size - done);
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
    static const CodePage page = CodePage::fromNumber(codePageNumberOf(localeCharset()));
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

std::string readWholeFile(const std::string& name)
{
    int fd = openFile(name, O_RDONLY);
    if (fd < 0)
        throw DeckError(detail::openError(name, errorText(errno)));
    struct stat info {};
    std::string text;
    bool complete = false;
    if (::fstat(fd, &info) == 0 && info.st_size >= 0) {
        text.resize(static_cast<std::size_t>(info.st_size));
        complete = readUpTo(fd, &text[0], text.size()) == text.size();
    }
    ::close(fd);
    if (!complete)
        throw DeckError("Stream read error");
    return text;
}

std::string readFileStart(const std::string& name, std::size_t maxBytes)
{
    int fd = openFile(name, O_RDONLY);
    if (fd < 0)
        throw DeckError(detail::openError(name, errorText(errno)));
    std::string bytes(maxBytes, '\0');
    bytes.resize(readUpTo(fd, &bytes[0], maxBytes));
    ::close(fd);
    return bytes;
}

ReplacementFile::ReplacementFile(const std::string& target) : target_(target), temporary_(target + ".new")
{
    // A folder in the target's place could only fail at commit, after the
    // other file was replaced; finding it now keeps both old files.
    struct stat info {};
    if (::stat(target_.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        throw DeckError(detail::createError(target_, errorText(EISDIR)));
    int fd = openFile(temporary_, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0)
        throw DeckError(detail::createError(target_, errorText(errno)));
    handle_ = fd;
}

ReplacementFile::~ReplacementFile()
{
    discard();
}

void ReplacementFile::writeAll(const std::string& bytes)
{
    int fd = static_cast<int>(handle_);
    std::size_t done = 0;
    int error = 0;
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
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    handle_ = -1;
    if (error != 0) {
        discard();
        throw DeckError(detail::writeError(target_, errorText(error)));
    }
}

void ReplacementFile::commit()
{
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        int error = errno;
        discard();
        throw DeckError(detail::createError(target_, errorText(error)));
    }
    committed_ = true;
}

void ReplacementFile::discard() noexcept
{
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));
        handle_ = -1;
    }
    if (!committed_ && !temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

std::string decodeForDisplay(const std::string& bytes)
{
    const std::string charset = localeCharset();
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
