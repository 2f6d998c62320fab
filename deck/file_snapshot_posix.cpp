#include "file_snapshot.h"

#include <sys/stat.h>

namespace deck::platform::detail {

FileState fileState(const std::string& name)
{
    FileState state;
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

} // namespace deck::platform::detail
