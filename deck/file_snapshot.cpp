#include "file_snapshot.h"

#include "deck_error.h"
#include "file_system.h"

namespace deck {

namespace {

// FNV-1a: a byte changed anywhere in what was read changes it.
std::uint64_t digestOf(const std::string& bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

FileState stateOf(const std::string& name)
{
    FileState state;
    static_cast<platform::detail::FileStatus&>(state) = platform::detail::fileStatus(name);
    if (!state.isFile)
        return state;
    try {
        state.digest = digestOf(platform::readFileStart(name, DigestedBytes));
        state.bytesRead = true;
    } catch (const DeckError&) {
        // Held by another program or unreadable: size, time and identity
        // still tell.
    }
    return state;
}

bool differs(const FileState& then, const FileState& now)
{
    if (!then.isFile || !now.isFile)
        return false;
    return then.size != now.size || then.time != now.time || then.volume != now.volume ||
           then.index != now.index || (then.bytesRead && now.bytesRead && then.digest != now.digest);
}

} // namespace

FolderSnapshot takeFolderSnapshot()
{
    return {stateOf(DeckFileName), stateOf(StateFileName)};
}

std::vector<std::string> filesChangedSince(const FolderSnapshot& then)
{
    const FolderSnapshot now = takeFolderSnapshot();
    std::vector<std::string> changed;
    if (differs(then.deckFile, now.deckFile))
        changed.push_back(DeckFileName);
    if (differs(then.stateFile, now.stateFile))
        changed.push_back(StateFileName);
    return changed;
}

} // namespace deck
