#pragma once

// Text files in UTF-16, as Notepad saves "Unicode", read as UTF-8.

#include <string>

namespace deck {

enum class Utf16 { None, LittleEndian, BigEndian };

// The UTF-16 that a byte order mark at the start of bytes announces.
Utf16 utf16ByteOrder(const std::string& bytes);

// The text after the byte order mark in UTF-8. A surrogate without its
// other half becomes U+FFFD, and so does an odd last byte of a whole text;
// where the text goes on (textEnds false) a half character at the end is
// left for the rest.
std::string utf16ToUtf8(const std::string& bytes, Utf16 order, bool textEnds);

} // namespace deck
