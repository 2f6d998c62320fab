#include "card_list_quoting.h"

namespace deck {

namespace {

// The entry between quotes, or false when it cannot be written.
bool quoteEntry(const std::string& entry, const CodePage& codePage, std::string& out)
{
    out = "|";
    for (std::size_t i = 0; i < entry.size(); ++i) {
        char byte = entry[i];
        if (byte == '\0')
            return false;
        if (codePage.isLeadByte(static_cast<unsigned char>(byte))) {
            if (i + 1 == entry.size() || entry[i + 1] == '\0')
                return false;
            out += byte;
            out += entry[++i];
            continue;
        }
        out += byte;
        if (byte == '|')
            out += '|';
    }
    out += '|';
    return true;
}

} // namespace

std::string quoteCardList(const std::vector<std::string>& entries, const CodePage& codePage,
                          std::vector<std::string>& kept)
{
    kept.clear();
    std::string text;
    std::string quoted;
    for (const std::string& entry : entries) {
        if (!quoteEntry(entry, codePage, quoted))
            continue;
        if (!kept.empty())
            text += ' ';
        text += quoted;
        kept.push_back(entry);
    }
    return text;
}

} // namespace deck
