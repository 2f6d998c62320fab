/*
 * Compares each deck's counts in the table Save was given with the table it wrote, and uses the
 * preview of the given table to tell whether a changed deck was cleared, reset or kept with barred
 * rows zeroed.
 */
#include "save_changes.h"

#include "save_preview.h"

namespace deck {

SaveChanges saveChanges(const CardList& cards, const DeckTable& before, const DeckTable& after)
{
    // Taken from the table before Save, since each deck's fate follows from the counts it was
    // given.
    const SavePreview previews = previewSave(cards, before);
    SaveChanges changes;
    for (int deck = 1; deck <= DeckCount; ++deck) {
        bool changed = false;
        for (int row = 1; row <= CardRowCount; ++row) {
            if (before.count(row, deck) == after.count(row, deck))
                continue;
            // A differing row without a card does not count, so a deck whose only changes were on
            // such rows is not reported.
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
