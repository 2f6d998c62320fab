/*
 * Checks that the Save preview reports, for each deck, the same outcome that validateDecks then
 * applies. Each PreviewCase fills one deck of an otherwise empty DeckTable over the mixedCards
 * list. It asks previewDeck for total, kinds, fate and holdsCounts, checks that the table is
 * untouched, then validates and compares the result with an expectation built by hand. A second
 * test runs previewSave over all decks at once, and a third checks that a card list too short for
 * 50 rows makes the preview throw just as validation does.
 */
#include "deck_error.h"
#include "save.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

using namespace deck;

namespace {

using Counts = std::map<int, std::int32_t>; // row -> count; rows not named hold 0

// Rows 1 to 8 hold cards A to H, row 6 barred as "*F"; rows 9 and 10 have no
// card; rows 11 to 50 hold cards too.
CardList mixedCards()
{
    // Entry 0 is the title, so each entry's index is its row; the two empty strings give rows 9
    // and 10 no card.
    std::vector<std::string> entries{"Title", "A", "B", "C", "D", "E", "*F", "G", "H", "", ""};
    for (int k = 11; k <= 50; ++k)
        entries.push_back("Card" + std::to_string(k));
    return CardList(entries);
}

// One deck's counts, with the figures and the fate the preview must report for them.
struct PreviewCase {
    const char* what;
    int deck;
    Counts counts;
    // Sum of the counts on usable rows in 32-bit arithmetic that wraps: INT_MAX + 1 + 1 + 1 + 1
    // gives INT_MIN + 3.
    std::int32_t total;
    // Usable rows with a count above zero; the -3 on row 7 lowers total but is not a kind, so that
    // case has 5 kinds and a total of 2.
    int kinds;
    SaveFate fate;
    // In these cases this is false only when no row with a card holds a count; a count on barred
    // row 6 still makes it true.
    bool holdsCounts;
};

// By these rows, Keep needs at least five kinds and a total of at least five, a total that wraps
// negative fails, and the Default deck (1) gets Reset where another deck gets Clear.
const PreviewCase Cases[] = {
    {"five cards of one copy each", 4, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, 5, 5, SaveFate::Keep, true},
    {"four kinds of many copies", 4, {{1, 5}, {2, 3}, {3, 3}, {4, 3}}, 14, 4, SaveFate::Clear, true},
    {"a barred fifth kind does not count",
     4,
     {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {6, 9}},
     8,
     4,
     SaveFate::Clear,
     true},
    {"a row without a card does not count",
     3,
     {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {9, 9}},
     8,
     4,
     SaveFate::Clear,
     true},
    {"only hidden counts: nothing the user sees", 3, {{9, 4}, {10, 4}}, 0, 0, SaveFate::Clear, false},
    {"only a barred count", 14, {{6, 7}}, 0, 0, SaveFate::Clear, true},
    {"five kinds but a negative count pulls the total below five",
     13,
     {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {7, -3}},
     2,
     5,
     SaveFate::Clear,
     true},
    {"a total that wraps below five",
     2,
     {{1, INT_MAX}, {2, 1}, {3, 1}, {4, 1}, {5, 1}},
     INT_MIN + 3,
     5,
     SaveFate::Clear,
     true},
    {"the half rule is no concern of Save",
     14,
     {{1, 20}, {2, 1}, {3, 1}, {4, 1}, {5, 1}},
     24,
     5,
     SaveFate::Keep,
     true},
    {"an empty palette deck", 5, {}, 0, 0, SaveFate::Clear, false},
    {"Default below five kinds is reset", 1, {{1, 3}, {2, 3}}, 6, 2, SaveFate::Reset, true},
    {"an empty Default is reset", 1, {}, 0, 0, SaveFate::Reset, false},
    {"Default of five kinds is kept",
     1,
     {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {50, 1}},
     5,
     5,
     SaveFate::Keep,
     true},
};

// What validation leaves of the deck for each fate, written out here rather
// than taken from the code under test.
DeckTable expectedAfterValidation(const CardList& cards, const DeckTable& before, int deck, SaveFate fate)
{
    DeckTable expected;
    for (int k = 1; k <= 50; ++k) {
        // Usable means a card that is not barred; every other row ends at 0 whatever the fate.
        const bool usable = cards.hasCard(k) && !cards.isBarred(k);
        std::int32_t count = 0;
        if (fate == SaveFate::Keep && usable)
            count = before.count(k, deck);
        else if (fate == SaveFate::Reset && usable)
            count = 1;
        expected.setCount(k, deck, count);
        // Every other deck of the fixture is empty, so Default is reset.
        if (deck != DefaultDeck)
            expected.setCount(k, DefaultDeck, usable ? 1 : 0);
    }
    return expected;
}

TEST(SavePreview, FiguresAndFateAgreeWithValidation)
{
    const CardList cards = mixedCards();
    for (const PreviewCase& c : Cases) {
        SCOPED_TRACE(c.what);
        // A fresh table for each case, so only c.deck holds counts and Default starts empty, as
        // expectedAfterValidation assumes.
        DeckTable table;
        for (const auto& [row, count] : c.counts)
            table.setCount(row, c.deck, count);
        // The copy proves that previewDeck leaves the table unchanged, and it is the base for the
        // expected result.
        const DeckTable before = table;

        const DeckPreview preview = previewDeck(cards, table, c.deck);
        EXPECT_EQ(preview.total, c.total);
        EXPECT_EQ(preview.kinds, c.kinds);
        EXPECT_EQ(preview.fate, c.fate);
        EXPECT_EQ(preview.holdsCounts, c.holdsCounts);
        EXPECT_EQ(table, before);

        validateDecks(cards, table);
        EXPECT_EQ(table, expectedAfterValidation(cards, before, c.deck, c.fate));
    }
}

// All decks at once: the preview of each is what validation then does to it.
TEST(SavePreview, WholeTableMatchesValidationDeckByDeck)
{
    const CardList cards = mixedCards();
    DeckTable table;
    // Deck d holds 2 copies of rows 1 to d (at most 12), deck 9 zeros there.
    for (int deck = 1; deck <= DeckCount; ++deck)
        for (int k = 1; k <= deck && k <= 12; ++k)
            table.setCount(k, deck, deck == 9 ? 0 : 2);
    // Taken before validation, so each fate is judged on the counts as set.
    const SavePreview previews = previewSave(cards, table);

    DeckTable validated = table;
    validateDecks(cards, validated);
    for (int deck = 1; deck <= DeckCount; ++deck) {
        SCOPED_TRACE(deck);
        bool untouched = true;
        bool cleared = true;
        for (int k = 1; k <= 50; ++k) {
            const bool usable = cards.hasCard(k) && !cards.isBarred(k);
            // Keep means usable rows keep their count and all other rows drop to 0.
            untouched = untouched && validated.count(k, deck) == (usable ? table.count(k, deck) : 0);
            cleared = cleared && validated.count(k, deck) == 0;
        }
        switch (previews[deck].fate) {
        case SaveFate::Keep:
            EXPECT_TRUE(untouched);
            break;
        case SaveFate::Clear:
            EXPECT_TRUE(cleared);
            break;
        case SaveFate::Reset:
            // Reset sets a usable row to 1 and leaves barred row 6 and card-less row 9 at 0.
            EXPECT_EQ(validated.count(1, deck), 1);
            EXPECT_EQ(validated.count(6, deck), 0);
            EXPECT_EQ(validated.count(9, deck), 0);
            break;
        }
    }
    EXPECT_EQ(previews[1].fate, SaveFate::Reset); // 1 kind
    EXPECT_EQ(previews[4].fate, SaveFate::Clear); // 4 kinds
    EXPECT_EQ(previews[6].fate, SaveFate::Keep);  // 6 kinds, one barred: 5 left
    EXPECT_EQ(previews[9].fate, SaveFate::Clear); // counts of 0
    // Rows 1 to 10 without barred row 6 and card-less rows 9 and 10 leave 7 kinds of 2 copies
    // each: a total of 14.
    EXPECT_EQ(previews[10].fate, SaveFate::Keep); // 10 rows: one barred, two without a card
    EXPECT_EQ(previews[10].kinds, 7);
    EXPECT_EQ(previews[10].total, 14);
}

TEST(SavePreview, ShortCardListFailsAsValidationDoes)
{
    // Entries 0 to 2 give only rows 1 and 2, so row 3 is the first read that fails, and the
    // message names it.
    const CardList cards(std::vector<std::string>{"Title", "A", "B"});
    DeckTable table;
    try {
        previewDeck(cards, table, 5);
        FAIL() << "no error";
    } catch (const DeckError& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (3)");
    }
    EXPECT_THROW(validateDecks(cards, table), DeckError);
}

} // namespace
