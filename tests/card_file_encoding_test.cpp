// Card files in the encodings characters come with, split and shown by the
// code page they are in.
#include "card_list.h"
#include "deck_table.h"
#include "platform.h"
#include "save.h"
#include "shift_jis_card_file.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace deck;
using Entries = std::vector<std::string>;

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

    static Entries shown(const CardList& cards)
    {
        Entries out;
        for (const std::string& entry : cards.entries())
            out.push_back(platform::decodeForDisplay(entry, cards.codePage()));
        return out;
    }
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

struct LegacyCase {
    unsigned codePage;
    std::string text;
    Entries shown;
};

void PrintTo(const LegacyCase& c, std::ostream* out)
{
    *out << "code page " << c.codePage;
}

class LegacyCodePage : public CardFileEncoding, public ::testing::WithParamInterface<LegacyCase> {};

TEST_P(LegacyCodePage, IsDetectedAndShown)
{
    const CardList cards = readCards(GetParam().text);
    EXPECT_EQ(cards.codePage().number(), GetParam().codePage);
    EXPECT_EQ(shown(cards), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    CardFileEncoding, LegacyCodePage,
    ::testing::Values(
        LegacyCase{936,
                   "|\xBB\xF0\xC7\xF2 \xCA\xF5| *\xCF\xDD\xDA\xE5 \xB1\xF9\xB6\xDC |\xC0\xD7\xB5\xE7 "
                   "\xD6\xAE\xBD\xA3| \xD6\xCE\xC1\xC6\xCA\xF5 \xB4\xF3\xB5\xD8\xD6\xAE\xC5\xAD",
                   {u8"火球 术", u8"*陷阱", u8"冰盾", u8"雷电 之剑", u8"治疗术", u8"大地之怒"}},
        // Big5's second bytes include ASCII letters.
        LegacyCase{950,
                   "|\xA4\xF5\xB2\x79 \xB3\x4E| *\xB3\xB4\xA8\xC0 \xA6\x42\xAC\xDE |\xB9\x70\xB9\x71 "
                   "\xA4\xA7\xBC\x43| \xAA\x76\xC0\xF8\xB3\x4E \xA4\x6A\xA6\x61\xA4\xA7\xAB\xE3",
                   {u8"火球 術", u8"*陷阱", u8"冰盾", u8"雷電 之劍", u8"治療術", u8"大地之怒"}},
        LegacyCase{949,
                   "|\xBA\xD2\xB5\xA2\xC0\xCC \xB8\xB6\xB9\xFD| *\xC7\xD4\xC1\xA4 "
                   "\xBE\xF3\xC0\xBD\xB9\xE6\xC6\xD0 |\xB9\xF8\xB0\xB3\xC0\xC7 \xB0\xCB| \xC4\xA1\xC0\xAF "
                   "\xB4\xEB\xC1\xF6\xC0\xC7\xBA\xD0\xB3\xEB",
                   {u8"불덩이 마법", u8"*함정", u8"얼음방패", u8"번개의 검", u8"치유", u8"대지의분노"}},
        LegacyCase{1251,
                   "|\xCE\xE3\xED\xE5\xED\xED\xFB\xE9 \xF8\xE0\xF0| *\xCB\xEE\xE2\xF3\xF8\xEA\xE0 "
                   "|\xCB\xE5\xE4\xFF\xED\xEE\xE9 \xF9\xE8\xF2| \xCC\xEE\xEB\xED\xE8\xFF "
                   "\xCB\xE5\xF7\xE5\xED\xE8\xE5",
                   {u8"Огненный шар", u8"*Ловушка", u8"Ледяной щит", u8"Молния", u8"Лечение"}},
        // Bytes the detector can make nothing of are shown as Windows-1252.
        LegacyCase{1252, "T \x81\x8D\x8F", {"T", "\xC2\x81\xC2\x8D\xC2\x8F"}}));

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
