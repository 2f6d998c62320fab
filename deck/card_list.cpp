#include "card_list.h"

#include "deck_error.h"
#include "file_system.h"

#include <limits>
#include <optional>

namespace deck {

const std::string& CardList::entry(int k) const
{
    if (k < 0 || k >= size())
        throw ShortCardList(k, size());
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
// byte stands alone. Counts the signs of a wrong code page it passes.
class Scanner {
public:
    Scanner(const std::string& text, const CodePage& codePage, bool textEnds)
        : text_(text), end_(text.find('\0')), codePage_(codePage),
          ends_(textEnds || end_ != std::string::npos)
    {
        if (end_ == std::string::npos)
            end_ = text.size();
        if (text.compare(0, ByteOrderMarkSize, ByteOrderMark) == 0)
            pos_ = ByteOrderMarkSize;
    }

    bool atEnd() const { return pos_ >= end_; }
    // Nothing follows the end: the text is the whole file, or a zero byte ends it.
    bool textEnds() const { return ends_; }
    std::size_t pos() const { return pos_; }
    unsigned char byte() const { return static_cast<unsigned char>(text_[pos_]); }
    // Takes the current character, appending its bytes to out where given.
    void take(std::string* out)
    {
        const unsigned char first = byte();
        std::size_t n = 1;
        if (codePage_.isLeadByte(first)) {
            if (pos_ + 1 < end_) {
                n = 2;
                const auto second = static_cast<unsigned char>(text_[pos_ + 1]);
                if (codePage_.isTrailByte(second))
                    count(codePage_.kindOf(first, second));
                else
                    fault();
            } else if (ends_) {
                fault();
            }
        } else if (!codePage_.isAssigned(first)) {
            fault();
        } else if (first >= 0x80) {
            count(codePage_.kindOf(first));
        }
        if (out != nullptr)
            out->append(text_, pos_, n);
        pos_ += n;
    }
    // Passes over a quote, which is one byte in every code page.
    void skipQuote() { ++pos_; }
    void skipWhiteSpace()
    {
        while (!atEnd() && isWhiteSpace(byte()))
            ++pos_;
    }
    void fault() { ++faults_; }
    int faults() const { return faults_; }
    // The uncommon and rare characters passed.
    int uncommon() const { return uncommon_; }
    int rare() const { return rare_; }

private:
    const std::string& text_;
    std::size_t end_;
    const CodePage& codePage_;
    bool ends_;
    std::size_t pos_ = 0;
    int faults_ = 0;
    int uncommon_ = 0;
    int rare_ = 0;

    void count(CharacterKind kind)
    {
        uncommon_ += kind == CharacterKind::Uncommon ? 1 : 0;
        rare_ += kind == CharacterKind::Rare ? 1 : 0;
    }
};

void readQuoted(Scanner& scan, std::string* entry)
{
    scan.skipQuote(); // the opening quote
    bool lineBreak = false;
    while (!scan.atEnd()) {
        if (scan.byte() == Quote) {
            scan.skipQuote();
            if (scan.atEnd() || scan.byte() != Quote) {
                // Names are one line each: a quote across lines most likely
                // began or ended inside a character.
                if (lineBreak)
                    scan.fault();
                return;
            }
            // "||" stands for one "|"
        }
        lineBreak = lineBreak || scan.byte() == '\r' || scan.byte() == '\n';
        scan.take(entry);
    }
    // An unclosed quote runs to the end of the text and keeps every byte.
    if (lineBreak || scan.textEnds())
        scan.fault();
}

void readPlain(Scanner& scan, std::string* entry)
{
    bool endsInQuote = false;
    while (!scan.atEnd() && scan.byte() > 32) {
        endsInQuote = scan.byte() == Quote;
        scan.take(entry);
    }
    // Left over from a quote that closed one byte early, inside a character.
    if (endsInQuote && (!scan.atEnd() || scan.textEnds()))
        scan.fault();
}

// Splits up to maxEntries entries, into list where given.
SplitCheck walkEntries(const std::string& text, const CodePage& codePage, int maxEntries, bool textEnds,
                       CardList* list)
{
    Scanner scan(text, codePage, textEnds);
    SplitCheck check;
    int count = 0;
    bool lastOpen = false; // the last entry reached the end of a text that goes on
    scan.skipWhiteSpace();
    while (!scan.atEnd() && count < maxEntries) {
        std::string entry;
        std::string* out = list != nullptr ? &entry : nullptr;
        if (scan.byte() == Quote)
            readQuoted(scan, out);
        else
            readPlain(scan, out);
        ++count;
        if (list != nullptr)
            list->append(std::move(entry));
        check.used = scan.pos();
        lastOpen = scan.atEnd();
        scan.skipWhiteSpace();
    }
    check.faults = scan.faults();
    check.uncommon = scan.uncommon();
    check.rare = scan.rare();
    check.complete = scan.textEnds() || (count == maxEntries && !lastOpen);
    return check;
}

} // namespace

void splitCardList(const std::string& text, CardList& list, const CodePage& codePage, int maxEntries)
{
    list.clear(codePage);
    walkEntries(text, codePage, maxEntries, true, &list);
}

SplitCheck checkCardListSplit(const std::string& text, const CodePage& codePage, int entries, bool textEnds)
{
    return walkEntries(text, codePage, entries, textEnds, nullptr);
}

// Reading the card file.

namespace {

// The first part of a card file read; each further read doubles it.
constexpr std::size_t FirstRead = 64 * 1024;

// Reads on until bytes holds wanted bytes or the whole file. Returns whether
// it holds the whole file; a file that gives less than its size has shrunk.
bool readOn(platform::FileReader& file, std::string& bytes, std::uint64_t wanted)
{
    const std::uint64_t target = wanted < file.size() ? wanted : file.size();
    if (target > bytes.max_size())
        throw DeckError("Stream read error");
    const std::size_t had = bytes.size();
    bytes.resize(static_cast<std::size_t>(target));
    const std::size_t got = file.read(&bytes[had], bytes.size() - had);
    if (got != bytes.size() - had)
        throw DeckError("Stream read error");
    return bytes.size() == file.size();
}

} // namespace

void readCardList(const std::string& fileName, CardList& list)
{
    platform::FileReader file(fileName);
    std::string bytes;
    std::uint64_t wanted = FirstRead;
    for (;;) {
        const bool whole = readOn(file, bytes, wanted);
        const Utf16 order = utf16ByteOrder(bytes);
        const std::string text = order == Utf16::None ? std::string() : utf16ToUtf8(bytes, order, whole);
        const std::string& split = order == Utf16::None ? bytes : text;
        const std::optional<CodePage> codePage = order == Utf16::None
                                                     ? platform::cardListCodePage(split, whole)
                                                     : CodePage::fromNumber(Utf8CodePage);
        if (codePage && checkCardListSplit(split, *codePage, UsedEntryCount, whole).complete) {
            splitCardList(split, list, *codePage, whole ? std::numeric_limits<int>::max() : UsedEntryCount);
            return;
        }
        wanted *= 2;
    }
}

} // namespace deck
