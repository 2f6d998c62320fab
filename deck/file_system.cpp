// The file system the same way on every system: whole files and file starts
// read, and the messages of failed file operations.
#include "file_system.h"

#include "deck_error.h"

namespace deck {
namespace platform {

std::string readWholeFile(const std::string& name)
{
    FileReader file(name);
    std::string text;
    if (file.size() > text.max_size())
        throw DeckError("Stream read error");
    text.resize(static_cast<std::size_t>(file.size()));
    if (file.read(&text[0], text.size()) != text.size())
        throw DeckError("Stream read error");
    return text;
}

std::string readFileStart(const std::string& name, std::size_t maxBytes)
{
    FileReader file(name);
    std::string bytes(maxBytes, '\0');
    bytes.resize(file.read(&bytes[0], maxBytes));
    return bytes;
}

namespace detail {

// The messages of failed file operations.

const char* notRegularFileText()
{
    return "Not a regular file.";
}

std::string openError(const std::string& name, const std::string& reason)
{
    return "Cannot open file \"" + fullPath(name) + "\". " + reason;
}

std::string createError(const std::string& name, const std::string& reason)
{
    return "Cannot create file \"" + fullPath(name) + "\". " + reason;
}

std::string folderError(const std::string& folder, const std::string& reason)
{
    return "Cannot open folder \"" + folder + "\". " + reason;
}

std::string writeError(const std::string& name, const std::string& reason)
{
    return "Cannot write file \"" + fullPath(name) + "\". " + reason;
}

std::string restoreError(const std::string& name, const std::string& from, const std::string& reason)
{
    return "Cannot restore file \"" + fullPath(name) + "\" from \"" + fullPath(from) + "\". " + reason;
}

std::string deleteError(const std::string& name, const std::string& reason)
{
    return "Cannot delete file \"" + fullPath(name) + "\". " + reason;
}

} // namespace detail
} // namespace platform
} // namespace deck
