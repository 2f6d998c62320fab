// Card files in the encodings characters come with, split and shown by the
// code page they are in.
#include "card_encoding.h"
#include "card_list.h"
#include "deck_table.h"
#include "save.h"
#include "shift_jis_card_file.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace deck;
using Entries = std::vector<std::string>;
using namespace std::string_literals;

namespace {

struct DisplayCase {
    unsigned codePage;
    std::string bytes;
    std::string shown;
};

TEST(DisplayText, DecodesByTheCodePageGiven)
{
    const DisplayCase cases[] = {
        {932, "\x83\x7C\x8C\x95", u8"ポ剣"},
        {936, "\xC4\xE3", u8"你"},
        {949, "\xB0\xA1", u8"가"},
        {950, "\xA4\xA4", u8"中"},
        {1251, "\xC0\xE1", u8"Аб"},
        {1252, "\x80\xE9", u8"€é"},
        {28591, "\xE9", u8"é"},
        {65001, "\xC3\xA9", u8"é"},
        {932, "", ""},
    };
    for (const DisplayCase& c : cases)
        EXPECT_EQ(platform::decodeForDisplay(c.bytes, CodePage::fromNumber(c.codePage)), c.shown)
            << c.codePage;
}

// Card lists of a title and 50 rows as characters come with them, from
// Windows systems of several languages and from editors that save UTF-8 or
// UTF-16, with the code page a UTF-8, a Windows-1252 and a Windows-932
// system choose for each. The rows after the names given are "||".
struct CardFileCase {
    const char* what;
    std::string head; // the title and the rows given, as the file has them
    Entries entries;  // the same as the list holds them
    Entries shown;    // and as they are shown
    Utf16 order;
    unsigned underUtf8;
    unsigned under1252;
    unsigned under932;
};

void PrintTo(const CardFileCase& c, std::ostream* out)
{
    *out << c.what;
}

std::string utf16(const std::string& ascii, Utf16 order)
{
    std::string out;
    for (char c : ascii) {
        out += order == Utf16::BigEndian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
    }
    return out;
}

// The head of a card file (given entries) and its rows after them, "||".
std::string withEmptyRows(const std::string& head, std::size_t given, Utf16 order = Utf16::None)
{
    std::string file = head;
    for (std::size_t row = given; row <= 50; ++row)
        file += order == Utf16::None ? std::string("||\r\n") : utf16("||\r\n", order);
    return file;
}

std::string fileOf(const CardFileCase& c)
{
    return withEmptyRows(c.head, c.entries.size(), c.order);
}

Entries padded(Entries entries)
{
    entries.resize(51);
    return entries;
}

Entries shownBy(const Entries& entries, const CodePage& codePage)
{
    Entries shown;
    for (const std::string& entry : entries)
        shown.push_back(platform::decodeForDisplay(entry, codePage));
    return shown;
}

const CardFileCase cardFileCases[] = {
    {"Shift_JIS, mostly ASCII, a quoted name with a | trail byte",
     "Kaito\r\nFire\r\n|Ice Wall|\r\n|\x8A|\x82\xAF \x8C\x95|\r\nBolt\r\n*Trap\r\nHeal\r\nShield\r\nDash\r\n|Mega Punch|\r\n\x83|\r\n"s,
     {"Kaito", "Fire", "Ice Wall", "\x8A|\x82\xAF \x8C\x95", "Bolt", "*Trap", "Heal", "Shield", "Dash",
      "Mega Punch", "\x83|"},
     {u8"Kaito", u8"Fire", u8"Ice Wall", u8"掛け 剣", u8"Bolt", u8"*Trap", u8"Heal", u8"Shield", u8"Dash",
      u8"Mega Punch", u8"ポ"},
     Utf16::None,
     932,
     932,
     932},
    {"Shift_JIS, a name ending in ポ before the closing quote",
     "|Card Master|\r\nFire\r\n|\x83J\x81[\x83h \x83||\r\nIce\r\n|\x83|\x81[\x83V\x83\x87\x83\x93|\r\nWind\r\n*Curse\r\n"s,
     {"Card Master", "Fire", "\x83J\x81[\x83h \x83|", "Ice", "\x83|\x81[\x83V\x83\x87\x83\x93", "Wind",
      "*Curse"},
     {u8"Card Master", u8"Fire", u8"カード ポ", u8"Ice", u8"ポーション", u8"Wind", u8"*Curse"},
     Utf16::None,
     932,
     932,
     932},
    {"Big5 with | trail bytes",
     "\xAAZ\xABL\r\n\xA5|\xA9u\r\n|\xB7|\xA4\xDF "
     "\xA4@\xC0\xBB|\r\nFire\r\n\xB1\xD0\xA8|\r\n|\xC2\xE5\xB0||\r\n*"
     "\xB3\xB4\xA8\xC0\r\n\xA4\xF5\xB2y\r\n\xA6"
     "B\xAC\xDE\r\n|\xB9p\xB9q \xA4\xA7\xBC"
     "C|\r\n\xAAv\xC0\xF8\xB3N\r\n\xA4j\xA6"
     "a\xA4\xA7\xAB\xE3\r\nIce\r\n"s,
     {"\xAAZ\xABL", "\xA5|\xA9u", "\xB7|\xA4\xDF \xA4@\xC0\xBB", "Fire", "\xB1\xD0\xA8|", "\xC2\xE5\xB0|",
      "*\xB3\xB4\xA8\xC0", "\xA4\xF5\xB2y",
      "\xA6"
      "B\xAC\xDE",
      "\xB9p\xB9q \xA4\xA7\xBC"
      "C",
      "\xAAv\xC0\xF8\xB3N",
      "\xA4j\xA6"
      "a\xA4\xA7\xAB\xE3",
      "Ice"},
     {u8"武俠", u8"四季", u8"會心 一擊", u8"Fire", u8"教育", u8"醫院", u8"*陷阱", u8"火球", u8"冰盾",
      u8"雷電 之劍", u8"治療術", u8"大地之怒", u8"Ice"},
     Utf16::None,
     950,
     950,
     950},
    {"GBK",
     "\xC1\xFA\xC8\xAD\r\n|\xBB\xF0\xC7\xF2 \xCA\xF5|\r\n*\xCF\xDD\xDA\xE5\r\n\xB1\xF9\xB6\xDC\r\n\x83|\xCD\xF2\r\n|\x96|\xEFL \xC8\xAD|\r\n\xD6\xCE\xC1\xC6\xCA\xF5\r\nKick\r\n"s,
     {"\xC1\xFA\xC8\xAD", "\xBB\xF0\xC7\xF2 \xCA\xF5", "*\xCF\xDD\xDA\xE5", "\xB1\xF9\xB6\xDC",
      "\x83|\xCD\xF2", "\x96|\xEFL \xC8\xAD", "\xD6\xCE\xC1\xC6\xCA\xF5", "Kick"},
     {u8"龙拳", u8"火球 术", u8"*陷阱", u8"冰盾", u8"億万", u8"東風 拳", u8"治疗术", u8"Kick"},
     Utf16::None,
     936,
     936,
     936},
    {"EUC-KR",
     "\xB0\xCB\xB0\xB4\r\n|\xBA\xD2\xB5\xA2\xC0\xCC \xB8\xB6\xB9\xFD|\r\n*\xC7\xD4\xC1\xA4\r\n\xBE\xF3\xC0\xBD\xB9\xE6\xC6\xD0\r\n|\xB9\xF8\xB0\xB3\xC0\xC7 \xB0\xCB|\r\n\xC4\xA1\xC0\xAF\r\nPunch\r\n"s,
     {"\xB0\xCB\xB0\xB4", "\xBA\xD2\xB5\xA2\xC0\xCC \xB8\xB6\xB9\xFD", "*\xC7\xD4\xC1\xA4",
      "\xBE\xF3\xC0\xBD\xB9\xE6\xC6\xD0", "\xB9\xF8\xB0\xB3\xC0\xC7 \xB0\xCB", "\xC4\xA1\xC0\xAF", "Punch"},
     {u8"검객", u8"불덩이 마법", u8"*함정", u8"얼음방패", u8"번개의 검", u8"치유", u8"Punch"},
     Utf16::None,
     949,
     1252,
     949},
    {"Windows-1251",
     "\xC1\xEE\xE3\xE0\xF2\xFB\xF0\xFC\r\n|\xCE\xE3\xED\xE5\xED\xED\xFB\xE9 \xF8\xE0\xF0|\r\n*\xCB\xEE\xE2\xF3\xF8\xEA\xE0\r\n|\xCB\xE5\xE4\xFF\xED\xEE\xE9 \xF9\xE8\xF2|\r\n\xCC\xEE\xEB\xED\xE8\xFF\r\n\xCB\xE5\xF7\xE5\xED\xE8\xE5\r\n"s,
     {"\xC1\xEE\xE3\xE0\xF2\xFB\xF0\xFC", "\xCE\xE3\xED\xE5\xED\xED\xFB\xE9 \xF8\xE0\xF0",
      "*\xCB\xEE\xE2\xF3\xF8\xEA\xE0", "\xCB\xE5\xE4\xFF\xED\xEE\xE9 \xF9\xE8\xF2",
      "\xCC\xEE\xEB\xED\xE8\xFF", "\xCB\xE5\xF7\xE5\xED\xE8\xE5"},
     {u8"Богатырь", u8"Огненный шар", u8"*Ловушка", u8"Ледяной щит", u8"Молния", u8"Лечение"},
     Utf16::None,
     1251,
     1252,
     1251},
    {"Latin-1 with accented letters",
     "H\xE9ros\r\n|Boule de feu|\r\n*Pi\xE8ge\r\n\xC9p\xE9"
     "e\r\n|Fl\xE8"
     "che glac\xE9"
     "e|\r\nCaf\xE9\r\n|Se\xF1or Pu\xF1o|\r\n"s,
     {"H\xE9ros", "Boule de feu", "*Pi\xE8ge",
      "\xC9p\xE9"
      "e",
      "Fl\xE8"
      "che glac\xE9"
      "e",
      "Caf\xE9", "Se\xF1or Pu\xF1o"},
     {u8"Héros", u8"Boule de feu", u8"*Piège", u8"Épée", u8"Flèche glacée", u8"Café", u8"Señor Puño"},
     Utf16::None,
     1252,
     1252,
     1252},
    {"UTF-8 without a byte order mark",
     "\xE3\x83\x9D\xE3\x83\xBC\xE3\x82\xAB\xE3\x83\xBC\r\nH\xC3\xA9ros\r\n|Boule de feu|\r\n|\xE6\x8E\x9B\xE3\x81\x91 \xE5\x89\xA3|\r\n|\xE7\x81\xAB\xE7\x90\x83 \xE6\x9C\xAF|\r\n*\xD0\x9E\xD0\xB3\xD0\xBE\xD0\xBD\xD1\x8C\r\n"s,
     {"\xE3\x83\x9D\xE3\x83\xBC\xE3\x82\xAB\xE3\x83\xBC", "H\xC3\xA9ros", "Boule de feu",
      "\xE6\x8E\x9B\xE3\x81\x91 \xE5\x89\xA3", "\xE7\x81\xAB\xE7\x90\x83 \xE6\x9C\xAF",
      "*\xD0\x9E\xD0\xB3\xD0\xBE\xD0\xBD\xD1\x8C"},
     {u8"ポーカー", u8"Héros", u8"Boule de feu", u8"掛け 剣", u8"火球 术", u8"*Огонь"},
     Utf16::None,
     65001,
     65001,
     65001},
    {"UTF-8 with a byte order mark",
     "\xEF\xBB\xBF\xE3\x83\x9D\xE3\x83\xBC\xE3\x82\xAB\xE3\x83\xBC\r\nH\xC3\xA9ros\r\n|\xE6\x8E\x9B\xE3\x81\x91 \xE5\x89\xA3|\r\n*\xE7\xBD\xA0\r\n"s,
     {"\xE3\x83\x9D\xE3\x83\xBC\xE3\x82\xAB\xE3\x83\xBC", "H\xC3\xA9ros",
      "\xE6\x8E\x9B\xE3\x81\x91 \xE5\x89\xA3", "*\xE7\xBD\xA0"},
     {u8"ポーカー", u8"Héros", u8"掛け 剣", u8"*罠"},
     Utf16::None,
     65001,
     65001,
     65001},
    {"UTF-16 LE with a byte order mark",
     "\xFF\xFE\xDD"
     "0\xFC"
     "0\xAB"
     "0\xFC"
     "0\r\x00\n\x00H\x00\xE9\x00r\x00o\x00s\x00\r\x00\n\x00|\x00\x9B"
     "cQ0 \x00"
     "cR|\x00\r\x00\n\x00*\x00`\x7F\r\x00\n\x00"
     "F\x00i\x00r\x00"
     "e\x00\r\x00\n\x00"s,
     {"\xE3\x83\x9D\xE3\x83\xBC\xE3\x82\xAB\xE3\x83\xBC", "H\xC3\xA9ros",
      "\xE6\x8E\x9B\xE3\x81\x91 \xE5\x89\xA3", "*\xE7\xBD\xA0", "Fire"},
     {u8"ポーカー", u8"Héros", u8"掛け 剣", u8"*罠", u8"Fire"},
     Utf16::LittleEndian,
     65001,
     65001,
     65001},
    {"UTF-16 BE with a byte order mark",
     "\xFE\xFF"
     "0\xDD"
     "0\xFC"
     "0\xAB"
     "0\xFC\x00\r\x00\n\x00H\x00\xE9\x00r\x00o\x00s\x00\r\x00\n\x00|c\x9B"
     "0Q\x00 Rc\x00|\x00\r\x00\n\x00*\x7F`\x00\r\x00\n\x00"
     "F\x00i\x00r\x00"
     "e\x00\r\x00\n"s,
     {"\xE3\x83\x9D\xE3\x83\xBC\xE3\x82\xAB\xE3\x83\xBC", "H\xC3\xA9ros",
      "\xE6\x8E\x9B\xE3\x81\x91 \xE5\x89\xA3", "*\xE7\xBD\xA0", "Fire"},
     {u8"ポーカー", u8"Héros", u8"掛け 剣", u8"*罠", u8"Fire"},
     Utf16::BigEndian,
     65001,
     65001,
     65001},
};

class CardFileTable : public test::InTempFolder, public ::testing::WithParamInterface<CardFileCase> {};

// What the running system chooses: the tests run under a UTF-8 locale on
// POSIX and under the ANSI code pages 1252 and 932 on Windows.
std::optional<unsigned> expectedHere(const CardFileCase& c)
{
    switch (platform::systemCodePage().number()) {
    case 65001:
        return c.underUtf8;
    case 1252:
        return c.under1252;
    case 932:
        return c.under932;
    default:
        return std::nullopt;
    }
}

TEST_P(CardFileTable, GivesTheIntendedEntries)
{
    const CardFileCase& c = GetParam();
    test::writeFile("names.txt", fileOf(c));
    CardList cards;
    readCardList(CardFileName, cards);
    EXPECT_EQ(cards.entries(), padded(c.entries));
    const std::optional<unsigned> expected = expectedHere(c);
    if (!expected)
        return;
    EXPECT_EQ(cards.codePage().number(), *expected);
    // Shown right where the system's choice is the file's own code page.
    if (*expected == c.underUtf8) {
        EXPECT_EQ(shownBy(cards.entries(), cards.codePage()), padded(c.shown));
    }
}

// The choice is the same code on every system; here it is made for each of
// the three systems, whichever this one is.
TEST_P(CardFileTable, IsChosenAlikeForEachSystem)
{
    const CardFileCase& c = GetParam();
    if (c.order != Utf16::None)
        return; // read as UTF-8 text before any choice
    const std::string file = fileOf(c);
    const auto chosen = [&file](unsigned system) {
        return chooseCardCodePage(file, true, CodePage::fromNumber(system)).value().number();
    };
    EXPECT_EQ(chosen(65001), c.underUtf8);
    EXPECT_EQ(chosen(1252), c.under1252);
    EXPECT_EQ(chosen(932), c.under932);
}

INSTANTIATE_TEST_SUITE_P(CardFileEncoding, CardFileTable, ::testing::ValuesIn(cardFileCases));

// Short lists, a quoted title and seven common names, from Chinese,
// Japanese and Korean Windows, each shown in its own characters on a UTF-8
// system and on each double-byte one: where several code pages split a list
// as cleanly, the one that reads common characters wins, the system's own
// only if it reads characters as common. (A single-byte system's own code
// page shows every list that it splits cleanly in its letters.)
struct ShortListCase {
    const char* what;
    std::string head; // the title and the seven names, a line each
    unsigned codePage;
    Entries shown;
    std::vector<unsigned> systems; // those on which it is shown so
};

void PrintTo(const ShortListCase& c, std::ostream* out)
{
    *out << c.what;
}

const ShortListCase shortListCases[] = {
    {"Big5",
     "|\xA8\xA4\xA6\xE2 \xB3]\xA9w|\r\n\xBC"
     "C\r\n\xA4M\r\n\xBAj\r\n\xA4}\r\n\xAC\xDE\r\n\xA4\xF5\xB5K\r\n\xB0{\xB9q\r\n"s,
     950,
     {u8"角色 設定", u8"劍", u8"刀", u8"槍", u8"弓", u8"盾", u8"火焰", u8"閃電"},
     {65001, 932, 936, 949, 950}},
    {"GBK",
     "|\xBD\xC7\xC9\xAB \xC9\xE8\xB6\xA8|\r\n\xBD\xA3\r\n\xB5\xB6\r\n\xC7\xB9\r\n\xB9\xAD\r\n\xB6\xDC\r\n\xBB\xF0\xD1\xE6\r\n\xC9\xC1\xB5\xE7\r\n"s,
     936,
     {u8"角色 设定", u8"剑", u8"刀", u8"枪", u8"弓", u8"盾", u8"火焰", u8"闪电"},
     {65001, 932, 936, 949, 950}},
    {"Shift_JIS",
     "|\x83L\x83\x83\x83\x89 \x90\xDD\x92\xE8|\r\n\x8C\x95\r\n\x93\x81\r\n\x91\x84\r\n\x8B|\r\n\x8F\x82\r\n\x89\xCE\x89\x8A\r\n\x88\xEE\x8D\xC8\r\n"s,
     932,
     {u8"キャラ 設定", u8"剣", u8"刀", u8"槍", u8"弓", u8"盾", u8"火炎", u8"稲妻"},
     {65001, 932, 936, 949, 950}},
    // Every hangul syllable of KS X 1001 has the bytes of a first-level
    // hanzi of GB2312, so on a GBK system the system's own wins.
    {"Unified Hangul (949)",
     "|\xC4\xB3\xB8\xAF\xC5\xCD \xBC\xB3\xC1\xA4|\r\n\xB0\xCB\r\n\xC4\xAE\r\n\xC3\xA2\r\n\xC8\xB0\r\n\xB9\xE6\xC6\xD0\r\n\xC8\xAD\xBF\xB0\r\n\xB9\xF8\xB0\xB3\r\n"s,
     949,
     {u8"캐릭터 설정", u8"검", u8"칼", u8"창", u8"활", u8"방패", u8"화염", u8"번개"},
     {65001, 932, 949, 950}},
};

class ShortCardList : public test::InTempFolder, public ::testing::WithParamInterface<ShortListCase> {};

TEST_P(ShortCardList, IsShownInItsOwnCharacters)
{
    const ShortListCase& c = GetParam();
    const std::string file = withEmptyRows(c.head, c.shown.size());
    for (unsigned system : c.systems) {
        const CodePage chosen = chooseCardCodePage(file, true, CodePage::fromNumber(system)).value();
        EXPECT_EQ(chosen.number(), c.codePage) << "on a system of code page " << system;
        CardList cards;
        splitCardList(file, cards, chosen);
        EXPECT_EQ(shownBy(cards.entries(), chosen), padded(c.shown)) << "on a system of code page " << system;
    }
}

// Read from names.txt on this system: the same entries wherever it is, shown
// in their own characters where the table says so.
TEST_P(ShortCardList, IsReadSoHere)
{
    const ShortListCase& c = GetParam();
    const std::string file = withEmptyRows(c.head, c.shown.size());
    test::writeFile("names.txt", file);
    CardList cards, own;
    readCardList(CardFileName, cards);
    splitCardList(file, own, CodePage::fromNumber(c.codePage));
    EXPECT_EQ(cards.entries(), own.entries());
    const unsigned system = platform::systemCodePage().number();
    if (std::find(c.systems.begin(), c.systems.end(), system) == c.systems.end())
        return;
    EXPECT_EQ(cards.codePage().number(), c.codePage);
    EXPECT_EQ(shownBy(cards.entries(), cards.codePage()), padded(c.shown));
}

INSTANTIATE_TEST_SUITE_P(CardFileEncoding, ShortCardList, ::testing::ValuesIn(shortListCases));

class CardFileSave : public test::InTempFolder {};

// What Notepad calls "Unicode": the names reach the state file in UTF-8.
TEST_F(CardFileSave, Utf16NamesGoToTheStateFileAsUtf8)
{
    const std::string little = "\xFF\xFE"s + utf16("Hero |", Utf16::LittleEndian) + "\x9B\x63\x51\x30"s +
                               utf16("| |Fire", Utf16::LittleEndian) + "\x20\x00\xE3\x00|\x00"s +
                               utf16(" *", Utf16::LittleEndian) + "\x60\x7F"s +
                               utf16(" Ice", Utf16::LittleEndian);
    std::string file = little;
    for (int row = 5; row <= 50; ++row)
        file += utf16(" ||", Utf16::LittleEndian);
    test::writeFile("names.txt", file);
    CardList cards;
    readCardList(CardFileName, cards);
    ASSERT_EQ(cards.size(), 51);
    EXPECT_EQ(cards.codePage().number(), Utf8CodePage);
    saveDecks(cards, DeckTable());
    std::string state = test::StateHead;
    state += test::stateBlock("Trigger1=(time=0)", 1, "1", u8"掛け");
    state += test::stateBlock("Trigger1=(time=0)", 2, "1", u8"Fire ã");
    state += test::stateBlock("Trigger1=(time=0)", 3, "0", u8"*罠");
    state += test::stateBlock("Trigger1=(time=0)", 4, "1", u8"Ice");
    for (int k = 5; k <= 50; ++k)
        state += test::stateBlock("Trigger1=(time=0)", k, "0", "");
    state += test::StateTail;
    EXPECT_EQ(test::readFile("cfg.txt"), state);
}

} // namespace

#ifndef _WIN32
namespace {

class CardFileEncoding : public test::InTempFolder {
protected:
    void SetUp() override
    {
        test::InTempFolder::SetUp();
        ASSERT_EQ(platform::systemCodePage().number(), 65001u) << "the tests run under a UTF-8 locale";
    }

    CardList readCards(const std::string& bytes)
    {
        test::writeFile("names.txt", bytes);
        CardList cards;
        readCardList(CardFileName, cards);
        return cards;
    }

    static Entries shown(const CardList& cards) { return shownBy(cards.entries(), cards.codePage()); }
};

TEST_F(CardFileEncoding, ShiftJisSplitsByItsCharactersUnderAUtf8Locale)
{
    const CardList cards = readCards(test::shiftJisCardFile());
    ASSERT_EQ(cards.size(), 51);
    EXPECT_EQ(cards.codePage().number(), 932u);
    Entries expected = test::ShiftJisEntries;
    expected.resize(51);
    EXPECT_EQ(cards.entries(), expected);
    Entries expectedShown = test::ShiftJisEntriesShown;
    expectedShown.resize(51);
    EXPECT_EQ(shown(cards), expectedShown);
    EXPECT_TRUE(cards.isBarred(2));

    // The state file carries the names as the card file has them.
    saveDecks(cards, DeckTable());
    std::string state = test::StateHead;
    for (int k = 1; k <= 50; ++k) {
        const bool usable = k < 10 && k != 2 && k != 9;
        state += test::stateBlock("Trigger1=(time=0)", k, usable ? "1" : "0", cards.entry(k));
    }
    state += test::StateTail;
    EXPECT_EQ(test::readFile("cfg.txt"), state);
    EXPECT_NE(state.find("var(5)=1 ; \x83\x4A\x81\x5B\x83\x68 \x83\x7C\r\n"), std::string::npos);
}

TEST_F(CardFileEncoding, LatinOneAndUtf8FilesSplitAsBefore)
{
    const CardList latin =
        readCards("H\xE9ros |Boule de feu| *Pi\xE8ge \xC9p\xE9\x65 |Fl\xE8\x63he glac\xE9\x65|");
    EXPECT_EQ(latin.entries(), (Entries{"H\xE9ros", "Boule de feu", "*Pi\xE8ge", "\xC9p\xE9\x65",
                                        "Fl\xE8\x63he glac\xE9\x65"}));
    EXPECT_EQ(shown(latin), (Entries{u8"Héros", u8"Boule de feu", u8"*Piège", u8"Épée", u8"Flèche glacée"}));

    const CardList utf8 = readCards(u8"\xEF\xBB\xBFHéros |Boule de feu| *Piège |ポ ||ポ|");
    EXPECT_EQ(utf8.codePage().number(), 65001u);
    EXPECT_EQ(utf8.entries(), (Entries{u8"Héros", u8"Boule de feu", u8"*Piège", u8"ポ |ポ"}));
    EXPECT_EQ(shown(utf8), utf8.entries());
}

} // namespace
#endif
