/*
 * Converts UTF-16 bytes that follow a byte order mark into UTF-8. Code units are read in the given
 * byte order and surrogate pairs are joined into one code point. A broken half becomes U+FFFD.
 * With textEnds false, output can stop early so the caller can continue from a later chunk.
 */
#include "utf16_text.h"

#include "utf8_text.h"

#include <cstdint>

namespace deck {

namespace {

constexpr std::uint32_t Replacement = 0xFFFD;

bool isHighSurrogate(std::uint32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(std::uint32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

Utf16 utf16ByteOrder(const std::string& bytes)
{
    if (bytes.compare(0, 2, "\xFF\xFE") == 0)
        return Utf16::LittleEndian;
    if (bytes.compare(0, 2, "\xFE\xFF") == 0)
        return Utf16::BigEndian;
    return Utf16::None;
}

std::string utf16ToUtf8(const std::string& bytes, Utf16 order, bool textEnds)
{
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return order == Utf16::BigEndian ? std::uint32_t(first << 8 | second)
                                         : std::uint32_t(second << 8 | first);
    };
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    // Starts after the two bytes of the byte order mark.
    std::size_t i = 2;
    while (i + 1 < bytes.size()) {
        const std::uint32_t unit = unitAt(i);
        if (isHighSurrogate(unit)) {
            if (i + 3 < bytes.size() && isLowSurrogate(unitAt(i + 2))) {
                // For example, D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00));
                i += 4;
                continue;
            }
            // A high surrogate in the last two or three bytes of an unfinished text stops the
            // output there, so its partner can arrive with the rest.
            if (i + 3 >= bytes.size() && !textEnds)
                return out;
        }
        appendUtf8(out, isHighSurrogate(unit) || isLowSurrogate(unit) ? Replacement : unit);
        i += 2;
    }
    // A single leftover byte of a whole text becomes one U+FFFD.
    if (i < bytes.size() && textEnds)
        appendUtf8(out, Replacement);
    return out;
}

} // namespace deck
