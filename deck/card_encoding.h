#pragma once

// The encoding of the card file, names.txt, and of the names in it, one
// concept on every system: what the bytes of a code page are, which code
// page a card file is in, the system's own code page, UTF-8 and UTF-16, and
// text decoded for display. Characters come from Windows systems of every
// language, so the file's own bytes decide, not only the system's. What is
// the same on every system is in card_encoding.cpp; each system's way in
// card_encoding_posix.cpp or card_encoding_windows.cpp.

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

namespace deck {

// Code pages: what the bytes of a code page are, lead bytes of double-byte
// characters, the bytes that may follow them, the single bytes it assigns,
// and how common in names the characters they stand for are.

// How likely a character of a code page is in a name written in it, by where
// the code page's standard puts it.
enum class CharacterKind {
    // The first level of Han characters (GB2312's, Big5's, JIS X 0208's;
    // all hanja of KS X 1001, which has one), kana, half-width katakana,
    // KS X 1001's hangul, ideographic punctuation, full-width letters and
    // digits, the letters of a single-byte code page.
    Common,
    // The second level of Han characters, the hangul Unified Hangul adds,
    // Greek, Cyrillic, jamo, bopomofo, kana in a Chinese or Korean code page,
    // other signs and symbols.
    Uncommon,
    // Vertical and small forms in rows of their own, pinyin, box drawing,
    // the extension and the user-defined (private-use) areas, places the
    // code page leaves empty.
    Rare,
};

struct CharacterTable;

// Which bytes of a code page start a double-byte character, which may
// follow such a byte, and which single bytes stand for a character.
class CodePage {
public:
    // A code page without lead bytes (UTF-8 and the single-byte sets).
    CodePage() = default;
    // The Windows code page of that number, with the lead and trail bytes of
    // 932, 936, 949 and 950, the bytes that 932 to 950 and 1250 to 1252
    // leave unassigned and the kinds of their characters; any other number
    // has no lead bytes and assigns all, and all its characters are common.
    static CodePage fromNumber(unsigned number);
    // The same with the lead bytes the system gives for the number.
    static CodePage fromLeadBytes(unsigned number, const std::bitset<256>& leadBytes);

    unsigned number() const { return number_; }
    bool isLeadByte(unsigned char byte) const { return leadBytes_[byte]; }
    bool isDoubleByte() const { return leadBytes_.any(); }
    // A byte that may be the second of a double-byte character.
    bool isTrailByte(unsigned char byte) const { return !badTrailBytes_[byte]; }
    // A byte that, standing alone, is a character of the code page.
    bool isAssigned(unsigned char byte) const { return !unassigned_[byte]; }
    // How common the character of one byte, or of a lead and a trail byte,
    // is in names.
    CharacterKind kindOf(unsigned char byte) const;
    CharacterKind kindOf(unsigned char lead, unsigned char trail) const;

private:
    unsigned number_ = 0;
    std::bitset<256> leadBytes_;
    std::bitset<256> badTrailBytes_;
    std::bitset<256> unassigned_;
    const CharacterTable* characters_ = nullptr;
};

// The number Windows gives UTF-8 as a code page.
constexpr unsigned Utf8CodePage = 65001;
// The number Windows gives US-ASCII.
constexpr unsigned AsciiCodePage = 20127;

// Which code page a card file is in.

// The code page of a card file's text (or its start, textEnds false) on a
// system whose code page is system:
// - valid UTF-8 (a byte order mark or not) is UTF-8;
// - otherwise the candidates are the system's legacy code page and 1252,
//   932, 936, 949, 950, 1251 and 1250. Of those whose split of the title
//   and the 50 rows shows the fewest signs of a wrong one
//   (checkCardListSplit), the likeliest read the fewest rare characters,
//   then the fewest uncommon ones (CharacterKind). The system's wins if it
//   is among the likeliest, or single-byte and among the fewest signs; else
//   the detector's answer if it is among the likeliest; else the first of
//   them in that order.
// nullopt while more of the file could still change the answer.
std::optional<CodePage> chooseCardCodePage(const std::string& text, bool textEnds, const CodePage& system);

namespace platform {

// The code page a card file's text is split and shown by, chosen for this
// system's code page. Where text is only the start of the file (textEnds
// false) and more of it could change the answer, nullopt; never with
// textEnds.
std::optional<CodePage> cardListCodePage(const std::string& text, bool textEnds = true);

// The code page names and files are in on this system: on Windows the ANSI
// code page, on POSIX the locale's character set. Number 0 stands for a
// character set that has no code page number; displaying by it uses the
// system's own.
CodePage systemCodePage();

} // namespace platform

// UTF-8: whether bytes are it, and code points written in it.

// Well-formed UTF-8 only: no overlong forms, surrogates or code points
// above U+10FFFF.
bool isValidUtf8(const std::string& bytes);
void appendUtf8(std::string& out, std::uint32_t codePoint);

// Text files in UTF-16, as Notepad saves "Unicode", read as UTF-8.

enum class Utf16 { None, LittleEndian, BigEndian };

// The UTF-16 that a byte order mark at the start of bytes announces.
Utf16 utf16ByteOrder(const std::string& bytes);

// The text after the byte order mark in UTF-8. A surrogate without its
// other half becomes U+FFFD, and so does an odd last byte of a whole text;
// where the text goes on (textEnds false) a half character at the end is
// left for the rest.
std::string utf16ToUtf8(const std::string& bytes, Utf16 order, bool textEnds);

// Text of the files and of file paths, decoded for display.

namespace platform {

// Decodes bytes of the code page for display (UTF-8 out). On POSIX a string
// that is not valid in it is shown as Windows-1252.
std::string decodeForDisplay(const std::string& bytes, const CodePage& codePage);
// The same by the system code page, as file paths are.
std::string decodeForDisplay(const std::string& bytes);

namespace detail {

// Character sets by name, as locales, iconv and the detector give them,
// against Windows code page numbers.

// The code page number of a character set name, 0 for one without.
unsigned codePageNumberOfCharset(const std::string& charset);
// The iconv name of a code page number, empty for a number without one.
std::string charsetOfCodePage(unsigned number);

// The code page the detector (uchardet) takes text for, 0 where it finds
// none that has a number.
unsigned detectedCodePage(const std::string& text);

#ifndef _WIN32
// The character set of the environment's locale, read without changing the
// program's own locale.
std::string localeCharset();
#endif

} // namespace detail
} // namespace platform

} // namespace deck
