// The sentences the window makes of what the core reports: the status bar's
// texts of what Save and "+" will do, and the names of the undo steps.

#include "language.h"
#include "save.h"
#include "sentences.h"

#include <QtTest>

#include <tuple>
#include <vector>

using namespace deck;
using namespace editor;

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

CardList cards(std::vector<std::string> names)
{
    names.insert(names.begin(), "Title");
    names.resize(51);
    return CardList(names);
}

using Counts = std::vector<std::tuple<int, int, std::int32_t>>; // row, deck, count

struct SavedCase {
    const char* what;
    Counts counts;
    const char* said;
};

// Five kinds in a deck: kept.
Counts five(int deck)
{
    return {{1, deck, 1}, {2, deck, 1}, {3, deck, 1}, {4, deck, 1}, {5, deck, 1}};
}

Counts operator+(Counts a, const Counts& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<SavedCase>& savedCases()
{
    static const std::vector<SavedCase> cases = {
        SavedCase{"every deck kept", five(1), "Saved."},
        SavedCase{"a deck cleared and Default reset", five(2) + Counts{{1, 4, 3}, {1, 1, 2}},
                  "Saved. PAL 3 was cleared; Default was reset"},
        SavedCase{"an empty Default is reset to one of each card", five(2) + Counts{{1, 14, 2}},
                  "Saved. AI was cleared; Default was reset"},
        SavedCase{"two decks cleared", five(1) + Counts{{1, 2, 1}, {2, 14, 9}},
                  "Saved. PAL 1, AI were cleared"},
        SavedCase{"a barred card in a kept deck", five(1) + five(3) + Counts{{6, 3, 2}},
                  "Saved. Barred cards were set to 0"},
        // A row without a card is not in the grid: its count going to 0
        // is not told.
        SavedCase{"a row without a card", five(1) + Counts{{7, 1, 4}}, "Saved."},
    };
    return cases;
}

} // namespace

class SentencesTest : public QObject {
    Q_OBJECT

private slots:
    void deckNames()
    {
        QCOMPARE(deckName(1), QStringLiteral("Default"));
        QCOMPARE(deckName(2), QStringLiteral("PAL 1"));
        QCOMPARE(deckName(13), QStringLiteral("PAL 12"));
        QCOMPARE(deckName(14), QStringLiteral("AI"));
    }

    void reasonAndDeckStatus()
    {
        struct Case {
            int deck;
            DeckPreview preview;
            const char* reason;
            const char* status;
        };
        const Case cases[] = {
            {4, preview(14, 4, SaveFate::Clear), "4 different cards: a deck needs at least 5",
             "PAL 3: 14 cards, 4 different. Save will clear it: a deck needs at least 5 different cards. "
             "Palette 3 "
             "plays Default."},
            {14, preview(1, 1, SaveFate::Clear), "1 different card: a deck needs at least 5",
             "AI: 1 card, 1 different. Save will clear it: a deck needs at least 5 different cards. The "
             "computer "
             "plays each palette's deck."},
            {2, preview(2, 5, SaveFate::Clear), "2 cards in all: a deck needs at least 5",
             "PAL 1: 2 cards, 5 different. Save will clear it: a deck needs at least 5 cards. Palette 1 "
             "plays "
             "Default."},
            {13, preview(-7, 6, SaveFate::Clear), "-7 cards in all: a deck needs at least 5",
             "PAL 12: -7 cards, 6 different. Save will clear it: a deck needs at least 5 cards. Palette 12 "
             "plays "
             "Default."},
            {1, preview(0, 0, SaveFate::Reset, false), "0 different cards: a deck needs at least 5",
             "Default: 0 cards, 0 different. Save will reset it to one copy of each card that is not barred: "
             "a "
             "deck needs at least 5 different cards. Every palette without a deck of its own plays it."},
            {5, preview(24, 5, SaveFate::Keep), "",
             "PAL 4: 24 cards, 5 different. Save keeps it. Palette 4 plays it."},
            {4, preview(0, 0, SaveFate::Clear, false), "0 different cards: a deck needs at least 5",
             "PAL 3: 0 cards, 0 different. Save leaves it empty. Palette 3 plays Default."},
        };
        for (const Case& c : cases) {
            QCOMPARE(saveReasonText(c.preview), QString::fromLatin1(c.reason));
            QCOMPARE(deckStatusText(c.deck, c.preview), QString::fromLatin1(c.status));
        }
    }

    void summaryNamesOnlyDecksThatLoseCounts()
    {
        SavePreview all;
        all.fill(preview(10, 5, SaveFate::Keep));
        QCOMPARE(saveSummaryText(all), QStringLiteral("Save keeps every deck that holds cards"));

        SavePreview some = all;
        some[4] = preview(14, 4, SaveFate::Clear);
        some[7] = preview(0, 0, SaveFate::Clear, false); // already empty: nothing lost
        some[14] = preview(3, 3, SaveFate::Clear);
        QCOMPARE(saveSummaryText(some), QStringLiteral("Save will clear PAL 3, AI"));

        some[1] = preview(2, 2, SaveFate::Reset);
        QCOMPARE(saveSummaryText(some), QStringLiteral("Save will clear PAL 3, AI; Default will be reset"));

        SavePreview resetOnly = all;
        resetOnly[1] = preview(2, 2, SaveFate::Reset);
        QCOMPARE(saveSummaryText(resetOnly), QStringLiteral("Save will reset Default"));
        resetOnly[1].holdsCounts = false;
        QCOMPARE(saveSummaryText(resetOnly), QStringLiteral("Save keeps every deck that holds cards"));
    }

    // Default, then the palette's deck, then the AI deck when the computer
    // plays: a deck Save clears leaves the one before it in force.
    void whoPlaysEachDeckAfterSave()
    {
        struct Case {
            int deck;
            DeckPreview preview;
            const char* toolTip;
        };
        const Case cases[] = {
            {4, preview(24, 5, SaveFate::Keep), "PAL 3: Save keeps it; palette 3 plays it"},
            {4, preview(14, 4, SaveFate::Clear),
             "4 different cards: a deck needs at least 5\nPAL 3: Save clears it; palette 3 plays Default"},
            {13, preview(0, 0, SaveFate::Clear, false),
             "PAL 12: Save leaves it empty; palette 12 plays Default"},
            {14, preview(1, 1, SaveFate::Clear),
             "1 different card: a deck needs at least 5\nAI: Save clears it; the computer plays each "
             "palette's deck"},
            {14, preview(9, 6, SaveFate::Keep),
             "AI: Save keeps it; the computer plays it with every palette"},
            {1, preview(3, 3, SaveFate::Reset),
             "3 different cards: a deck needs at least 5\nDefault: Save resets it; every palette without a "
             "deck of "
             "its own plays it"},
        };
        for (const Case& c : cases)
            QCOMPARE(deckHeaderToolTip(c.deck, c.preview), QString::fromLatin1(c.toolTip));
    }

    void refusedAdd()
    {
        QCOMPARE(refusedAddText(QStringLiteral("Fire Ball"), 4, 7, 14),
                 QStringLiteral("Fire Ball is at half of PAL 3 (7 of 14)"));
        QCOMPARE(refusedAddText(QStringLiteral("Fire Ball"), 14, 9, 14),
                 QStringLiteral("Fire Ball is above half of AI (9 of 14)"));
        QCOMPARE(refusedAddText(QStringLiteral("Ice"), 1, 2147483647, -2),
                 QStringLiteral("Ice is above half of Default (2147483647 of -2)"));
    }

    void stoppedShort()
    {
        const deck::CardList cards({"Title", "Fire Ball", "Ice"});
        QCOMPARE(stoppedShortText(cards, {{1, 4, 3, 7}}),
                 QStringLiteral("Fire Ball stopped at 3: a card can hold at most half of PAL 3"));
        QCOMPARE(stoppedShortText(cards, {{1, 1, 1, 2}, {2, 14, 0, 5}}),
                 QStringLiteral("Fire Ball stopped at 1: a card can hold at most half of Default; "
                                "Ice stopped at 0: a card can hold at most half of AI"));
    }

    void whySaveCannotRunOrWhatItWrites()
    {
        // The title and 30 rows; the title and one row; the title alone;
        // nothing at all.
        QCOMPARE(
            shortCardListText(31),
            QStringLiteral("names.txt has 30 card rows; write || for each row without a card, up to row 50"));
        QCOMPARE(
            shortCardListText(2),
            QStringLiteral("names.txt has 1 card row; write || for each row without a card, up to row 50"));
        QCOMPARE(
            shortCardListText(1),
            QStringLiteral("names.txt has 0 card rows; write || for each row without a card, up to row 50"));
        QCOMPARE(
            shortCardListText(0),
            QStringLiteral("names.txt is empty; write the title, then a name or || for each of the 50 rows"));
        QCOMPARE(
            shortCardListError(31),
            QStringLiteral("names.txt has 30 card rows; write || for each row without a card, up to row 50. "
                           "Then press F5 to read the folder again: your changes are kept"));
        QCOMPARE(missingDeckFileText(),
                 QStringLiteral("No grid: deck.dat could not be read. Save will write both deck.dat and "
                                "cfg.txt, the Default deck with one copy of each card that is not barred"));
    }

    void whereStartUpStoppedBeforeTheCardFileWasRead()
    {
        QCOMPARE(startupStoppedText(StartupStep::Begun),
                 QStringLiteral("Start-up stopped: the folder could not be opened"));
        QCOMPARE(startupStoppedText(StartupStep::FolderEntered),
                 QStringLiteral("Start-up stopped: an interrupted Save could not be put right"));
        QCOMPARE(startupStoppedText(StartupStep::SaveRepaired),
                 QStringLiteral("Start-up stopped: names.txt could not be read"));
        // Not there at all: which folder lacks it.
        QCOMPARE(startupStoppedText(StartupStep::SaveRepaired, QStringLiteral("/home/ann")),
                 QStringLiteral("names.txt is missing from /home/ann"));
        // Once names.txt was read, the card list's own text says what it lacks.
        QCOMPARE(startupStoppedText(StartupStep::CardFileRead), QString());
        QCOMPARE(startupStoppedText(StartupStep::DeckFileRead), QString());
    }

    void readingAgainSaysWhatItKept()
    {
        QCOMPARE(readAgainText({}), QStringLiteral("Read the folder again"));
        QCOMPARE(readAgainText({4}), QStringLiteral("Read the folder again, keeping your changes to PAL 3"));
        QCOMPARE(readAgainText({1, 4, 14}),
                 QStringLiteral("Read the folder again, keeping your changes to Default, PAL 3 and AI"));
    }

    void noticesAndTheReadingAgainInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("twoNotices");
        QTest::addColumn<QString>("readAgain");
        QTest::newRow("en") << "en"
                            << "Saved. Read the folder again"
                            << "Read the folder again";
        // A translation joins its own sentences, and reports a reading again
        // in words other than the command's.
        QTest::newRow("ja") << "ja" << QStringLiteral("保存しました。フォルダーを読み直しました")
                            << QStringLiteral("フォルダーを読み直しました");
    }

    void noticesAndTheReadingAgainInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, twoNotices);
        QFETCH(QString, readAgain);
        // Translations are installed into an application.
        int argc = 1;
        char name[] = "sentences_tests";
        char* argv[] = {name, nullptr};
        QCoreApplication application(argc, argv);
        useLanguage(language);
        const auto english = qScopeGuard([] { useLanguage(QStringLiteral("en")); });
        QCOMPARE(readAgainText({}), readAgain);
        QVERIFY(readAgainText({}) != readAgainMenuText() || language == u"en");
        const QString saved = language == u"en" ? QStringLiteral("Saved") : QStringLiteral("保存しました");
        QCOMPARE(noticesText({saved, readAgainText({})}), twoNotices);
        QCOMPARE(noticesText({readAgain}), readAgain);
        QCOMPARE(noticesText({}), QString());
    }

    void namesTheStep()
    {
        QCOMPARE(addStepText(QStringLiteral("Fire Ball"), 4), QStringLiteral("+ Fire Ball in PAL 3"));
        QCOMPARE(removeStepText(QStringLiteral("Fire Ball"), 14), QStringLiteral("- Fire Ball in AI"));
        QCOMPARE(emptyStepText(4), QStringLiteral("Empty PAL 3"));
        QCOMPARE(emptyStepText(1), QStringLiteral("Empty Default"));
        QCOMPARE(undoneText(QStringLiteral("Empty PAL 3")), QStringLiteral("Undone: Empty PAL 3"));
        QCOMPARE(redoneText(QStringLiteral("+ Fire Ball in PAL 3")),
                 QStringLiteral("Redone: + Fire Ball in PAL 3"));
    }

    // Told from what validation wrote, as the grid then shows it.
    void questionNamesTheFile()
    {
        QCOMPARE(
            editor::changedFileQuestion("deck.dat"),
            QStringLiteral("deck.dat was changed by another program after deckedit read it. Save over it?"));
    }

    void saysWhatSaveChanged_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < int(savedCases().size()); ++index)
            QTest::newRow(savedCases()[index].what) << index;
    }

    void saysWhatSaveChanged()
    {
        QFETCH(int, index);
        const SavedCase& c = savedCases()[index];
        const CardList list = cards({"A", "B", "C", "D", "E", "*F", ""});
        DeckTable before;
        for (auto [row, deck, count] : c.counts)
            before.setCount(row, deck, count);
        DeckTable after = before;
        validateDecks(list, after);
        QCOMPARE(savedText(saveChanges(list, before, after)), QString::fromLatin1(c.said));
    }
};

QTEST_APPLESS_MAIN(SentencesTest)
#include "sentences_test.moc"
