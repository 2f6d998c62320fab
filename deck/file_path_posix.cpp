#include "file_path.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace deck {
namespace platform {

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
} // namespace platform
} // namespace deck
