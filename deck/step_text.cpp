/*
 * Names the Undo and Redo steps and builds the status text shown after a Save. savedText takes the
 * differences that saveChanges finds between the table given to Save and the one it wrote. It
 * joins them into one sentence after "Saved.".
 */
#include "step_text.h"

#include "save_changes.h"
#include "status_text.h"

#include <cctype>

namespace deck {

std::string addStepText(const std::string& cardName, int deck)
{
    return "+ " + cardName + " in " + deckName(deck);
}

std::string removeStepText(const std::string& cardName, int deck)
{
    return "- " + cardName + " in " + deckName(deck);
}

std::string emptyStepText(int deck)
{
    return "Empty " + deckName(deck);
}

std::string aiDrawStepText()
{
    return "AI Randomdeck";
}

std::string saveStepText()
{
    return "what Save changed";
}

std::string undoneText(const std::string& step)
{
    return "Undone: " + step;
}

std::string redoneText(const std::string& step)
{
    return "Redone: " + step;
}

std::string savedText(const CardList& cards, const DeckTable& before, const DeckTable& after)
{
    const SaveChanges changes = saveChanges(cards, before, after);
    std::string cleared;
    // Cleared decks are joined with commas, such as "PAL 3, AI", and the verb agrees with how many
    // there are.
    for (int deck : changes.cleared)
        cleared += (cleared.empty() ? "" : ", ") + deckName(deck);
    std::string text;
    // The first part gets a leading space and a capital letter and each later part gets "; ". For
    // example, "Saved. Barred cards were set to 0" or "Saved. PAL 3 was cleared; barred cards were
    // set to 0".
    const auto add = [&text](std::string part) {
        if (text.empty())
            part[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
        text += (text.empty() ? " " : "; ") + part;
    };
    if (!changes.cleared.empty())
        add(cleared + (changes.cleared.size() == 1 ? " was cleared" : " were cleared"));
    if (changes.defaultReset)
        add(deckName(DefaultDeck) + " was reset");
    if (changes.barredZeroed)
        add("barred cards were set to 0");
    return "Saved." + text;
}

} // namespace deck
