#pragma once

// A card list as a character made on Japanese Windows has it, in Shift_JIS:
// a quoted title, nine names, then rows without a card. The second byte of
// ポ (83 7C) is the byte of "|", inside quotes and right before a closing
// one; 罠 is a barred name.

#include <string>
#include <vector>

namespace deck::test {

inline std::string shiftJisCardFile()
{
    std::string text =
        "|\x83\x7C\x81\x5B\x83\x4A\x81\x5B\x81\x45\x83\x74\x83\x40\x83\x43\x83\x5E\x81\x5B|\r\n"
        "|\x83\x7C\x83\x43\x83\x59\x83\x93 \x83\x7B\x83\x80|\r\n"
        "*\xE3\xA9\r\n"
        "\x89\xCE\x82\xCC\x8B\xCA\r\n"
        "|\x97\x8B \x82\xCC \x8C\x95|\r\n"
        "|\x83\x4A\x81\x5B\x83\x68 \x83\x7C|\r\n"
        "\x95\x58\x82\xCC\x8F\x82\r\n"
        "\x89\xF1\x95\x9C\r\n"
        "|\x91\xE5\x92\x6E \x82\xCC \x93\x7B\x82\xE8|\r\n"
        "*\x95\x95\x88\xF3\r\n";
    for (int row = 10; row <= 50; ++row)
        text += "||\r\n";
    return text;
}

// Entries 0 to 9 as the file holds them; entries 10 to 50 are empty.
inline const std::vector<std::string> ShiftJisEntries = {
    "\x83\x7C\x81\x5B\x83\x4A\x81\x5B\x81\x45\x83\x74\x83\x40\x83\x43\x83\x5E\x81\x5B",
    "\x83\x7C\x83\x43\x83\x59\x83\x93 \x83\x7B\x83\x80",
    "*\xE3\xA9",
    "\x89\xCE\x82\xCC\x8B\xCA",
    "\x97\x8B \x82\xCC \x8C\x95",
    "\x83\x4A\x81\x5B\x83\x68 \x83\x7C",
    "\x95\x58\x82\xCC\x8F\x82",
    "\x89\xF1\x95\x9C",
    "\x91\xE5\x92\x6E \x82\xCC \x93\x7B\x82\xE8",
    "*\x95\x95\x88\xF3",
};

// The same entries as they are shown, in UTF-8.
inline const std::vector<std::string> ShiftJisEntriesShown = {
    u8"ポーカー・ファイター",
    u8"ポイズン ボム",
    u8"*罠",
    u8"火の玉",
    u8"雷 の 剣",
    u8"カード ポ",
    u8"氷の盾",
    u8"回復",
    u8"大地 の 怒り",
    u8"*封印",
};

} // namespace deck::test
