/*
 * Works out what Save's validation would do to each deck, without changing the table. previewSave
 * calls previewDeck for every deck number. previewDeck sums the counts of rows that have a card
 * and are not barred, then tests both the total and the number of kinds against MinimumDeckSize.
 */
#include "save_preview.h"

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
    // Either shortfall is enough: 20 cards of 4 kinds fail on kinds, and 4 cards of 4 kinds fail
    // on the total.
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

} // namespace deck
