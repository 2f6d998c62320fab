#include "step_text.h"

#include "save.h"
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
    const SavePreview previews = previewSave(cards, before);
    std::string cleared;
    int clearedCount = 0;
    bool reset = false;
    bool barred = false;
    for (int deck = 1; deck <= DeckCount; ++deck) {
        // Only what the grid shows changed is told: a deck that held
        // nothing lost nothing.
        bool changed = false;
        for (int row = 1; row <= CardRowCount; ++row) {
            if (before.count(row, deck) == after.count(row, deck))
                continue;
            changed = changed || cards.hasCard(row);
            barred = barred || (cards.isBarred(row) && previews[deck].fate == SaveFate::Keep);
        }
        if (changed && previews[deck].fate == SaveFate::Clear) {
            cleared += (cleared.empty() ? "" : ", ") + deckName(deck);
            ++clearedCount;
        }
        reset = reset || (changed && previews[deck].fate == SaveFate::Reset);
    }
    std::string text;
    const auto add = [&text](std::string part) {
        if (text.empty())
            part[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
        text += (text.empty() ? " " : "; ") + part;
    };
    if (clearedCount > 0)
        add(cleared + (clearedCount == 1 ? " was cleared" : " were cleared"));
    if (reset)
        add(deckName(DefaultDeck) + " was reset");
    if (barred)
        add("barred cards were set to 0");
    return "Saved." + text;
}

} // namespace deck
