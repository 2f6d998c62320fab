#include "save.h"

#include "deck_error.h"
#include "file_system.h"
#include "save_journal.h"

#include <charconv>
#include <string_view>

namespace deck {

DeckPreview previewDeck(const CardList& cards, const DeckTable& table, int deck)
{
    DeckPreview preview;
    std::uint32_t total = 0;
    for (int k = 1; k <= CardRowCount; ++k) {
        if (!cards.hasCard(k))
            continue;
        const std::int32_t count = table.count(k, deck);
        preview.holdsCounts = preview.holdsCounts || count != 0;
        if (cards.isBarred(k))
            continue;
        total += static_cast<std::uint32_t>(count);
        preview.kinds += count > 0 ? 1 : 0;
    }
    preview.total = static_cast<std::int32_t>(total);
    if (preview.total < MinimumDeckSize || preview.kinds < MinimumDeckSize)
        preview.fate = deck == DefaultDeck ? SaveFate::Reset : SaveFate::Clear;
    return preview;
}

SavePreview previewSave(const CardList& cards, const DeckTable& table)
{
    SavePreview previews;
    for (int deck = 1; deck <= DeckCount; ++deck)
        previews[deck] = previewDeck(cards, table, deck);
    return previews;
}

void validateDecks(const CardList& cards, DeckTable& table)
{
    for (int deck = 1; deck <= DeckCount; ++deck) {
        for (int k = 1; k <= 50; ++k)
            if (!cards.hasCard(k) || cards.isBarred(k))
                table.setCount(k, deck, 0);

        if (previewDeck(cards, table, deck).fate == SaveFate::Keep)
            continue;
        for (int k = 1; k <= 50; ++k) {
            bool usable = deck == DefaultDeck && cards.hasCard(k) && !cards.isBarred(k);
            table.setCount(k, deck, usable ? 1 : 0);
        }
    }
}

namespace {

// A line break inside a quoted name would end the comment and give the rest
// of the name to the engine as controller lines.
std::string nameForComment(const std::string& name)
{
    std::string out = name;
    for (char& c : out)
        if (c == '\r' || c == '\n')
            c = ' ';
    return out;
}

void appendNumber(std::string& text, std::int32_t value)
{
    char digits[12];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, end.ptr);
}

std::string triggerLine(int deck)
{
    std::string line = "Trigger1=(time=0)";
    if (deck == AiDeck) {
        line += " && (root,AILevel>0)";
    } else if (deck != DefaultDeck) {
        line += " && (root,palno=";
        appendNumber(line, deck - 1);
        line += ")";
    }
    return line + "\r\n";
}

constexpr std::string_view Head = "[Statedef 7900]\r\nPhysics=N\r\nAnim=9999\r\n\r\n";
constexpr std::string_view BlockStart = "[State 7900]\r\nType=VarSet\r\n";
constexpr std::string_view Tail = "[State 7900]\r\nType=ChangeState\r\nTrigger1=Time>0\r\nValue=7901\r";

} // namespace

std::string buildStateText(const CardList& cards, const DeckTable& table)
{
    std::string comments[51];
    std::size_t commentBytes = 0;
    for (int k = 1; k <= 50; ++k) {
        comments[k] = nameForComment(cards.entry(k));
        commentBytes += comments[k].size();
    }

    // The text is up to 14 x 50 blocks; sized once, it is built without
    // reallocating.
    bool written[DeckCount + 1] = {};
    std::size_t decks = 0;
    for (int deck = 1; deck <= DeckCount; ++deck) {
        written[deck] = deckTotal(table, deck) > 0;
        decks += written[deck] ? 1 : 0;
    }
    constexpr std::size_t longestTrigger = sizeof("Trigger1=(time=0) && (root,AILevel>0)\r\n");
    constexpr std::size_t longestValue = sizeof("var(50)=-2147483648 ; \r\n\r\n");
    std::string text;
    text.reserve(Head.size() + Tail.size() +
                 decks * (50 * (BlockStart.size() + longestTrigger + longestValue) + commentBytes));

    text += Head;
    for (int deck = 1; deck <= DeckCount; ++deck) {
        if (!written[deck])
            continue;
        const std::string trigger = triggerLine(deck);
        for (int k = 1; k <= 50; ++k) {
            text += BlockStart;
            text += trigger;
            text += "var(";
            appendNumber(text, k);
            text += ")=";
            appendNumber(text, table.count(k, deck));
            text += " ; ";
            text += comments[k];
            text += "\r\n\r\n";
        }
    }
    text += Tail;
    return text;
}

namespace {

// A Save that could not remove what it makes would leave it behind when it
// fails; where the folder would keep it, nothing is made.
void checkFoldersLetFilesGo()
{
    for (const char* target : {DeckFileName, StateFileName})
        for (const std::string& file : {std::string(target), platform::detail::replacedPath(target)}) {
            const std::string reason = platform::detail::whyFolderKeepsFiles(file);
            if (!reason.empty())
                throw DeckError(platform::detail::createError(target, reason));
        }
}

} // namespace

void saveDecks(const CardList& cards, const DeckTable& table)
{
    // The grid goes on showing the caller's table, so a failed Save must not
    // leave validation's changes in it.
    DeckTable validated = table;
    validateDecks(cards, validated);
    const std::string stateText = buildStateText(cards, validated);
    // A device, FIFO or folder in either file's place, or a folder that
    // would keep what Save makes, is refused before anything changes.
    platform::checkReplaceable(DeckFileName);
    platform::checkReplaceable(StateFileName);
    checkFoldersLetFilesGo();

    // Another editor's Save in this folder ends before this one starts. An
    // earlier Save of this window that could not be undone in full is then
    // put right, so its journal never acts on this Save's files; files that
    // an earlier Save could not remove do not stop this one.
    platform::SaveLock lock;
    repairInterruptedSave();

    // Both files are written in full beside the old ones, and the old ones
    // given second names, before the journal says the new pair is to stand
    // and either is renamed over its old one; so the character never plays
    // with a deck file and a state file from different Saves, and neither
    // file is ever absent.
    platform::SaveJournal journal;
    platform::ReplacementFile deckFile(DeckFileName, journal.token());
    deckFile.writeAll(encodeDeckFile(validated));
    platform::ReplacementFile stateFile(StateFileName, journal.token());
    stateFile.writeAll(stateText);
    deckFile.keepOld();
    stateFile.keepOld();
    journal.markCommitted({&deckFile, &stateFile});
    try {
        deckFile.commit();
        stateFile.commit();
    } catch (const DeckError& failure) {
        std::string message = failure.what();
        try {
            journal.markUndoing();
        } catch (const DeckError& markFailure) {
            // The journal still says the new pair is to stand, so all of it
            // stays for the next start to complete.
            journal.keep();
            deckFile.leaveToJournal();
            stateFile.leaveToJournal();
            throwAfterUndo(message, [&] { throw markFailure; });
        }
        throwAfterUndo(message, [&] {
            try {
                stateFile.revert();
                deckFile.revert();
            } catch (const DeckError&) {
                journal.keep();
                throw;
            }
        });
    }
    journal.finish({&deckFile, &stateFile});
}

SaveChanges saveChanges(const CardList& cards, const DeckTable& before, const DeckTable& after)
{
    const SavePreview previews = previewSave(cards, before);
    SaveChanges changes;
    for (int deck = 1; deck <= DeckCount; ++deck) {
        bool changed = false;
        for (int row = 1; row <= CardRowCount; ++row) {
            if (before.count(row, deck) == after.count(row, deck))
                continue;
            changed = changed || cards.hasCard(row);
            changes.barredZeroed =
                changes.barredZeroed || (cards.isBarred(row) && previews[deck].fate == SaveFate::Keep);
        }
        if (changed && previews[deck].fate == SaveFate::Clear)
            changes.cleared.push_back(deck);
        changes.defaultReset = changes.defaultReset || (changed && previews[deck].fate == SaveFate::Reset);
    }
    return changes;
}

} // namespace deck
