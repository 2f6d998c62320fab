#pragma once

// UTF-8: whether bytes are it, and code points written in it.

#include <cstdint>
#include <string>

namespace deck {

// Well-formed UTF-8 only: no overlong forms, surrogates or code points
// above U+10FFFF.
bool isValidUtf8(const std::string& bytes);
void appendUtf8(std::string& out, std::uint32_t codePoint);

} // namespace deck
