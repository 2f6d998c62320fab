#pragma once

// What the bytes of a code page are: lead bytes of double-byte characters,
// the bytes that may follow them, the single bytes it assigns, and how
// common in names the characters they stand for are.

#include <bitset>

namespace deck {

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

} // namespace deck
