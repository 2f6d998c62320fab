#pragma once

// What the bytes of a code page are: lead bytes of double-byte characters,
// the bytes that may follow them, and the single bytes it assigns.

#include <bitset>

namespace deck {

// Which bytes of a code page start a double-byte character, which may
// follow such a byte, and which single bytes stand for a character.
class CodePage {
public:
    // A code page without lead bytes (UTF-8 and the single-byte sets).
    CodePage() = default;
    // The Windows code page of that number, with the lead and trail bytes of
    // 932, 936, 949 and 950 and the bytes that 932 to 950 and 1250 to 1252
    // leave unassigned; any other number has no lead bytes and assigns all.
    static CodePage fromNumber(unsigned number);
    // The same with the lead bytes the system gives for the number.
    static CodePage fromLeadBytes(unsigned number, const std::bitset<256>& leadBytes);

    unsigned number() const { return number_; }
    bool isLeadByte(unsigned char byte) const { return leadBytes_[byte]; }
    // A byte that may be the second of a double-byte character.
    bool isTrailByte(unsigned char byte) const { return !badTrailBytes_[byte]; }
    // A byte that, standing alone, is a character of the code page.
    bool isAssigned(unsigned char byte) const { return !unassigned_[byte]; }

private:
    unsigned number_ = 0;
    std::bitset<256> leadBytes_;
    std::bitset<256> badTrailBytes_;
    std::bitset<256> unassigned_;
};

// The number Windows gives UTF-8 as a code page.
constexpr unsigned Utf8CodePage = 65001;
// The number Windows gives US-ASCII.
constexpr unsigned AsciiCodePage = 20127;

} // namespace deck
