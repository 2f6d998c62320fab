/*
 * Carries out the folder calls on POSIX with chdir, opendir, fsync on the folder itself, and a
 * check of the folder's flags and owner before a Save. Helpers that take a file name open "." when
 * it has no folder part, so a bare name means the working folder.
 */
#include "folder.h"

#include "deck_error.h"
#include "file_descriptor_posix.h"
#include "file_errors.h"
#include "file_path.h"
#include "system_error.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

namespace deck {
namespace platform {

void enterFolder(const std::string& folder)
{
    if (::chdir(folder.c_str()) != 0)
        throw DeckError(detail::folderError(folder, detail::systemErrorText(errno)));
}

namespace detail {

std::vector<std::string> folderNames(const std::string& folder)
{
    std::vector<std::string> names;
    // A missing or unreadable folder gives an empty list, not an error.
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
    // Append-only and immutable folders forbid removing a name, which a Save needs to do.
    const bool keepsNames =
        ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL));
#else
    const bool keepsNames = false;
#endif
    ::close(fd);
    if (keepsNames)
        return systemErrorText(EPERM);
    const uid_t user = ::geteuid();
    // Only a sticky folder limits removal by owner, and root or the folder's owner is exempt from
    // it; a failed fstat claims nothing.
    if (!known || (info.st_mode & S_ISVTX) == 0 || user == 0 || info.st_uid == user)
        return std::string();
    struct stat fileInfo {};
    // A target not yet there has no owner to check; another user's file cannot be replaced here.
    if (::stat(file.c_str(), &fileInfo) == 0 && fileInfo.st_uid != user)
        return systemErrorText(EPERM);
    return std::string();
}

} // namespace detail
} // namespace platform
} // namespace deck
