#include "card_list.h"

#include "deck_error.h"

namespace deck {

const std::string& CardList::entry(int k) const
{
    if (k < 0 || k >= size())
        throw DeckError("List index out of bounds (" + std::to_string(k) + ")");
    return entries_[static_cast<std::size_t>(k)];
}

bool CardList::isBarred(int row) const
{
    const std::string& name = entry(row);
    return !name.empty() && name[0] == '*';
}

namespace {

constexpr unsigned char Quote = '|';
// Editors that save "UTF-8 with BOM" put these bytes first; they are no part
// of the title.
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
constexpr std::size_t ByteOrderMarkSize = sizeof ByteOrderMark - 1;

bool isWhiteSpace(unsigned char byte)
{
    return byte >= 1 && byte <= 32;
}

// Scans one code-page character at a time; a lead byte as the very last
// byte stands alone.
class Scanner {
public:
    Scanner(const std::string& text, const CodePage& codePage)
        : text_(text), end_(text.find('\0')), codePage_(codePage)
    {
        if (end_ == std::string::npos)
            end_ = text.size();
        if (text.compare(0, ByteOrderMarkSize, ByteOrderMark) == 0)
            pos_ = ByteOrderMarkSize;
    }

    bool atEnd() const { return pos_ >= end_; }
    unsigned char byte() const { return static_cast<unsigned char>(text_[pos_]); }
    // The length of the character at the current place.
    std::size_t charLength() const { return codePage_.isLeadByte(byte()) && pos_ + 1 < end_ ? 2 : 1; }
    // Takes the current character, appending its bytes to out.
    void take(std::string& out)
    {
        std::size_t n = charLength();
        out.append(text_, pos_, n);
        pos_ += n;
    }
    void skip() { pos_ += charLength(); }
    void skipWhiteSpace()
    {
        while (!atEnd() && isWhiteSpace(byte()))
            ++pos_;
    }

private:
    const std::string& text_;
    std::size_t end_;
    const CodePage& codePage_;
    std::size_t pos_ = 0;
};

std::string readQuoted(Scanner& scan)
{
    std::string entry;
    scan.skip(); // the opening quote
    while (!scan.atEnd()) {
        if (scan.byte() == Quote) {
            scan.skip();
            if (scan.atEnd() || scan.byte() != Quote)
                return entry;
            // "||" stands for one "|"
        }
        scan.take(entry);
    }
    // An unclosed quote runs to the end of the text and keeps every byte.
    return entry;
}

std::string readPlain(Scanner& scan)
{
    std::string entry;
    while (!scan.atEnd() && scan.byte() > 32)
        scan.take(entry);
    return entry;
}

} // namespace

void splitCardList(const std::string& text, CardList& list, const CodePage& codePage)
{
    list.clear(codePage);
    Scanner scan(text, codePage);
    scan.skipWhiteSpace();
    while (!scan.atEnd()) {
        list.append(scan.byte() == Quote ? readQuoted(scan) : readPlain(scan));
        scan.skipWhiteSpace();
    }
}

void readCardList(const std::string& fileName, CardList& list)
{
    const std::string text = platform::readWholeFile(fileName);
    splitCardList(text, list, platform::cardListCodePage(text));
}

} // namespace deck
