#include "folder.h"

#include "deck_error.h"
#include "file_descriptor_posix.h"
#include "file_errors.h"
#include "file_path.h"
#include "system_error.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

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

} // namespace detail
} // namespace platform
} // namespace deck
