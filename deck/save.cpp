#include "save.h"

#include "platform.h"

namespace deck {

void validateDecks(const CardList& cards, DeckTable& table)
{
    for (int deck = 1; deck <= DeckCount; ++deck) {
        for (int k = 1; k <= 50; ++k)
            if (!cards.hasCard(k) || cards.isBarred(k))
                table.setCount(k, deck, 0);

        std::int32_t total = deckTotal(table, deck);
        int kinds = 0;
        for (int k = 1; k <= 50; ++k)
            kinds += table.count(k, deck) > 0 ? 1 : 0;
        if (total >= 5 && kinds >= 5)
            continue;
        for (int k = 1; k <= 50; ++k) {
            bool usable = deck == DefaultDeck && cards.hasCard(k) && !cards.isBarred(k);
            table.setCount(k, deck, usable ? 1 : 0);
        }
    }
}

namespace {

constexpr const char* CRLF = "\r\n";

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

std::string triggerLine(int deck)
{
    std::string line = "Trigger1=(time=0)";
    if (deck == AiDeck)
        line += " && (root,AILevel>0)";
    else if (deck != DefaultDeck)
        line += " && (root,palno=" + std::to_string(deck - 1) + ")";
    return line + CRLF;
}

} // namespace

std::string buildStateText(const CardList& cards, const DeckTable& table)
{
    std::string comments[51];
    for (int k = 1; k <= 50; ++k)
        comments[k] = nameForComment(cards.entry(k));

    std::string text;
    text += "[Statedef 7900]\r\nPhysics=N\r\nAnim=9999\r\n\r\n";
    for (int deck = 1; deck <= DeckCount; ++deck) {
        if (deckTotal(table, deck) <= 0)
            continue;
        const std::string trigger = triggerLine(deck);
        for (int k = 1; k <= 50; ++k) {
            text += "[State 7900]\r\nType=VarSet\r\n";
            text += trigger;
            text += "var(" + std::to_string(k) + ")=" + std::to_string(table.count(k, deck)) + " ; ";
            text += comments[k];
            text += CRLF;
            text += CRLF;
        }
    }
    text += "[State 7900]\r\nType=ChangeState\r\nTrigger1=Time>0\r\nValue=7901\r";
    return text;
}

void saveDecks(const CardList& cards, DeckTable& table)
{
    validateDecks(cards, table);
    const std::string stateText = buildStateText(cards, table);

    // Both files are written in full beside the old ones before either is
    // replaced, so a failure up to then leaves the old files as they were.
    platform::ReplacementFile deckFile(DeckFileName);
    deckFile.writeAll(encodeDeckFile(table));
    platform::ReplacementFile stateFile(StateFileName);
    stateFile.writeAll(stateText);
    deckFile.commit();
    stateFile.commit();
}

} // namespace deck
