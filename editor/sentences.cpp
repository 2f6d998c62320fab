#include "sentences.h"

#include "file_system.h"
#include "shown_text.h"

#include <QStringBuilder>
#include <QStringList>

#include <limits>

namespace editor {

namespace {

QString amount(qint64 number, const char* one, const char* many)
{
    return QString::number(number) + u' ' + QLatin1String(number == 1 ? one : many);
}

bool tooFewKinds(const deck::DeckPreview& preview)
{
    return preview.kinds < deck::MinimumDeckSize;
}

QString rule(const deck::DeckPreview& preview)
{
    return QStringLiteral("a deck needs at least ") + QString::number(deck::MinimumDeckSize) +
           (tooFewKinds(preview) ? QStringLiteral(" different cards") : QStringLiteral(" cards"));
}

QString joined(const QString& names, const QString& name)
{
    return names.isEmpty() ? name : names + QStringLiteral(", ") + name;
}

} // namespace

QString deckName(int deck)
{
    if (deck == deck::DefaultDeck)
        return QStringLiteral("Default");
    if (deck == deck::AiDeck)
        return QStringLiteral("AI");
    return QStringLiteral("PAL ") + QString::number(deck - 1);
}

QString saveReasonText(const deck::DeckPreview& preview)
{
    if (preview.fate == deck::SaveFate::Keep)
        return QString();
    const QString figure = tooFewKinds(preview) ? amount(preview.kinds, "different card", "different cards")
                                                : amount(preview.total, "card in all", "cards in all");
    return figure + QStringLiteral(": a deck needs at least ") + QString::number(deck::MinimumDeckSize);
}

QString deckStatusText(int deck, const deck::DeckPreview& preview)
{
    QString text = deckName(deck) + QStringLiteral(": ") + amount(preview.total, "card", "cards") +
                   QStringLiteral(", ") + QString::number(preview.kinds) + QStringLiteral(" different. ");
    switch (preview.fate) {
    case deck::SaveFate::Keep:
        text += QStringLiteral("Save keeps it.");
        break;
    case deck::SaveFate::Clear:
        // A deck that holds nothing loses nothing.
        if (!preview.holdsCounts)
            text += QStringLiteral("Save leaves it empty.");
        else
            text += QStringLiteral("Save will clear it: ") + rule(preview) + u'.';
        break;
    case deck::SaveFate::Reset:
        text += QStringLiteral("Save will reset it to one copy of each card that is not barred: ") +
                rule(preview) + u'.';
        break;
    }
    QString played = playedText(deck, preview);
    played[0] = played[0].toUpper();
    return text + u' ' + played + u'.';
}

QString playedText(int deck, const deck::DeckPreview& preview)
{
    const bool played = preview.fate != deck::SaveFate::Clear;
    if (deck == deck::DefaultDeck)
        return QStringLiteral("every palette without a deck of its own plays it");
    if (deck == deck::AiDeck)
        return played ? QStringLiteral("the computer plays it with every palette")
                      : QStringLiteral("the computer plays each palette's deck");
    const QString palette = QStringLiteral("palette ") + QString::number(deck - 1);
    return palette + (played ? QStringLiteral(" plays it") : QStringLiteral(" plays Default"));
}

QString deckHeaderToolTip(int deck, const deck::DeckPreview& preview)
{
    QString fate;
    switch (preview.fate) {
    case deck::SaveFate::Keep:
        fate = QStringLiteral("Save keeps it");
        break;
    case deck::SaveFate::Clear:
        fate =
            preview.holdsCounts ? QStringLiteral("Save clears it") : QStringLiteral("Save leaves it empty");
        break;
    case deck::SaveFate::Reset:
        fate = QStringLiteral("Save resets it");
        break;
    }
    const QString why = preview.holdsCounts ? saveReasonText(preview) : QString();
    return (why.isEmpty() ? QString() : why + u'\n') + deckName(deck) + QStringLiteral(": ") + fate +
           QStringLiteral("; ") + playedText(deck, preview);
}

QString saveSummaryText(const deck::SavePreview& previews)
{
    QString cleared;
    bool reset = false;
    for (int deck = 1; deck <= deck::DeckCount; ++deck) {
        const deck::DeckPreview& preview = previews[deck];
        if (!preview.holdsCounts)
            continue;
        if (preview.fate == deck::SaveFate::Clear)
            cleared = joined(cleared, deckName(deck));
        reset = reset || preview.fate == deck::SaveFate::Reset;
    }
    const QString resetDeck = deckName(deck::DefaultDeck);
    if (!cleared.isEmpty() && reset)
        return QStringLiteral("Save will clear ") + cleared + QStringLiteral("; ") + resetDeck +
               QStringLiteral(" will be reset");
    if (!cleared.isEmpty())
        return QStringLiteral("Save will clear ") + cleared;
    if (reset)
        return QStringLiteral("Save will reset ") + resetDeck;
    return QStringLiteral("Save keeps every deck that holds cards");
}

QString refusedAddText(const QString& cardName, int deck, std::int32_t count, std::int32_t total)
{
    const bool atHalf = 2 * qint64(count) == total;
    return cardName + (atHalf ? QStringLiteral(" is at half of ") : QStringLiteral(" is above half of ")) +
           deckName(deck) + QStringLiteral(" (") + QString::number(count) + QStringLiteral(" of ") +
           QString::number(total) + u')';
}

QString refusedAddHintText(const QString& refused)
{
    return QStringLiteral("%1: add other cards first").arg(refused);
}

QString addActionText(const QString& cardName, int deck)
{
    return QStringLiteral("Add one %1 to %2").arg(cardName, deckName(deck));
}

QString removeActionText(const QString& cardName, int deck)
{
    return QStringLiteral("Remove one %1 from %2").arg(cardName, deckName(deck));
}

QString addPreviewText(const QString& cardName, int deck, std::int32_t count, std::int32_t reach,
                       std::int32_t total, bool now)
{
    const QString deckShown = deckName(deck);
    if (reach == count) {
        const QString refused = refusedAddText(cardName, deck, count, total);
        return now ? QStringLiteral("Add one %1 to %2: now %3; %4")
                         .arg(cardName, deckShown, QString::number(count), refused)
                   : refused;
    }
    return now ? QStringLiteral("Add one %1 to %2: now %3, up to %4")
                     .arg(cardName, deckShown, QString::number(count), QString::number(reach))
               : QStringLiteral("Add one %1 to %2: up to %3")
                     .arg(cardName, deckShown, QString::number(reach));
}

QString removePreviewText(const QString& cardName, int deck, std::int32_t count,
                          const std::vector<deck::CutCount>& cuts, const deck::CardList& cards, bool now)
{
    const QString deckShown = deckName(deck);
    QStringList parts;
    for (const deck::CutCount& cut : cuts) {
        // A row without a card is not on the grid; its number says which.
        const QString other = cards.hasCard(cut.row) ? cutText(shownEntry(cards, cut.row), MaxShownName)
                                                     : QStringLiteral("row %1").arg(cut.row);
        parts << QStringLiteral("%1 from %2 to %3")
                     .arg(other, QString::number(cut.before), QString::number(cut.after));
    }
    const QString cutsShown = parts.join(QStringLiteral(", "));
    if (now)
        return parts.isEmpty() ? QStringLiteral("Remove one %1 from %2: now %3")
                                     .arg(cardName, deckShown, QString::number(count))
                               : QStringLiteral("Remove one %1 from %2: now %3. Also cuts %4")
                                     .arg(cardName, deckShown, QString::number(count), cutsShown);
    return parts.isEmpty()
               ? QStringLiteral("Remove one %1 from %2").arg(cardName, deckShown)
               : QStringLiteral("Remove one %1 from %2. Also cuts %3").arg(cardName, deckShown, cutsShown);
}

QString emptyPreviewText(int deck, const deck::EmptyTake& take)
{
    const QString deckShown = deckName(deck);
    if (take.kinds == 0)
        return QStringLiteral("Empty %1: it holds no cards").arg(deckShown);
    const QString cardsShown =
        take.cards == 1 ? QStringLiteral("1 card") : QStringLiteral("%1 cards").arg(take.cards);
    const QString kindsShown =
        take.kinds == 1 ? QStringLiteral("1 kind") : QStringLiteral("%1 kinds").arg(take.kinds);
    return QStringLiteral("Empty %1: takes out %2 of %3").arg(deckShown, cardsShown, kindsShown);
}

QString compareMenuText(int deck)
{
    return QStringLiteral("Compare with %1").arg(deckName(deck));
}

QString stopComparingText()
{
    return QStringLiteral("Stop comparing");
}

QString differenceText(qint64 difference)
{
    // Signs and digits in every language; drawn for hundreds of counts.
    return difference > 0 ? u'+' + QString::number(difference) : QString::number(difference);
}

QString comparedCountText(qint64 difference, int compared)
{
    const QString deckShown = deckName(compared);
    if (difference == 0)
        return QStringLiteral("as in %1").arg(deckShown);
    if (difference > 0)
        return difference == 1
                   ? QStringLiteral("1 more than %1").arg(deckShown)
                   : QStringLiteral("%1 more than %2").arg(QString::number(difference), deckShown);
    return difference == -1 ? QStringLiteral("1 fewer than %1").arg(deckShown)
                            : QStringLiteral("%1 fewer than %2").arg(QString::number(-difference), deckShown);
}

QString cellDescriptionText(const QString& press, const QString& differs)
{
    if (press.isEmpty() || differs.isEmpty())
        return press.isEmpty() ? differs : press;
    return QStringLiteral("%1; %2").arg(press, differs);
}

QString comparedCountToolTip(std::int32_t count, qint64 difference, int compared)
{
    return QStringLiteral("%1: %2").arg(QString::number(count), comparedCountText(difference, compared));
}

QString differsHeadingText(const QString& heading, int differing)
{
    // The heading has one deck's width: the count of differing cards after
    // the deck's name, and the words in its tooltip.
    return differing == 0 ? QStringLiteral("%1 =").arg(heading)
                          : QStringLiteral("%1 \u2260%2").arg(heading, QString::number(differing));
}

QString differsText(int deck, int compared, int differing)
{
    if (deck == compared)
        return QStringLiteral("The others are compared with %1").arg(deckName(deck));
    if (differing == 0)
        return QStringLiteral("%1 is the same as %2").arg(deckName(deck), deckName(compared));
    return differing == 1
               ? QStringLiteral("%1 differs from %2 in 1 card").arg(deckName(deck), deckName(compared))
               : QStringLiteral("%1 differs from %2 in %3 cards")
                     .arg(deckName(deck), deckName(compared), QString::number(differing));
}

QString stoppedShortText(const deck::CardList& cards, const std::vector<deck::ShortCount>& cells)
{
    QStringList parts;
    for (const deck::ShortCount& cell : cells)
        parts << cutText(shownEntry(cards, cell.row), MaxShownName) + QStringLiteral(" stopped at ") +
                     QString::number(cell.reached) + QStringLiteral(": a card can hold at most half of ") +
                     deckName(cell.deck);
    return parts.join(QStringLiteral("; "));
}

QString shortCardListText(int entries)
{
    const QString rows = QString::number(deck::CardRowCount);
    // The first entry is the title: a list without one has no rows either.
    if (entries == 0)
        return QLatin1String(deck::CardFileName) +
               QStringLiteral(" is empty; write the title, then a name or || for each of the ") + rows +
               QStringLiteral(" rows");
    return QLatin1String(deck::CardFileName) + QStringLiteral(" has ") +
           amount(entries - 1, "card row", "card rows") +
           QStringLiteral("; write || for each row without a card, up to row ") + rows;
}

QString shortCardListError(int entries)
{
    return shortCardListText(entries) + QStringLiteral(". Then press F5 to read the folder again: your "
                                                       "changes are kept");
}

QString startupStoppedText(editor::StartupStep reached, const QString& missingFrom)
{
    const QString stopped = QStringLiteral("Start-up stopped: ");
    switch (reached) {
    case editor::StartupStep::Begun:
        return stopped + QStringLiteral("the folder could not be opened");
    case editor::StartupStep::FolderEntered:
        return stopped + QStringLiteral("an interrupted Save could not be put right");
    case editor::StartupStep::SaveRepaired:
        if (!missingFrom.isEmpty())
            return QLatin1String(deck::CardFileName) + QStringLiteral(" is missing from ") + missingFrom;
        return stopped + QLatin1String(deck::CardFileName) + QStringLiteral(" could not be read");
    case editor::StartupStep::CardFileRead:
    case editor::StartupStep::DeckFileRead:
        break;
    }
    return QString();
}

QString missingDeckFileText()
{
    return QStringLiteral("No grid: %1 could not be read. Save will write both %1 and %2, the Default deck "
                          "with one copy of each card that is not barred")
        .arg(QLatin1String(deck::DeckFileName), QLatin1String(deck::StateFileName));
}

// The history keeps every step's name: each is made in one piece, no longer
// than it is.

QString addStepText(const QString& cardName, int deck)
{
    return u"+ " % cardName % u" in " % deckName(deck);
}

QString removeStepText(const QString& cardName, int deck)
{
    return u"- " % cardName % u" in " % deckName(deck);
}

QString deckRangeText(int firstDeck, int lastDeck)
{
    if (firstDeck == lastDeck)
        return deckName(firstDeck);
    if (lastDeck == firstDeck + 1)
        return deckName(firstDeck) % u", " % deckName(lastDeck);
    return deckName(firstDeck) % u" to " % deckName(lastDeck);
}

QString typedStepText(const QString& cardName, std::int32_t count, int deck)
{
    return cardName % u" = " % QString::number(count) % u" in " % deckName(deck);
}

QString typedIntoStepText(std::int32_t count, int firstDeck, int lastDeck)
{
    return u"Set to " % QString::number(count) % u" in " % deckRangeText(firstDeck, lastDeck);
}

QString deleteStepText(int firstDeck, int lastDeck)
{
    return u"Delete in " % deckRangeText(firstDeck, lastDeck);
}

QString pasteStepText(int firstDeck, int lastDeck)
{
    return u"Paste into " % deckRangeText(firstDeck, lastDeck);
}

QString fillStepText(bool down)
{
    return down ? QStringLiteral("Fill down") : QStringLiteral("Fill right");
}

QString zoomText(int percent)
{
    return QStringLiteral("Zoom %1%").arg(percent);
}

QString refusedCountText(const QString& typed)
{
    return u'"' % cutText(typed, MaxShownName) % u"\" is not a count: type a whole number from 0 to " %
           QString::number(std::numeric_limits<std::int32_t>::max());
}

QString refusedPasteText()
{
    return QStringLiteral(
               "Nothing pasted: the clipboard holds something other than whole numbers from 0 to ") +
           QString::number(std::numeric_limits<std::int32_t>::max());
}

QString pastePastGridText()
{
    return QStringLiteral("Nothing pasted: the clipboard's counts run past the grid's last row or deck");
}

QString countEditorName(const QString& cardName, int deck)
{
    return u"Count of " % cardName % u" in " % deckName(deck);
}

QString emptyStepText(int deck)
{
    return u"Empty " % deckName(deck);
}

QString aiDrawStepText()
{
    return QStringLiteral("AI Randomdeck");
}

QString saveStepText()
{
    return QStringLiteral("what Save changed");
}

QString copyDeckMenuText(int deck)
{
    return u"Copy " % deckName(deck) % u" to";
}

QString everyPaletteMenuText()
{
    return u"Every palette (" % deckName(deck::DefaultDeck + 1) % u" to " % deckName(deck::AiDeck - 1) % u')';
}

QString copyDeckStepText(int from, int to)
{
    return u"Copy " % deckName(from) % u" to " % deckName(to);
}

QString copyToPalettesStepText(int from)
{
    return u"Copy " % deckName(from) % u" to every palette";
}

QString copyDeckTextMenuText(int deck)
{
    return u"Copy " % deckName(deck) % u" as text";
}

QString pasteDeckTextStepText(int deck)
{
    return u"Paste text into " % deckName(deck);
}

QString copyAllDecksTextMenuText()
{
    return QStringLiteral("Copy all decks as text");
}

QString pasteDecksTextStepText()
{
    return QStringLiteral("Paste decks as text");
}

QString unreadLinesText(const QList<deck_text::Problem>& problems)
{
    QStringList lines{problems.size() == 1 ? QStringLiteral("This line was not taken:")
                                           : QStringLiteral("These lines were not taken:")};
    for (const deck_text::Problem& problem : problems) {
        const QString why = problem.kind == deck_text::Problem::Kind::NoSuchCard
                                ? QStringLiteral("no card of that name")
                                : QStringLiteral("not understood");
        // A pasted line may be megabytes long.
        lines << u"Line " % QString::number(problem.line) % u" (" % why % u"): " %
                     cutText(problem.text, MaxShownName);
    }
    return lines.join(u'\n');
}

namespace {

// "PAL 3", "PAL 3 and AI", "Default, PAL 3 and AI".
QString deckListText(const std::vector<int>& decks)
{
    QString names;
    for (std::size_t i = 0; i < decks.size(); ++i) {
        const QString separator = i == 0                  ? QString()
                                  : i + 1 == decks.size() ? QStringLiteral(" and ")
                                                          : QStringLiteral(", ");
        names += separator + deckName(decks[i]);
    }
    return names;
}

} // namespace

QString quitQuestion(const std::vector<int>& changedDecks)
{
    return u"Quit without saving? Your changes to " % deckListText(changedDecks) % u" will be lost.";
}

QString quitAnswerText()
{
    return QStringLiteral("Quit without saving");
}

QString openFolderMenuText()
{
    return QStringLiteral("Open another character\u2026");
}

QString readAgainMenuText()
{
    return QStringLiteral("Read the folder again");
}

QString chooseFolderTitle()
{
    return QStringLiteral("Open a character folder");
}

QString readAgainText(const std::vector<int>& keptDecks)
{
    if (keptDecks.empty())
        return readAgainMenuText();
    return readAgainMenuText() + u", keeping your changes to " % deckListText(keptDecks);
}

QString undoneText(const QString& step)
{
    return QStringLiteral("Undone: ") + step;
}

QString redoneText(const QString& step)
{
    return QStringLiteral("Redone: ") + step;
}

QString savedText(const deck::SaveChanges& changes)
{
    QString cleared;
    for (int deck : changes.cleared)
        cleared = joined(cleared, deckName(deck));
    QStringList parts;
    if (!changes.cleared.empty())
        parts << cleared + (changes.cleared.size() == 1 ? QStringLiteral(" was cleared")
                                                        : QStringLiteral(" were cleared"));
    if (changes.defaultReset)
        parts << deckName(deck::DefaultDeck) + QStringLiteral(" was reset");
    if (changes.barredZeroed)
        parts << QStringLiteral("barred cards were set to 0");
    if (parts.isEmpty())
        return QStringLiteral("Saved.");
    // The first part begins the sentence after "Saved.".
    parts.front()[0] = parts.front()[0].toUpper();
    return QStringLiteral("Saved. ") + parts.join(QStringLiteral("; "));
}

QString repairText(deck::RepairOutcome outcome)
{
    switch (outcome) {
    case deck::RepairOutcome::Completed:
        return QStringLiteral("An interrupted Save was completed");
    case deck::RepairOutcome::Undone:
        return QStringLiteral("An interrupted Save was undone");
    case deck::RepairOutcome::Nothing:
        break;
    }
    return QString();
}

QString leftoverText(const std::vector<deck::Leftover>& leftovers)
{
    QString text;
    for (const deck::Leftover& left : leftovers)
        text += (text.isEmpty() ? QStringLiteral("An interrupted Save left files that could not be removed: ")
                                : QStringLiteral(", ")) +
                shownSystemText(left.path) + QStringLiteral(" (") + shownSystemText(left.reason) + u')';
    return text;
}

QString changedFileQuestion(const std::string& name)
{
    return shownSystemText(name) +
           QStringLiteral(" was changed by another program after deckedit read it. Save over it?");
}

} // namespace editor
