#include "deck_error.h"
#include "deck_table.h"
#include "save.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <limits>

using namespace deck;
using test::le32;

namespace {

// A file of every cell holding its own offset: card r, deck d gets r * 100 + d.
std::string numberedFile()
{
    std::string bytes;
    for (int r = 1; r <= 50; ++r)
        for (int d = 1; d <= 14; ++d)
            bytes += le32(static_cast<std::uint32_t>(r * 100 + d));
    return bytes;
}

TEST(DeckFile, LoadsRowByRowAndDeckByDeck)
{
    std::string bytes = numberedFile();
    bytes.replace(((2 - 1) * 14 + (3 - 1)) * 4, 4, le32(0xFFFFFFFFu));
    DeckTable table = decodeDeckFile(bytes);
    EXPECT_EQ(table.count(1, 1), 101);
    EXPECT_EQ(table.count(1, 14), 114);
    EXPECT_EQ(table.count(2, 1), 201);
    EXPECT_EQ(table.count(2, 3), -1);
    EXPECT_EQ(table.count(50, 14), 5014);
}

TEST(DeckFile, ShortAndLongFiles)
{
    EXPECT_EQ(decodeDeckFile(""), DeckTable());

    // 1001 bytes: 250 whole counts and one cut short to its low-order byte.
    std::string bytes = numberedFile();
    DeckTable cut = decodeDeckFile(bytes.substr(0, 1001));
    EXPECT_EQ(cut.count(18, 12), 1812);        // cell 249
    EXPECT_EQ(cut.count(18, 13), 1813 & 0xFF); // cell 250, one byte of four
    EXPECT_EQ(cut.count(18, 14), 0);
    EXPECT_EQ(cut.count(50, 14), 0);

    DeckTable longer = decodeDeckFile(bytes + le32(77));
    EXPECT_EQ(longer, decodeDeckFile(bytes));
    EXPECT_EQ(longer.count(50, 14), 5014);
}

TEST(DeckFile, StoresLittleEndianAndLoadsBackTheSame)
{
    DeckTable table;
    table.setCount(1, 1, 1);
    table.setCount(1, 2, -1);
    table.setCount(2, 1, 0x12345678);
    table.setCount(50, 14, std::numeric_limits<std::int32_t>::min());
    std::string expected(2800, '\0');
    expected.replace(0, 4, "\x01\x00\x00\x00", 4);
    expected.replace(4, 4, "\xff\xff\xff\xff", 4);
    expected.replace(56, 4, "\x78\x56\x34\x12", 4);
    expected.replace(2796, 4, "\x00\x00\x00\x80", 4);
    EXPECT_EQ(encodeDeckFile(table), expected);
    EXPECT_EQ(decodeDeckFile(encodeDeckFile(table)), table);
}

TEST(DeckFile, TotalWrapsAsA32BitSum)
{
    DeckTable table;
    table.setCount(1, 5, std::numeric_limits<std::int32_t>::max());
    table.setCount(2, 5, 2);
    table.setCount(3, 6, -3);
    table.setCount(9, 6, 1);
    EXPECT_EQ(deckTotal(table, 5), std::numeric_limits<std::int32_t>::min() + 1);
    EXPECT_EQ(deckTotal(table, 6), -2);
    EXPECT_EQ(deckTotal(table, 1), 0);
}

class DeckFileOnDisk : public test::InTempFolder {};

TEST_F(DeckFileOnDisk, LoadsTheFileOfEachLength)
{
    for (std::size_t size : {std::size_t(0), std::size_t(1001), std::size_t(2801)}) {
        std::string bytes = (numberedFile() + le32(9)).substr(0, size);
        test::writeFile("deck.dat", bytes);
        DeckTable table;
        table.setCount(50, 14, 99);
        loadDeckTable(DeckFileName, table);
        EXPECT_EQ(table, decodeDeckFile(bytes)) << size;
    }
}

TEST_F(DeckFileOnDisk, MissingFileLeavesTheTableAsItWas)
{
    DeckTable table;
    table.setCount(3, 3, 3);
    try {
        loadDeckTable(DeckFileName, table);
        FAIL() << "no error";
    } catch (const DeckError& e) {
        EXPECT_EQ(e.what(),
                  "Cannot open file \"" + test::pathInFolder("deck.dat") + "\". " + test::NoSuchFileText);
    }
    EXPECT_EQ(table.count(3, 3), 3);
}

} // namespace
