/*
 * Tests validation, the state text built from a deck table, and saveDecks writing deck.dat and
 * cfg.txt in a temporary folder. The pure tests validate a table and compare buildStateText with
 * text assembled by deckBlocks: one 50-block group for each deck that holds counts, in deck order,
 * between StateHead and StateTail. The SaveFiles tests fix the token in Save's side-file names
 * through ScriptedSaveHooks. They then make writes fail, refuse renames or removals, put folders
 * in the way, or hold another journal or lock. Each checks that a failed Save names the failing
 * file and leaves the old pair of files, and that repairInterruptedSave or a later Save finishes
 * any undo.
 */
#include "card_list.h"
#include "deck_error.h"
#include "rules.h"
#include "save.h"
#include "save_journal.h"
#include "scripted_save_hooks.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

using namespace deck;
using test::le32;
using test::stateBlock;
using test::StateHead;
using test::StateTail;

namespace {

// Trigger of the Default deck, deck 1; palette decks add a palno condition and the AI deck an
// AILevel one.
const std::string DefaultTrigger = "Trigger1=(time=0)";

CardList cardsOf(std::vector<std::string> rows)
{
    // Pads to rows 1 to 50, with empty strings as rows without a card, then puts the title at
    // entry 0 so that entry k is row k.
    rows.resize(50);
    rows.insert(rows.begin(), "Title");
    return CardList(rows);
}

// The 50 blocks of one deck; counts and names of the rows given, the rest 0
// and without a card.
std::string deckBlocks(const std::string& trigger, const std::vector<std::string>& counts,
                       const std::vector<std::string>& names)
{
    std::string text;
    for (int k = 1; k <= 50; ++k) {
        std::size_t i = static_cast<std::size_t>(k - 1);
        // Rows past the given lists get count "0" and an empty name, so a group is always 50
        // blocks.
        text += stateBlock(trigger, k, i < counts.size() ? counts[i] : "0", i < names.size() ? names[i] : "");
    }
    return text;
}

std::size_t lineCount(const std::string& text)
{
    // Counts lines by their '\r': the head and tail make 8, and each written deck makes 250, which
    // is 5 per block.
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
}

// Alpha, *Beta and 48 rows without a card; only palette 1 holds cards.
struct WorkedExample {
    // Row 2 is barred by its leading '*'; rows 3 to 50 have no card.
    CardList cards = cardsOf({"Alpha", "*Beta"});
    DeckTable table;
    WorkedExample()
    {
        // Deck 2 is palette 1: three Alpha and two *Beta.
        table.setCount(1, 2, 3);
        table.setCount(2, 2, 2);
    }
};

// Validation clears palette 1, which has one usable kind, and resets the empty Default to one
// Alpha. Only the Default group is written, with count 1 for Alpha and the names of both cards.
const std::string WorkedExampleState =
    StateHead + deckBlocks(DefaultTrigger, {"1"}, {"Alpha", "*Beta"}) + StateTail;

TEST(Save, WorkedExampleValidatesAndWritesTheDefaultDeck)
{
    WorkedExample example;
    validateDecks(example.cards, example.table);
    DeckTable expected;
    expected.setCount(1, 1, 1);
    EXPECT_EQ(example.table, expected);

    const std::string text = buildStateText(example.cards, example.table);
    EXPECT_EQ(text, WorkedExampleState);
    // 3202 bytes in 258 lines: the head and tail plus the 250 lines of one deck.
    EXPECT_EQ(text.size(), 3202u);
    EXPECT_EQ(lineCount(text), 258u);
    EXPECT_EQ(text.substr(text.size() - 12), "\nValue=7901\r");
}

TEST(Save, NoUsableCardGivesHeadAndTailOnly)
{
    std::vector<std::string> rows(50, "");
    for (int k = 0; k < 50; k += 3)
        rows[static_cast<std::size_t>(k)] = "*Barred";
    const CardList cards = cardsOf(rows);
    DeckTable table;
    for (int k = 1; k <= 50; ++k)
        for (int d = 1; d <= 14; ++d)
            table.setCount(k, d, 2);
    // Every count sits on an unusable row, so all 14 decks drop to 0 and none gets a group.
    validateDecks(cards, table);
    EXPECT_EQ(table, DeckTable());
    const std::string text = buildStateText(cards, table);
    EXPECT_EQ(text, std::string(StateHead) + StateTail);
    // 101 bytes in 8 lines: the fixed head and tail around no deck group.
    EXPECT_EQ(text.size(), 101u);
    EXPECT_EQ(lineCount(text), 8u);
}

TEST(Save, ValidationKeepsDecksOfFiveKindsAsTheyAre)
{
    const CardList cards = cardsOf({"A", "B", "C", "D", "E", "F"});
    DeckTable table;
    // Default: breaks the half rule and holds a negative count; five kinds.
    const std::int32_t defaultDeck[] = {9, 1, 1, 1, 1, -2};
    for (int k = 1; k <= 6; ++k) {
        // Five positive counts make five kinds, and 9 + 1 + 1 + 1 + 1 - 2 gives a total of 11, so
        // Default is kept with its -2.
        table.setCount(k, 1, defaultDeck[k - 1]);
        table.setCount(k, 3, k <= 5 ? 1 : 0);  // palette 2: five of one copy
        table.setCount(k, 14, k <= 4 ? 2 : 0); // AI: eight cards of four kinds
        table.setCount(k, 5, k <= 4 ? 1 : 0);  // palette 4: four cards
    }
    table.setCount(9, 3, 4); // a row without a card
    // Only the cleared decks 14 and 5 and card-less row 9 change; Default and palette 2 stay as
    // set.
    DeckTable expected = table;
    for (int k = 1; k <= 6; ++k) {
        expected.setCount(k, 14, 0);
        expected.setCount(k, 5, 0);
    }
    expected.setCount(9, 3, 0);
    validateDecks(cards, table);
    EXPECT_EQ(table, expected);

    const std::vector<std::string> names{"A", "B", "C", "D", "E", "F"};
    // Decks 14 and 5, now empty, get no group; palette 2 is deck 3, hence palno=2.
    EXPECT_EQ(buildStateText(cards, table),
              StateHead + deckBlocks(DefaultTrigger, {"9", "1", "1", "1", "1", "-2"}, names) +
                  deckBlocks("Trigger1=(time=0) && (root,palno=2)", {"1", "1", "1", "1", "1"}, names) +
                  StateTail);
}

TEST(Save, EveryDeckInItsOrderWithItsTrigger)
{
    const CardList cards = cardsOf({"A", "B", "C", "D", "E"});
    DeckTable table;
    // Deck d holds d copies of each of five cards: five kinds and a total of 5d, so all 14 decks
    // are kept.
    for (int d = 1; d <= 14; ++d)
        for (int k = 1; k <= 5; ++k)
            table.setCount(k, d, d);
    validateDecks(cards, table);
    const std::vector<std::string> names{"A", "B", "C", "D", "E"};
    std::string expected = StateHead;
    for (int d = 1; d <= 14; ++d) {
        const std::string n = std::to_string(d);
        // Deck 1 is Default, deck 14 is the AI deck, and each deck d in between is palette d-1.
        std::string trigger = d == 1    ? DefaultTrigger
                              : d == 14 ? "Trigger1=(time=0) && (root,AILevel>0)"
                                        : "Trigger1=(time=0) && (root,palno=" + std::to_string(d - 1) + ")";
        expected += deckBlocks(trigger, {n, n, n, n, n}, names);
    }
    expected += StateTail;
    const std::string text = buildStateText(cards, table);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(lineCount(text), 8u + 250u * 14u);
}

TEST(Save, LineBreaksInANameBecomeSpacesInTheStateFileOnly)
{
    CardList cards;
    // The ASSERT below shows that the line break stays inside entry 1.
    splitCardList("T |Fire\r\nBall| |a\nb| C D E F", cards, CodePage());
    // Entries after the title are padded to 50 rows and the title is put back, so validation can
    // read every row without running off the list.
    std::vector<std::string> rows(cards.entries().begin() + 1, cards.entries().end());
    rows.resize(50);
    rows.insert(rows.begin(), "T");
    cards = CardList(rows);
    ASSERT_EQ(cards.entry(1), "Fire\r\nBall");
    DeckTable table;
    // With an empty table, validation resets Default to one copy of each of the six cards.
    validateDecks(cards, table);
    // Each '\r' and each '\n' becomes a space, so "Fire\r\nBall" is written with two spaces.
    EXPECT_EQ(buildStateText(cards, table), StateHead +
                                                deckBlocks(DefaultTrigger, {"1", "1", "1", "1", "1", "1"},
                                                           {"Fire  Ball", "a b", "C", "D", "E", "F"}) +
                                                StateTail);
    // The card list keeps the name as it was; only the written text changes.
    EXPECT_EQ(cards.entry(1), "Fire\r\nBall");
}

TEST(Save, ShortCardListFailsAfterTheRowsBeforeIt)
{
    // Title and rows 1 to 3: validation stops at row 4 of the Default deck.
    const CardList cards(std::vector<std::string>{"T", "A", "*B", ""});
    DeckTable table;
    // Rows 2 (barred) and 3 (no card) are zeroed before the failure at row 4, while row 5 keeps
    // its 5: validation changes the table row by row and does not undo anything on error.
    table.setCount(2, 1, 5);
    table.setCount(3, 1, 5);
    table.setCount(5, 1, 5);
    try {
        validateDecks(cards, table);
        FAIL() << "no error";
    } catch (const DeckError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (4)");
    }
    EXPECT_EQ(table.count(2, 1), 0);
    EXPECT_EQ(table.count(3, 1), 0);
    EXPECT_EQ(table.count(5, 1), 5);
}

// The token the Saves of these tests take, so that they know the names
// beside the files.
const std::string Token = "Tok3n1";
// Name of the journal of a Save made with Token.
const std::string Journal = "deckedit." + Token + ".save";

std::string beside(const std::string& file, const char* end)
{
    // For example, beside("deck.dat", ".old") gives "deck.dat.Tok3n1.old".
    return file + "." + Token + end;
}

class SaveFiles : public test::InTempFolder {
protected:
    void SetUp() override
    {
        test::InTempFolder::SetUp();
        // Fixes the token that Save puts in its side-file names, so tests can name the journal and
        // the .new and .old files.
        hooks.fixToken(Token);
    }

    void writeOldFiles()
    {
        test::writeFile("deck.dat", OldDeck);
        test::writeFile("cfg.txt", OldState);
    }
    void expectOldFilesAndNoTemporaries()
    {
        EXPECT_EQ(test::readFile("deck.dat"), OldDeck);
        EXPECT_EQ(test::readFile("cfg.txt"), OldState);
        // Only the two old files, so no .new, .old or journal file was left.
        EXPECT_EQ(test::folderEntries(), (std::vector<std::string>{"cfg.txt", "deck.dat"}));
    }
    std::string saveError(const CardList& cards, const DeckTable& table)
    {
        try {
            saveDecks(cards, table);
        } catch (const DeckError& e) {
            // Returns the message so that tests can compare it whole or by its start.
            return e.what();
        }
        return "no error";
    }

    // 2800 bytes fits a deck file of 50 rows by 14 decks of 4-byte counts; the 0x05 fill sets it
    // apart from any file Save writes.
    const std::string OldDeck = std::string(2800, '\x05');
    const std::string OldState = "old state\r";
    // In force for the test alone.
    test::ScriptedSaveHooks hooks;
};

std::string workedExampleDeckFile()
{
    // Row 1 of the Default deck holds 1 as a little-endian 32-bit count at offset 0; every other
    // count is 0.
    return le32(1) + std::string(2796, '\0');
}

TEST_F(SaveFiles, FromTheFilesToTheFilesAsStartUpReadsThem)
{
    test::writeFile("names.txt", test::cardFile("Title", {"Alpha", "*Beta"}));
    std::string deckFile(2800, '\0');
    // The count of row k in deck d sits at ((k-1)*14 + d-1)*4: row 1 of deck 2 gives offset 4, row
    // 2 of deck 2 gives 60.
    deckFile.replace(4, 4, le32(3));  // Alpha in palette 1
    deckFile.replace(60, 4, le32(2)); // *Beta in palette 1
    test::writeFile("deck.dat", deckFile);
    test::writeFile("cfg.txt", "an old state file that is longer than nothing");

    CardList cards;
    readCardList(CardFileName, cards);
    ASSERT_EQ(cards.size(), 51);
    DeckTable table;
    loadDeckTable(DeckFileName, table);
    // No validateDecks call is made first, yet the files come out as the validated worked example.
    saveDecks(cards, table);

    EXPECT_EQ(test::readFile("deck.dat"), workedExampleDeckFile());
    EXPECT_EQ(test::readFile("cfg.txt"), WorkedExampleState);
    // No side file is left beside the three files.
    EXPECT_EQ(test::folderEntries(), (std::vector<std::string>{"cfg.txt", "deck.dat", "names.txt"}));
}

TEST_F(SaveFiles, RulesAppliedToALoadedTableAreSaved)
{
    test::writeFile("names.txt", test::cardFile("T", {"A", "B", "C", "D", "E", "F"}));
    std::string deckFile(2800, '\0');
    for (int k = 1; k <= 5; ++k)
        deckFile.replace(static_cast<std::size_t>((k - 1) * 14 + 13) * 4, 4,
                         le32(1)); // AI deck: one each of A to E
    test::writeFile("deck.dat", deckFile);

    CardList cards;
    readCardList(CardFileName, cards);
    ASSERT_EQ(cards.size(), 51);
    DeckTable table;
    loadDeckTable(DeckFileName, table);
    addCopy(table, 1, AiDeck);    // 2 of A: 2 is below half of 6
    addCopy(table, 6, AiDeck);    // first copy of F
    removeCopy(table, 2, AiDeck); // B gone; total 6, nothing above 3
    // The emptied Default comes back as one copy of each usable card when Save validates the
    // table.
    emptyDeck(cards, table, 1);
    saveDecks(cards, table);

    std::string expectedDeck(2800, '\0');
    // The AI deck ends with 5 kinds and a total of 6, so it is kept as edited.
    const std::int32_t ai[] = {2, 0, 1, 1, 1, 1};
    for (int k = 1; k <= 6; ++k) {
        expectedDeck.replace(static_cast<std::size_t>((k - 1) * 14) * 4, 4, le32(1)); // Default reset
        expectedDeck.replace(static_cast<std::size_t>((k - 1) * 14 + 13) * 4, 4,
                             le32(static_cast<std::uint32_t>(ai[k - 1])));
    }
    EXPECT_EQ(test::readFile("deck.dat"), expectedDeck);
    const std::vector<std::string> names{"A", "B", "C", "D", "E", "F"};
    EXPECT_EQ(test::readFile("cfg.txt"),
              StateHead + deckBlocks(DefaultTrigger, {"1", "1", "1", "1", "1", "1"}, names) +
                  deckBlocks("Trigger1=(time=0) && (root,AILevel>0)", {"2", "0", "1", "1", "1", "1"}, names) +
                  StateTail);
}

TEST_F(SaveFiles, WithoutADeckFileSaveWritesFreshFiles)
{
    const CardList cards = cardsOf({"Alpha", "*Beta"});
    DeckTable table;
    saveDecks(cards, table);
    EXPECT_EQ(test::readFile("deck.dat"), workedExampleDeckFile());
    EXPECT_EQ(test::readFile("cfg.txt"), WorkedExampleState);
}

TEST_F(SaveFiles, AFailedWriteIsReportedAndLeavesTheOldFiles)
{
    writeOldFiles();
    // Fail inside deck.dat, at its very end, and inside cfg.txt.
    struct Case {
        // Write budget counted over both files: deck.dat first with 2800 bytes, then cfg.txt with
        // 3202.
        std::size_t bytes;
        const char* file;
    } cases[] = {
        {0, "deck.dat"}, {100, "deck.dat"}, {2799, "deck.dat"}, {2800, "cfg.txt"}, {2800 + 3201, "cfg.txt"}};
    WorkedExample example;
    const DeckTable before = example.table;
    for (const Case& c : cases) {
        hooks.failWritesAfter(c.bytes);
        // The message names the file's final path, not its .new name.
        EXPECT_EQ(saveError(example.cards, example.table),
                  "Cannot write file \"" + test::pathInFolder(c.file) + "\". " + test::NoSpaceText)
            << c.bytes;
        expectOldFilesAndNoTemporaries();
        EXPECT_EQ(example.table, before) << c.bytes;
    }
    // A budget of exactly both files' sizes lets the Save through.
    hooks.failWritesAfter(2800 + 3202);
    saveDecks(example.cards, example.table);
    EXPECT_EQ(test::readFile("deck.dat"), workedExampleDeckFile());
    EXPECT_EQ(test::readFile("cfg.txt"), WorkedExampleState);
}

TEST_F(SaveFiles, AFolderInTheWayBesideAFileIsNamedAndLeavesBothOldFiles)
{
    // A folder where the new state file is to be written (deck.dat is then
    // written but not yet in place), where the old deck file is to get its
    // second name, or where the journal is to be.
    for (const std::string& inTheWay : {beside("cfg.txt", ".new"), beside("deck.dat", ".old"), Journal}) {
        writeOldFiles();
        test::makeFolder(inTheWay);
        WorkedExample example;
        const DeckTable before = example.table;
        // rfind(..., 0) == 0 checks that the message starts with this text; whatever follows is
        // not compared.
        EXPECT_EQ(saveError(example.cards, example.table)
                      .rfind("Cannot create file \"" + test::pathInFolder(inTheWay) + "\". ", 0),
                  0u)
            << inTheWay;
        EXPECT_EQ(test::readFile("deck.dat"), OldDeck);
        EXPECT_EQ(test::readFile("cfg.txt"), OldState);
        std::vector<std::string> left{"cfg.txt", "deck.dat", inTheWay};
        std::sort(left.begin(), left.end());
        EXPECT_EQ(test::folderEntries(), left);
        EXPECT_EQ(example.table, before);
        // The empty folder is removed so that the next path starts with only the old pair in the
        // folder.
        std::filesystem::remove(inTheWay);
    }
}

TEST_F(SaveFiles, AShortCardListWritesNothingAndLeavesTheTable)
{
    writeOldFiles();
    // Validation would zero row 1 of the Default deck before it fails at row 2.
    const CardList cards(std::vector<std::string>{"T", ""});
    DeckTable table;
    table.setCount(1, DefaultDeck, 7);
    const DeckTable before = table;
    // Save fails before writing anything and leaves the passed table as it was, though
    // validateDecks alone would have zeroed row 1 by then.
    EXPECT_EQ(saveError(cards, table), "List index out of bounds (2)");
    expectOldFilesAndNoTemporaries();
    EXPECT_EQ(table, before);
}

// Each second name, rename or removal that Save makes, refused in turn: the
// old deck file's and the old state file's second names, the new deck file
// going over the old one, the new state file going over the old one.
struct RefusedStep {
    const char* what;
    test::ScriptedSaveHooks::RenameRefusal refuses;
    const char* failingFile;
};

// Lets gtest print the parameter by its description.
void PrintTo(const RefusedStep& step, std::ostream* out)
{
    *out << step.what;
}

// True only for the one rename from wantedFrom to wantedTo.
bool renames(const std::string& from, const std::string& to, const std::string& wantedFrom,
             const std::string& wantedTo)
{
    return from == wantedFrom && to == wantedTo;
}

class RefusedRename : public SaveFiles, public ::testing::WithParamInterface<RefusedStep> {};

TEST_P(RefusedRename, LeavesBothOldFilesAndTheTable)
{
    writeOldFiles();
    WorkedExample example;
    const DeckTable before = example.table;
    // The hook is asked about each rename as (from, to); true refuses it with an access-denied
    // error.
    hooks.refuseRenames(GetParam().refuses);
    EXPECT_EQ(saveError(example.cards, example.table), "Cannot create file \"" +
                                                           test::pathInFolder(GetParam().failingFile) +
                                                           "\". " + test::AccessDeniedText);
    // Whichever step is refused, the undo puts both old files back and removes every side file.
    expectOldFilesAndNoTemporaries();
    EXPECT_EQ(example.table, before);

    // nullptr clears the refusal; the same table then saves normally, so the failed run left
    // nothing in the way.
    hooks.refuseRenames(nullptr);
    saveDecks(example.cards, example.table);
    EXPECT_EQ(test::readFile("deck.dat"), workedExampleDeckFile());
    EXPECT_EQ(test::readFile("cfg.txt"), WorkedExampleState);
    EXPECT_EQ(test::folderEntries(), (std::vector<std::string>{"cfg.txt", "deck.dat"}));
}

INSTANTIATE_TEST_SUITE_P(
    SaveFiles, RefusedRename,
    ::testing::Values(RefusedStep{"old deck file kept",
                                  [](const std::string& from, const std::string& to) {
                                      return renames(from, to, "deck.dat", beside("deck.dat", ".old"));
                                  },
                                  "deck.dat"},
                      RefusedStep{"old state file kept",
                                  [](const std::string& from, const std::string& to) {
                                      return renames(from, to, "cfg.txt", beside("cfg.txt", ".old"));
                                  },
                                  "cfg.txt"},
                      RefusedStep{"new deck file in place",
                                  [](const std::string& from, const std::string& to) {
                                      return renames(from, to, beside("deck.dat", ".new"), "deck.dat");
                                  },
                                  "deck.dat"},
                      RefusedStep{"new state file in place",
                                  [](const std::string& from, const std::string& to) {
                                      return renames(from, to, beside("cfg.txt", ".new"), "cfg.txt");
                                  },
                                  "cfg.txt"}));

TEST_F(SaveFiles, AFailedStateFileRemovesADeckFileThatWasNotThere)
{
    // There is no deck.dat before this Save.
    test::writeFile("cfg.txt", OldState);
    WorkedExample example;
    hooks.refuseRenames([](const std::string& from, const std::string& to) {
        return renames(from, to, beside("cfg.txt", ".new"), "cfg.txt");
    });
    EXPECT_EQ(saveError(example.cards, example.table),
              "Cannot create file \"" + test::pathInFolder("cfg.txt") + "\". " + test::AccessDeniedText);
    EXPECT_EQ(test::readFile("cfg.txt"), OldState);
    // The undo deletes the new deck.dat it had put in place, as there was no old one to restore.
    EXPECT_EQ(test::folderEntries(), std::vector<std::string>{"cfg.txt"});
}

TEST_F(SaveFiles, AnOldDeckFileThatCannotBePutBackIsNamedAndTheNextStartPutsItBack)
{
    const std::string kept = beside("deck.dat", ".old");
    struct Case {
        bool hadOldDeck;
        std::string undoFailure;
        // What the failed Save leaves: the new deck file, the old state file,
        // the journal, and the old deck file where the message says.
        std::vector<std::string> left;
    } cases[] = {
        {true,
         "\nCannot restore file \"" + test::pathInFolder("deck.dat") + "\" from \"" +
             test::pathInFolder(kept) + "\". " + test::AccessDeniedText,
         {"cfg.txt", "deck.dat", kept, Journal}},
        {false,
         "\nCannot delete file \"" + test::pathInFolder("deck.dat") + "\". " + test::AccessDeniedText,
         {"cfg.txt", "deck.dat", Journal}},
    };
    for (const Case& c : cases) {
        if (c.hadOldDeck)
            test::writeFile("deck.dat", OldDeck);
        test::writeFile("cfg.txt", OldState);
        hooks.refuseRenames([&](const std::string& from, const std::string& to) {
            // Also refuses putting the kept old deck back and any removal of deck.dat, which the
            // hook sees with an empty target, so the undo itself fails.
            return renames(from, to, beside("cfg.txt", ".new"), "cfg.txt") || from == kept ||
                   (from == "deck.dat" && to.empty());
        });
        WorkedExample example;
        // The undo's failure is added on a new line after the first error.
        EXPECT_EQ(saveError(example.cards, example.table), "Cannot create file \"" +
                                                               test::pathInFolder("cfg.txt") + "\". " +
                                                               test::AccessDeniedText + c.undoFailure);
        EXPECT_EQ(test::readFile("deck.dat"), workedExampleDeckFile());
        EXPECT_EQ(test::readFile("cfg.txt"), OldState);
        if (c.hadOldDeck) {
            EXPECT_EQ(test::readFile(kept), OldDeck);
        }
        // The journal stays, so the next start knows that an undo is unfinished.
        EXPECT_EQ(test::folderEntries(), c.left);
        hooks.refuseRenames(nullptr);

        // The next start finishes the undo.
        EXPECT_EQ(repairInterruptedSave(), RepairOutcome::Undone);
        EXPECT_EQ(test::readFile("cfg.txt"), OldState);
        if (c.hadOldDeck) {
            EXPECT_EQ(test::readFile("deck.dat"), OldDeck);
            EXPECT_EQ(test::folderEntries(), (std::vector<std::string>{"cfg.txt", "deck.dat"}));
        } else {
            EXPECT_EQ(test::folderEntries(), std::vector<std::string>{"cfg.txt"});
        }
        // Removes the restored old deck before the case without one; std::filesystem::remove
        // returns false for a missing file instead of throwing.
        std::filesystem::remove("deck.dat");
    }
}

TEST_F(SaveFiles, ALaterSaveOfTheSameWindowFinishesTheUndoFirst)
{
    writeOldFiles();
    const std::string kept = beside("deck.dat", ".old");
    hooks.refuseRenames([&](const std::string& from, const std::string& to) {
        return renames(from, to, beside("cfg.txt", ".new"), "cfg.txt") || from == kept;
    });
    WorkedExample example;
    // Only the failure matters here; it leaves the journal and the kept old deck behind.
    EXPECT_NE(saveError(example.cards, example.table), "no error");
    hooks.refuseRenames(nullptr);
    // The later Save runs without the fixed token, yet it still clears the failed Save's leftovers
    // along with its own.
    hooks.fixToken(std::nullopt);
    saveDecks(example.cards, example.table);
    EXPECT_EQ(test::readFile("deck.dat"), workedExampleDeckFile());
    EXPECT_EQ(test::readFile("cfg.txt"), WorkedExampleState);
    EXPECT_EQ(test::folderEntries(), (std::vector<std::string>{"cfg.txt", "deck.dat"}));
    // Nothing is left for the next start to undo over the new pair.
    EXPECT_EQ(repairInterruptedSave(), RepairOutcome::Nothing);
    EXPECT_EQ(test::readFile("deck.dat"), workedExampleDeckFile());
}

TEST_F(SaveFiles, AnotherEditorsRunningSaveIsLeftAloneAndItsLeftoversGoLater)
{
    writeOldFiles();
    WorkedExample example;
    // The journal built next takes the token Other1, as the folder listing below shows.
    hooks.fixToken("Other1");
    {
        // Held as the other editor's running Save holds its journal.
        platform::SaveJournal other;
        test::writeFile("deck.dat.Other1.new", "half written");
        hooks.fixToken(std::nullopt);
        // A journal still held by its owner is not undone, so its .new file survives.
        EXPECT_EQ(repairInterruptedSave(), RepairOutcome::Nothing);
        saveDecks(example.cards, example.table);
        EXPECT_EQ(test::readFile("deck.dat"), workedExampleDeckFile());
        EXPECT_EQ(test::readFile("cfg.txt"), WorkedExampleState);
        EXPECT_EQ(test::readFile("deck.dat.Other1.new"), "half written");
        EXPECT_EQ(
            test::folderEntries(),
            (std::vector<std::string>{"cfg.txt", "deck.dat", "deck.dat.Other1.new", "deckedit.Other1.save"}));
        // It ends as a killed process does: its journal stays, held by none.
        other.keep();
    }
    // That Save ended without its own cleanup: its file is a leftover now.
    EXPECT_EQ(repairInterruptedSave(), RepairOutcome::Undone);
    // The repair removed the other Save's .new file and journal but left this Save's deck.dat.
    EXPECT_EQ(test::readFile("deck.dat"), workedExampleDeckFile());
    EXPECT_EQ(test::folderEntries(), (std::vector<std::string>{"cfg.txt", "deck.dat"}));
}

TEST_F(SaveFiles, ASaveWhileAnotherHoldsTheFolderSaysSoAndChangesNothing)
{
    writeOldFiles();
    // Bounds how long Save waits for the folder lock before giving up.
    hooks.waitForFolder(100);
    WorkedExample example;
    {
        // Held as another editor's Save holds it.
        platform::SaveLock other;
        // Save stops with this message and writes no file.
        EXPECT_EQ(saveError(example.cards, example.table),
                  "Another deckedit is saving in this folder. Try again.");
    }
    expectOldFilesAndNoTemporaries();
    saveDecks(example.cards, example.table);
    EXPECT_EQ(test::readFile("deck.dat"), workedExampleDeckFile());
    EXPECT_EQ(test::folderEntries(), (std::vector<std::string>{"cfg.txt", "deck.dat"}));
}

TEST_F(SaveFiles, TheUsersOwnFilesNamedLikeASavesAreNeverTouched)
{
    // Only a journal of this program's Save, and the files it names, are a
    // Save's: a backup of the user's own under a six-letter name, files
    // ending in ".new", and a file named like a journal that holds no
    // journal all stay as they are, at start-up and at Save.
    writeOldFiles();
    // Some of these have the shape of Save's side files, such as deck.dat.notes1.old with a
    // six-character token, but no journal of this program names them.
    const std::vector<std::pair<std::string, std::string>> own = {
        {"cfg.txt.before-save", "older state\r"},
        {"cfg.txt.new", "state in the works\r"},
        {"cfg.txt.notes1.new", "notes"},
        {"deck.dat.backup.old", std::string(2800, '\x07')},
        {"deck.dat.before-save", std::string(2800, '\x08')},
        {"deck.dat.before.new", std::string(2800, '\x09')},
        {"deck.dat.new", std::string(2800, '\x0a')},
        {"deck.dat.notes1.old", "kept by hand"},
        {"deckedit.notes1.save", "my notes about this deck"},
    };
    for (const auto& [name, bytes] : own)
        test::writeFile(name, bytes);
    std::vector<std::string> all = {"cfg.txt", "deck.dat"};
    for (const auto& file : own)
        all.push_back(file.first);
    std::sort(all.begin(), all.end());
    // Checks both the folder listing and every byte of each of the user's files.
    const auto expectOwnFilesAsTheyWere = [&] {
        EXPECT_EQ(test::folderEntries(), all);
        for (const auto& [name, bytes] : own)
            EXPECT_EQ(test::readFile(name), bytes) << name;
    };

    EXPECT_EQ(repairInterruptedSave(), RepairOutcome::Nothing);
    EXPECT_EQ(test::readFile("deck.dat"), OldDeck);
    EXPECT_EQ(test::readFile("cfg.txt"), OldState);
    expectOwnFilesAsTheyWere();

    hooks.fixToken(std::nullopt);
    WorkedExample example;
    saveDecks(example.cards, example.table);
    EXPECT_EQ(test::readFile("deck.dat"), workedExampleDeckFile());
    EXPECT_EQ(test::readFile("cfg.txt"), WorkedExampleState);
    expectOwnFilesAsTheyWere();
}

#ifndef _WIN32
TEST_F(SaveFiles, AFolderInTheStateFilesPlaceLeavesTheOldDeckFile)
{
    test::writeFile("deck.dat", OldDeck);
    test::makeFolder("cfg.txt");
    WorkedExample example;
    // The expected text is the POSIX message for a directory, hence the guard around the test.
    EXPECT_EQ(saveError(example.cards, example.table),
              "Cannot create file \"" + test::pathInFolder("cfg.txt") + "\". Is a directory");
    EXPECT_EQ(test::readFile("deck.dat"), OldDeck);
    // The folder stays, the old deck file is back, and no side file is left.
    EXPECT_EQ(test::folderEntries(), (std::vector<std::string>{"cfg.txt", "deck.dat"}));
}
#endif

} // namespace
