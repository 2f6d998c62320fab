#include "deck_error.h"
#include "save.h"

#include <gtest/gtest.h>

using namespace deck;

namespace {

// Rows 1 to 5 hold cards, row 6 the barred *F; the rest have none.
CardList sixCards()
{
    std::vector<std::string> entries{"Title", "A", "B", "C", "D", "E", "*F"};
    entries.resize(UsedEntryCount);
    return CardList(entries);
}

TEST(SaveChanges, NamesTheDecksItClearedAndWhatElseItChanged)
{
    const CardList cards = sixCards();
    DeckTable before;
    for (int row = 1; row <= 5; ++row)
        before.setCount(row, 3, 1);
    before.setCount(6, 3, 2);  // barred, in a deck that is kept
    before.setCount(1, 2, 1);  // too few cards: cleared
    before.setCount(1, 14, 9); // cleared
    before.setCount(7, 5, 4);  // no card there: not told
    DeckTable after = before;
    validateDecks(cards, after);

    const SaveChanges changes = saveChanges(cards, before, after);
    EXPECT_EQ(changes.cleared, (std::vector<int>{2, 14}));
    EXPECT_TRUE(changes.defaultReset);
    EXPECT_TRUE(changes.barredZeroed);

    const SaveChanges none = saveChanges(cards, after, after);
    EXPECT_EQ(none.cleared, std::vector<int>());
    EXPECT_FALSE(none.defaultReset);
    EXPECT_FALSE(none.barredZeroed);
}

TEST(SaveChanges, ThrowsForACardListWithoutEveryRowAsSaveDoes)
{
    const CardList shortList(std::vector<std::string>{"Title", "A", "B"});
    EXPECT_THROW(saveChanges(shortList, DeckTable(), DeckTable()), DeckError);
}

} // namespace
