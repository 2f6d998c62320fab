// Whole files and file starts, read the same way on every system.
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

} // namespace platform
} // namespace deck
