/*
 * Builds the UTF-8 texts the user reads about decks, Save and "+". The texts work from DeckPreview
 * values that previewDeck already computed and never look at the table themselves. deckName
 * supplies every deck label. The private helpers shape the figures and the rule wording that
 * saveReasonText and deckStatusText share.
 */
#include "status_text.h"

#include "file_system.h"

namespace deck {

namespace {

// Picks the singular only for exactly 1, so 0 reads "0 cards" and 1 reads "1 card".
std::string amount(std::int64_t number, const char* one, const char* many)
{
    return std::to_string(number) + " " + (number == 1 ? one : many);
}

bool tooFewKinds(const DeckPreview& preview)
{
    return preview.kinds < MinimumDeckSize;
}

// Names the same limit that saveReasonText reports: kinds when there are too few kinds, otherwise
// the card total.
std::string rule(const DeckPreview& preview)
{
    return "a deck needs at least " + std::to_string(MinimumDeckSize) +
           (tooFewKinds(preview) ? " different cards" : " cards");
}

std::string joined(const std::string& names, const std::string& name)
{
    return names.empty() ? name : names + ", " + name;
}

} // namespace

std::string deckName(int deck)
{
    if (deck == DefaultDeck)
        return "Default";
    if (deck == AiDeck)
        return "AI";
    // Any deck other than Default and AI is shown by its number less one, so deck 4 reads "PAL 3".
    return "PAL " + std::to_string(deck - 1);
}

std::string saveReasonText(const DeckPreview& preview)
{
    if (preview.fate == SaveFate::Keep)
        return std::string();
    // Kinds are tested first, so a deck short on both counts is explained by kinds. For example, 3
    // cards of 3 kinds gives "3 different cards: a deck needs at least 5".
    const std::string figure = tooFewKinds(preview)
                                   ? amount(preview.kinds, "different card", "different cards")
                                   : amount(preview.total, "card in all", "cards in all");
    return figure + ": a deck needs at least " + std::to_string(MinimumDeckSize);
}

std::string deckStatusText(int deck, const DeckPreview& preview)
{
    std::string text = deckName(deck) + ": " + amount(preview.total, "card", "cards") + ", " +
                       std::to_string(preview.kinds) + " different. ";
    switch (preview.fate) {
    case SaveFate::Keep:
        return text + "Save keeps it.";
    case SaveFate::Clear:
        // A deck that holds nothing loses nothing.
        if (!preview.holdsCounts)
            return text + "Save leaves it empty.";
        return text + "Save will clear it: " + rule(preview) + ".";
    case SaveFate::Reset:
        return text + "Save will reset it to one copy of each card that is not barred: " + rule(preview) +
               ".";
    }
    // Reached only by a fate outside the three cases, and then only the figures are returned.
    return text;
}

std::string saveSummaryText(const SavePreview& previews)
{
    std::string cleared;
    bool reset = false;
    for (int deck = 1; deck <= DeckCount; ++deck) {
        const DeckPreview& preview = previews[deck];
        // A deck without counts is left out even when Save would clear or reset it, because
        // nothing the user sees is lost.
        if (!preview.holdsCounts)
            continue;
        if (preview.fate == SaveFate::Clear)
            cleared = joined(cleared, deckName(deck));
        reset = reset || preview.fate == SaveFate::Reset;
    }
    // PAL 3 and AI cleared with Default reset gives "Save will clear PAL 3, AI; Default will be
    // reset". Only Default is named for a reset because previewDeck gives Reset to no other deck.
    if (!cleared.empty() && reset)
        return "Save will clear " + cleared + "; " + deckName(DefaultDeck) + " will be reset";
    if (!cleared.empty())
        return "Save will clear " + cleared;
    if (reset)
        return "Save will reset " + deckName(DefaultDeck);
    return "Save keeps every deck that holds cards";
}

std::string refusedAddText(const std::string& cardName, int deck, std::int32_t count, std::int32_t total)
{
    // The count is widened before doubling so that 2 * count cannot overflow 32 bits. With a total
    // of 14, a count of 7 is "at half" and 8 is "above half".
    const bool atHalf = 2 * std::int64_t(count) == total;
    return cardName + (atHalf ? " is at half of " : " is above half of ") + deckName(deck) + " (" +
           std::to_string(count) + " of " + std::to_string(total) + ")";
}

std::string shortCardListText(int entries)
{
    return std::string(CardFileName) + " has " + amount(entries, "entry", "entries") +
           "; it needs the title and " + std::to_string(CardRowCount) + " rows";
}

std::string startupStoppedText(StartupStep reached)
{
    const std::string stopped = "Start-up stopped: ";
    switch (reached) {
    case StartupStep::Begun:
        return stopped + "the folder could not be opened";
    case StartupStep::FolderEntered:
        return stopped + "an interrupted Save could not be put right";
    case StartupStep::SaveRepaired:
        return stopped + CardFileName + " could not be read";
    case StartupStep::CardFileRead:
    case StartupStep::DeckFileRead:
        // Once the card file was read, start-up stopped for no reason these texts cover, so the
        // result is empty.
        break;
    }
    return std::string();
}

std::string missingDeckFileText()
{
    return std::string("No grid: ") + DeckFileName + " could not be read. Save will write both " +
           DeckFileName + " and " + StateFileName +
           ", the Default deck with one copy of each card that is not barred";
}

} // namespace deck
