#include "status_text.h"

#include <gtest/gtest.h>

using namespace deck;

namespace {

DeckPreview preview(std::int32_t total, int kinds, SaveFate fate, bool holdsCounts = true)
{
    DeckPreview p;
    p.total = total;
    p.kinds = kinds;
    p.fate = fate;
    p.holdsCounts = holdsCounts;
    return p;
}

TEST(StatusText, DeckNames)
{
    EXPECT_EQ(deckName(1), "Default");
    EXPECT_EQ(deckName(2), "PAL 1");
    EXPECT_EQ(deckName(13), "PAL 12");
    EXPECT_EQ(deckName(14), "AI");
}

TEST(StatusText, ReasonAndDeckStatus)
{
    struct Case {
        int deck;
        DeckPreview preview;
        const char* reason;
        const char* status;
    };
    const Case cases[] = {
        {4, preview(14, 4, SaveFate::Clear), "4 different cards: a deck needs at least 5",
         "PAL 3: 14 cards, 4 different. Save will clear it: a deck needs at least 5 different cards."},
        {14, preview(1, 1, SaveFate::Clear), "1 different card: a deck needs at least 5",
         "AI: 1 card, 1 different. Save will clear it: a deck needs at least 5 different cards."},
        {2, preview(2, 5, SaveFate::Clear), "2 cards in all: a deck needs at least 5",
         "PAL 1: 2 cards, 5 different. Save will clear it: a deck needs at least 5 cards."},
        {13, preview(-7, 6, SaveFate::Clear), "-7 cards in all: a deck needs at least 5",
         "PAL 12: -7 cards, 6 different. Save will clear it: a deck needs at least 5 cards."},
        {1, preview(0, 0, SaveFate::Reset, false), "0 different cards: a deck needs at least 5",
         "Default: 0 cards, 0 different. Save will reset it to one copy of each card that is not barred: a "
         "deck needs at least 5 different cards."},
        {5, preview(24, 5, SaveFate::Keep), "", "PAL 4: 24 cards, 5 different. Save keeps it."},
        {4, preview(0, 0, SaveFate::Clear, false), "0 different cards: a deck needs at least 5",
         "PAL 3: 0 cards, 0 different. Save leaves it empty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(saveReasonText(c.preview), c.reason);
        EXPECT_EQ(deckStatusText(c.deck, c.preview), c.status);
    }
}

TEST(StatusText, SummaryNamesOnlyDecksThatLoseCounts)
{
    SavePreview all;
    all.fill(preview(10, 5, SaveFate::Keep));
    EXPECT_EQ(saveSummaryText(all), "Save keeps every deck that holds cards");

    SavePreview some = all;
    some[4] = preview(14, 4, SaveFate::Clear);
    some[7] = preview(0, 0, SaveFate::Clear, false); // already empty: nothing lost
    some[14] = preview(3, 3, SaveFate::Clear);
    EXPECT_EQ(saveSummaryText(some), "Save will clear PAL 3, AI");

    some[1] = preview(2, 2, SaveFate::Reset);
    EXPECT_EQ(saveSummaryText(some), "Save will clear PAL 3, AI; Default will be reset");

    SavePreview resetOnly = all;
    resetOnly[1] = preview(2, 2, SaveFate::Reset);
    EXPECT_EQ(saveSummaryText(resetOnly), "Save will reset Default");
    resetOnly[1].holdsCounts = false;
    EXPECT_EQ(saveSummaryText(resetOnly), "Save keeps every deck that holds cards");
}

TEST(StatusText, RefusedAdd)
{
    EXPECT_EQ(refusedAddText("Fire Ball", 4, 7, 14), "Fire Ball is at half of PAL 3 (7 of 14)");
    EXPECT_EQ(refusedAddText("Fire Ball", 14, 9, 14), "Fire Ball is above half of AI (9 of 14)");
    EXPECT_EQ(refusedAddText("Ice", 1, 2147483647, -2), "Ice is above half of Default (2147483647 of -2)");
}

TEST(StatusText, WhySaveCannotRunOrWhatItWrites)
{
    EXPECT_EQ(shortCardListText(30), "names.txt has 30 entries; it needs the title and 50 rows");
    EXPECT_EQ(shortCardListText(1), "names.txt has 1 entry; it needs the title and 50 rows");
    EXPECT_EQ(shortCardListText(0), "names.txt has 0 entries; it needs the title and 50 rows");
    EXPECT_EQ(missingDeckFileText(),
              "No grid: deck.dat could not be read. Save will write both deck.dat and "
              "cfg.txt, the Default deck with one copy of each card that is not barred");
}

TEST(StatusText, WhereStartUpStoppedBeforeTheCardFileWasRead)
{
    EXPECT_EQ(startupStoppedText(StartupStep::Begun), "Start-up stopped: the folder could not be opened");
    EXPECT_EQ(startupStoppedText(StartupStep::FolderEntered),
              "Start-up stopped: an interrupted Save could not be put right");
    EXPECT_EQ(startupStoppedText(StartupStep::SaveRepaired), "Start-up stopped: names.txt could not be read");
    // Once names.txt was read, the card list's own text says what it lacks.
    EXPECT_EQ(startupStoppedText(StartupStep::CardFileRead), "");
    EXPECT_EQ(startupStoppedText(StartupStep::DeckFileRead), "");
}

} // namespace
