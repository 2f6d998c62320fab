#include "card_list.h"
#include "card_list_quoting.h"
#include "deck_error.h"
#include "save.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <random>

using namespace deck;
using Entries = std::vector<std::string>;

namespace {

Entries split(const std::string& text, const CodePage& page = CodePage())
{
    CardList list;
    list.append("left over from before");
    splitCardList(text, list, page);
    return list.entries();
}

struct SplitCase {
    const char* what;
    std::string text;
    Entries entries;
};

void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << c.what;
}

class SplitTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTable, GivesTheEntries)
{
    EXPECT_EQ(split(GetParam().text), GetParam().entries) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    CardList, SplitTable,
    ::testing::Values(
        SplitCase{"empty text", "", {}}, SplitCase{"white space only", " \r\n\t\x01\x1f ", {}},
        SplitCase{"any white space separates, blank lines add nothing",
                  "Title\r\nFire\n\n\tIce \x01"
                  "Bolt\r\r\n",
                  {"Title", "Fire", "Ice", "Bolt"}},
        SplitCase{"byte 127 and high bytes belong to a plain entry",
                  "a\x7f"
                  "b \xe9t\xe9",
                  {"a\x7f"
                   "b",
                   "\xe9t\xe9"}},
        SplitCase{"quoted name keeps its space, barred card", "|Fire Ball| *Trap", {"Fire Ball", "*Trap"}},
        SplitCase{"quotes keep white space and line breaks", "| a\r\nb |", {" a\r\nb "}},
        SplitCase{"empty quotes are an empty entry", "T || ||", {"T", "", ""}},
        SplitCase{"four quotes are one quote", "||||", {"|"}},
        SplitCase{"doubled quote inside", "|a||b|", {"a|b"}},
        SplitCase{"a plain word right after a quoted entry", "|Fire Ball|Trap x", {"Fire Ball", "Trap", "x"}},
        SplitCase{"a quote inside a plain entry is a byte", "a|b |c|", {"a|b", "c"}},
        SplitCase{"the text ends at the first zero byte", std::string("A B\0C D", 7), {"A", "B"}},
        SplitCase{"a zero byte inside quotes ends the entry", std::string("|A\0B|", 5), {"A"}},
        SplitCase{
            "an unclosed quote runs to the end, keeping its last byte", "x |Fire Ball", {"x", "Fire Ball"}},
        SplitCase{"an unclosed quote after a doubled quote", "|a||", {"a|"}},
        SplitCase{"a UTF-8 byte order mark before the title is skipped",
                  "\xEF\xBB\xBF|Character Name| A",
                  {"Character Name", "A"}},
        SplitCase{"a byte order mark before a plain title", "\xEF\xBB\xBFHero A", {"Hero", "A"}},
        SplitCase{"a byte order mark elsewhere is a name", "A \xEF\xBB\xBF B", {"A", "\xEF\xBB\xBF", "B"}},
        SplitCase{"a lone quote at the end", "a |", {"a", ""}}));

TEST(CardList, SplitsByCharacterOfTheCodePage)
{
    const CodePage cp932 = CodePage::fromNumber(932);
    // 0x81 0x7C is one character: its second byte is no quote.
    EXPECT_EQ(split("|\x81|| x", cp932), (Entries{"\x81|", "x"}));
    EXPECT_EQ(split("|\x81|| x"), Entries{"\x81| x"});
    // A second byte is never white space either.
    EXPECT_EQ(split("\x82\x20\x83\x40 b", cp932), (Entries{"\x82\x20\x83\x40", "b"}));
    // A lead byte as the very last byte stays a byte; nothing reads past it.
    EXPECT_EQ(split("a \x81", cp932), (Entries{"a", "\x81"}));
    EXPECT_EQ(split("|a\x81", cp932), Entries{"a\x81"});
    // Nor past the first zero byte.
    EXPECT_EQ(split(std::string("a\x81\0b", 4), cp932), Entries{"a\x81"});
    // Outside the lead ranges a byte stands alone.
    EXPECT_EQ(split("\xa0|| \xfd", cp932), (Entries{"\xa0||", "\xfd"}));
    for (unsigned number : {936u, 949u, 950u})
        EXPECT_EQ(split("|\xfe|| x", CodePage::fromNumber(number)), (Entries{"\xfe|", "x"})) << number;
    // EF is a lead byte of 932, but a byte order mark is skipped all the same.
    EXPECT_EQ(split("\xEF\xBB\xBF|T| x", cp932), (Entries{"T", "x"}));
}

TEST(CardList, KeepsTheCodePageItWasSplitBy)
{
    CardList list(Entries{"old"}, CodePage::fromNumber(936));
    splitCardList("T a", list, CodePage::fromNumber(932));
    EXPECT_EQ(list.codePage().number(), 932u);
    EXPECT_TRUE(list.codePage().isLeadByte(0x81));
    splitCardList("T a", list, CodePage());
    EXPECT_EQ(list.codePage().number(), 0u);
}

TEST(CardList, FiftyEmptyPairsGiveRowsWithoutCards)
{
    std::string text = "Title";
    for (int k = 0; k < 50; ++k)
        text += " ||";
    CardList list;
    splitCardList(text, list, CodePage());
    ASSERT_EQ(list.size(), 51);
    EXPECT_EQ(list.entry(0), "Title");
    for (int k = 1; k <= 50; ++k)
        EXPECT_FALSE(list.hasCard(k));
}

TEST(CardList, EntryByNumberAndNameTests)
{
    CardList list(Entries{"T", "Alpha", "", "*Beta", "a*"});
    EXPECT_TRUE(list.hasCard(1));
    EXPECT_FALSE(list.hasCard(2));
    EXPECT_FALSE(list.isBarred(1));
    EXPECT_FALSE(list.isBarred(2));
    EXPECT_TRUE(list.isBarred(3));
    EXPECT_FALSE(list.isBarred(4));
    try {
        list.entry(5);
        FAIL() << "no error";
    } catch (const ShortCardList& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (5)");
        // What the window words its advice by: the title and four rows.
        EXPECT_EQ(e.entries(), 5);
    }
    EXPECT_THROW(list.hasCard(-1), DeckError);
}

TEST(CardList, QuotedEntriesSplitBackTheSame)
{
    std::mt19937 random(20261216);
    const std::string alphabet = "|| \r\n\tab*\x7f\x81\x9f\xe0\xfc\x40\x7c\xff";
    for (const CodePage& page : {CodePage(), CodePage::fromNumber(932)}) {
        for (int round = 0; round < 2000; ++round) {
            Entries entries(random() % 6);
            for (std::string& entry : entries) {
                std::size_t length = random() % 8;
                for (std::size_t i = 0; i < length; ++i)
                    entry += alphabet[random() % alphabet.size()];
                // A lead byte cannot end an entry: it would take the closing quote.
                if (!entry.empty() && page.isLeadByte(static_cast<unsigned char>(entry.back())))
                    entry += 'x';
            }
            Entries kept;
            const std::string text = quoteCardList(entries, page, kept);
            ASSERT_EQ(kept, entries);
            CardList list;
            splitCardList(text, list, page);
            EXPECT_EQ(list.entries(), entries) << "code page " << page.number() << " round " << round;
            if (HasFailure())
                return;
        }
    }
}

TEST(CardList, RandomBytesNeverBreakTheSplitter)
{
    std::mt19937 random(7);
    for (const CodePage& page : {CodePage(), CodePage::fromNumber(932), CodePage::fromNumber(936)}) {
        for (int round = 0; round < 3000; ++round) {
            std::string text(random() % 40, '\0');
            for (char& c : text)
                c = static_cast<char>(random() % 4 == 0 ? '|' : random() % 256);
            CardList list;
            splitCardList(text, list, page);
            std::size_t bytes = 0;
            for (const std::string& entry : list.entries())
                bytes += entry.size();
            EXPECT_LE(bytes, text.size());
        }
    }
}

class CardFileTest : public test::InTempFolder {};

TEST_F(CardFileTest, ReadsAndSplitsTheFile)
{
    test::writeFile("names.txt", "Hero |Fire Ball| *Trap");
    CardList list;
    readCardList(CardFileName, list);
    EXPECT_EQ(list.entries(), (Entries{"Hero", "Fire Ball", "*Trap"}));
}

TEST_F(CardFileTest, MissingFileNamesItsFullPathAndTheCause)
{
    CardList list;
    try {
        readCardList(CardFileName, list);
        FAIL() << "no error";
    } catch (const MissingFile& e) {
        EXPECT_EQ(e.what(),
                  "Cannot open file \"" + test::pathInFolder("names.txt") + "\". " + test::NoSuchFileText);
    }
}

// A folder in the file's place is there, only not readable: the window
// must not say the file is missing.
TEST_F(CardFileTest, AFolderInItsPlaceIsNoMissingFile)
{
    test::makeFolder("names.txt");
    CardList list;
    try {
        readCardList(CardFileName, list);
        FAIL() << "no error";
    } catch (const MissingFile&) {
        FAIL() << "taken for a missing file";
    } catch (const DeckError& e) {
        EXPECT_NE(std::string(e.what()).find("Cannot open file"), std::string::npos) << e.what();
    }
}

} // namespace

namespace {

std::string fiftyRows()
{
    std::string text;
    for (int row = 1; row <= 50; ++row)
        text += " R" + std::to_string(row);
    return text;
}

Entries fiftyRowEntries(const std::string& title)
{
    Entries entries{title};
    for (int row = 1; row <= 50; ++row)
        entries.push_back("R" + std::to_string(row));
    return entries;
}

// The file is read only as far as the title and the 50 rows go; what comes
// after in a long file is never read.
TEST_F(CardFileTest, ALongFileIsReadAsFarAsTheRowsGo)
{
    struct Case {
        const char* what;
        std::string title;
        std::string after;
        Entries entries;
    };
    const std::string longTitle(300 * 1024, 'T');
    const Case cases[] = {
        {"a megabyte after row 50", "Hero", " More" + std::string(1 << 20, 'x'), fiftyRowEntries("Hero")},
        {"a title longer than the first read", longTitle, " After " + std::string(1 << 20, 'x'),
         fiftyRowEntries(longTitle)},
        {"a quoted title across the first read, with | trail bytes",
         "|" + std::string(70 * 1024, 'a') + "\x83||\r\n", " After " + std::string(1 << 20, 'y'),
         fiftyRowEntries(std::string(70 * 1024, 'a') + "\x83|")},
        {"a short file keeps its entries after row 50", "Hero", " More Still",
         [] {
             Entries entries = fiftyRowEntries("Hero");
             entries.push_back("More");
             entries.push_back("Still");
             return entries;
         }()},
    };
    for (const Case& c : cases) {
        test::writeFile("names.txt", c.title + fiftyRows() + c.after);
        CardList list;
        readCardList(CardFileName, list);
        ASSERT_EQ(list.size(), static_cast<int>(c.entries.size())) << c.what;
        EXPECT_EQ(list.entry(0).size(), c.entries[0].size()) << c.what;
        EXPECT_EQ(list.entries(), c.entries) << c.what;
    }
}

TEST_F(CardFileTest, AZeroByteEndsTheTextOfALongFile)
{
    test::writeFile("names.txt", "Hero A B" + std::string(1, '\0') + " C " + std::string(1 << 20, 'z'));
    CardList list;
    readCardList(CardFileName, list);
    EXPECT_EQ(list.entries(), (Entries{"Hero", "A", "B"}));
}

TEST(CardListCheck, CountsTheSignsOfAWrongCodePage)
{
    struct Case {
        const char* what;
        std::string text;
        unsigned codePage;
        bool textEnds;
        int faults;
        bool complete;
    };
    const Case cases[] = {
        {"a clean split", "T |a b| c", 932, true, 0, true},
        {"a quote across a line break", "T |a\r\nb| c", 1252, true, 1, true},
        {"a quote that runs to the end", "T |a b", 1252, true, 1, true},
        {"an open quote where the file goes on", "T |a b", 1252, false, 0, false},
        {"an open quote across a line break where the file goes on", "T |a\nb", 1252, false, 1, false},
        {"a plain entry ending in |", "T a| b", 1252, true, 1, true},
        {"the same entry cut at the end of a start", "T a|", 1252, false, 0, false},
        {"a lead byte before a byte that is no trail byte", "T \x81\x20 b", 932, true, 1, true},
        {"a lead byte at the very end", "T \x81", 932, true, 1, true},
        {"a lead byte at the end of a start", "T \x81", 932, false, 0, false},
        {"bytes 1252 does not assign", "T \x81\x8D", 1252, true, 2, true},
        {"a zero byte ends a start", std::string("T |a\0b", 6), 1252, false, 1, true},
    };
    for (const Case& c : cases) {
        const SplitCheck check = checkCardListSplit(c.text, CodePage::fromNumber(c.codePage), 51, c.textEnds);
        EXPECT_EQ(check.faults, c.faults) << c.what;
        EXPECT_EQ(check.complete, c.complete) << c.what;
    }
    // Complete once the entries asked for have ended, whatever follows.
    const SplitCheck two = checkCardListSplit("T a |b", CodePage(), 2, false);
    EXPECT_TRUE(two.complete);
    EXPECT_EQ(two.used, 3u);
    EXPECT_FALSE(checkCardListSplit("T a", CodePage(), 2, false).complete);
}

// How common in names the characters a code page reads are, by where they
// lie in its layout.
TEST(CardListCheck, CountsTheUncommonAndRareCharacters)
{
    struct Case {
        const char* what;
        std::string text;
        unsigned codePage;
        int uncommon;
        int rare;
    };
    const Case cases[] = {
        {"first-level Han characters of Big5", "\xA8\xA4\xA6\xE2 \xB3]\xA9w", 950, 0, 0},
        {"the same read as GBK: pinyin, a vertical form, an extension hanzi, a small form",
         "\xA8\xA4\xA6\xE2 \xB3]\xA9w", 936, 0, 4},
        {"first-level hanzi, punctuation and full-width letters of GBK", "\xBD\xA3\xA1\xA3\xA3\xC1", 936, 0,
         0},
        {"second-level hanzi of GBK", "\xDA\xE5", 936, 1, 0},
        {"kana, punctuation and first-level kanji of Shift_JIS", "\x83|\x81[\x82\xA0\x8C\x95", 932, 0, 0},
        {"half-width katakana, the letters of its single bytes", "\xB6\xB0\xC4\xDE", 932, 0, 0},
        {"a second-level kanji", "\xE3\xA9", 932, 1, 0},
        {"user-defined and NEC characters", "\xF0\x40\x87\x40", 932, 0, 2},
        {"hangul and hanja of KS X 1001", "\xB0\xA1\xCA\xA1", 949, 0, 0},
        {"hangul that Unified Hangul adds", "\x81\x41", 949, 1, 0},
        {"a second-level Han character of Big5 and a user-defined one", "\xC9@\xC6\xA1", 950, 1, 1},
        {"Windows-1252 letters", "\xE9\xF1\x8A", 1252, 0, 0},
        {"Windows-1252 signs", "\xA4\xA6\xA9", 1252, 3, 0},
        {"Cyrillic letters of 1251", "\xC0\xFF\xA8", 1251, 0, 0},
        {"a code page without a table", "\xA4\xE9", 28591, 0, 0},
        {"a lead byte without its trail byte counts only as a fault", "\x81\x20", 932, 0, 0},
    };
    for (const Case& c : cases) {
        const SplitCheck check = checkCardListSplit(c.text, CodePage::fromNumber(c.codePage), 51, true);
        EXPECT_EQ(check.uncommon, c.uncommon) << c.what;
        EXPECT_EQ(check.rare, c.rare) << c.what;
    }
}

} // namespace
