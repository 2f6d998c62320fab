#include "sentences.h"

#include "file_system.h"
#include "shown_text.h"

#include <QStringList>

#include <limits>

namespace editor {

namespace {

QString number(qint64 value)
{
    return QString::number(value);
}

bool tooFewKinds(const deck::DeckPreview& preview)
{
    return preview.kinds < deck::MinimumDeckSize;
}

QString rule(const deck::DeckPreview& preview)
{
    const QString minimum = number(deck::MinimumDeckSize);
    return tooFewKinds(preview) ? Sentences::tr("a deck needs at least %1 different cards").arg(minimum)
                                : Sentences::tr("a deck needs at least %1 cards").arg(minimum);
}

// A list of names, one more after those so far: "PAL 3, AI".
QString joined(const QString& names, const QString& name)
{
    return names.isEmpty() ? name : Sentences::tr("%1, %2").arg(names, name);
}

// Parts joined in turn by pair, a translated "%1 and %2" of two; an empty
// part is left out.
QString joinedBy(const QStringList& parts, const QString& pair)
{
    QString text;
    for (const QString& part : parts)
        if (!part.isEmpty())
            text = text.isEmpty() ? part : pair.arg(text, part);
    return text;
}

// Parts of one line, each a clause of its own: "PAL 3 was cleared; Default
// was reset".
QString clauses(const QStringList& parts)
{
    return joinedBy(parts, Sentences::tr("%1; %2"));
}

} // namespace

QString deckName(int deck)
{
    // The palettes' and the AI deck's names are the game's, in every
    // language.
    if (deck == deck::DefaultDeck)
        return Sentences::tr("Default");
    if (deck == deck::AiDeck)
        return QStringLiteral("AI");
    return QStringLiteral("PAL ") + QString::number(deck - 1);
}

QString saveReasonText(const deck::DeckPreview& preview)
{
    if (preview.fate == deck::SaveFate::Keep)
        return QString();
    const QString minimum = number(deck::MinimumDeckSize);
    if (tooFewKinds(preview))
        return preview.kinds == 1 ? Sentences::tr("1 different card: a deck needs at least %1").arg(minimum)
                                  : Sentences::tr("%1 different cards: a deck needs at least %2")
                                        .arg(number(preview.kinds), minimum);
    return preview.total == 1 ? Sentences::tr("1 card in all: a deck needs at least %1").arg(minimum)
                              : Sentences::tr("%1 cards in all: a deck needs at least %2")
                                    .arg(number(preview.total), minimum);
}

namespace {

// Who plays the deck once Save has written it.
enum class Player { EveryPaletteWithout, ComputerWithEvery, ComputerEachPalette, Palette, PaletteDefault };

Player player(int deck, const deck::DeckPreview& preview)
{
    const bool played = preview.fate != deck::SaveFate::Clear;
    if (deck == deck::DefaultDeck)
        return Player::EveryPaletteWithout;
    if (deck == deck::AiDeck)
        return played ? Player::ComputerWithEvery : Player::ComputerEachPalette;
    return played ? Player::Palette : Player::PaletteDefault;
}

// The same as a sentence of its own: each text is a whole one, as a
// translation may word the two apart.
QString playedSentence(int deck, const deck::DeckPreview& preview)
{
    const QString palette = number(deck - 1);
    switch (player(deck, preview)) {
    case Player::EveryPaletteWithout:
        return Sentences::tr("Every palette without a deck of its own plays it.");
    case Player::ComputerWithEvery:
        return Sentences::tr("The computer plays it with every palette.");
    case Player::ComputerEachPalette:
        return Sentences::tr("The computer plays each palette's deck.");
    case Player::Palette:
        return Sentences::tr("Palette %1 plays it.").arg(palette);
    case Player::PaletteDefault:
        break;
    }
    return Sentences::tr("Palette %1 plays Default.").arg(palette);
}

} // namespace

QString deckStatusText(int deck, const deck::DeckPreview& preview)
{
    const QString figures =
        preview.total == 1
            ? Sentences::tr("%1: 1 card, %2 different.").arg(deckName(deck), number(preview.kinds))
            : Sentences::tr("%1: %2 cards, %3 different.")
                  .arg(deckName(deck), number(preview.total), number(preview.kinds));
    QString fate;
    switch (preview.fate) {
    case deck::SaveFate::Keep:
        fate = Sentences::tr("Save keeps it.");
        break;
    case deck::SaveFate::Clear:
        // A deck that holds nothing loses nothing.
        fate = preview.holdsCounts ? Sentences::tr("Save will clear it: %1.").arg(rule(preview))
                                   : Sentences::tr("Save leaves it empty.");
        break;
    case deck::SaveFate::Reset:
        fate = Sentences::tr("Save will reset it to one copy of each card that is not barred: %1.")
                   .arg(rule(preview));
        break;
    }
    return Sentences::tr("%1 %2 %3", "a deck's figures, what Save does to it, who plays it")
        .arg(figures, fate, playedSentence(deck, preview));
}

QString playedText(int deck, const deck::DeckPreview& preview)
{
    const QString palette = number(deck - 1);
    switch (player(deck, preview)) {
    case Player::EveryPaletteWithout:
        return Sentences::tr("every palette without a deck of its own plays it");
    case Player::ComputerWithEvery:
        return Sentences::tr("the computer plays it with every palette");
    case Player::ComputerEachPalette:
        return Sentences::tr("the computer plays each palette's deck");
    case Player::Palette:
        return Sentences::tr("palette %1 plays it").arg(palette);
    case Player::PaletteDefault:
        break;
    }
    return Sentences::tr("palette %1 plays Default").arg(palette);
}

QString deckHeaderToolTip(int deck, const deck::DeckPreview& preview)
{
    QString fate;
    switch (preview.fate) {
    case deck::SaveFate::Keep:
        fate = Sentences::tr("Save keeps it");
        break;
    case deck::SaveFate::Clear:
        fate = preview.holdsCounts ? Sentences::tr("Save clears it") : Sentences::tr("Save leaves it empty");
        break;
    case deck::SaveFate::Reset:
        fate = Sentences::tr("Save resets it");
        break;
    }
    const QString why = preview.holdsCounts ? saveReasonText(preview) : QString();
    const QString said = Sentences::tr("%1: %2; %3", "a deck, what Save does to it, who plays it")
                             .arg(deckName(deck), fate, playedText(deck, preview));
    return why.isEmpty() ? said : why + u'\n' + said;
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
        return Sentences::tr("Save will clear %1; %2 will be reset").arg(cleared, resetDeck);
    if (!cleared.isEmpty())
        return Sentences::tr("Save will clear %1").arg(cleared);
    if (reset)
        return Sentences::tr("Save will reset %1").arg(resetDeck);
    return Sentences::tr("Save keeps every deck that holds cards");
}

QString refusedAddText(const QString& cardName, int deck, std::int32_t count, std::int32_t total)
{
    const bool atHalf = 2 * qint64(count) == total;
    return atHalf ? Sentences::tr("%1 is at half of %2 (%3 of %4)")
                        .arg(cardName, deckName(deck), number(count), number(total))
                  : Sentences::tr("%1 is above half of %2 (%3 of %4)")
                        .arg(cardName, deckName(deck), number(count), number(total));
}

QString refusedAddHintText(const QString& refused)
{
    return Sentences::tr("%1: add other cards first").arg(refused);
}

QString addActionText(const QString& cardName, int deck)
{
    return Sentences::tr("Add one %1 to %2").arg(cardName, deckName(deck));
}

QString removeActionText(const QString& cardName, int deck)
{
    return Sentences::tr("Remove one %1 from %2").arg(cardName, deckName(deck));
}

QString addPreviewText(const QString& cardName, int deck, std::int32_t count, std::int32_t reach,
                       std::int32_t total, bool now)
{
    const QString deckShown = deckName(deck);
    if (reach == count) {
        const QString refused = refusedAddText(cardName, deck, count, total);
        return now ? Sentences::tr("Add one %1 to %2: now %3; %4")
                         .arg(cardName, deckShown, QString::number(count), refused)
                   : refused;
    }
    return now ? Sentences::tr("Add one %1 to %2: now %3, up to %4")
                     .arg(cardName, deckShown, QString::number(count), QString::number(reach))
               : Sentences::tr("Add one %1 to %2: up to %3").arg(cardName, deckShown, QString::number(reach));
}

QString removePreviewText(const QString& cardName, int deck, std::int32_t count,
                          const std::vector<deck::CutCount>& cuts, const deck::CardList& cards, bool now)
{
    const QString deckShown = deckName(deck);
    QStringList parts;
    for (const deck::CutCount& cut : cuts) {
        // A row without a card is not on the grid; its number says which.
        const QString other = cards.hasCard(cut.row) ? cutText(shownEntry(cards, cut.row), MaxShownName)
                                                     : Sentences::tr("row %1").arg(number(cut.row));
        parts << Sentences::tr("%1 from %2 to %3")
                     .arg(other, QString::number(cut.before), QString::number(cut.after));
    }
    QString cutsShown;
    for (const QString& part : parts)
        cutsShown = joined(cutsShown, part);
    if (now)
        return parts.isEmpty() ? Sentences::tr("Remove one %1 from %2: now %3")
                                     .arg(cardName, deckShown, QString::number(count))
                               : Sentences::tr("Remove one %1 from %2: now %3. Also cuts %4")
                                     .arg(cardName, deckShown, QString::number(count), cutsShown);
    return parts.isEmpty()
               ? Sentences::tr("Remove one %1 from %2").arg(cardName, deckShown)
               : Sentences::tr("Remove one %1 from %2. Also cuts %3").arg(cardName, deckShown, cutsShown);
}

QString emptyPreviewText(int deck, const deck::EmptyTake& take)
{
    const QString deckShown = deckName(deck);
    if (take.kinds == 0)
        return Sentences::tr("Empty %1: it holds no cards").arg(deckShown);
    const QString cards = number(take.cards);
    const QString kinds = number(take.kinds);
    if (take.cards == 1)
        return Sentences::tr("Empty %1: takes out 1 card of 1 kind").arg(deckShown);
    return take.kinds == 1
               ? Sentences::tr("Empty %1: takes out %2 cards of 1 kind").arg(deckShown, cards)
               : Sentences::tr("Empty %1: takes out %2 cards of %3 kinds").arg(deckShown, cards, kinds);
}

QString compareMenuText(int deck)
{
    return Sentences::tr("Compare with %1").arg(deckName(deck));
}

QString stopComparingText()
{
    return Sentences::tr("Stop comparing");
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
        return Sentences::tr("as in %1").arg(deckShown);
    if (difference > 0)
        return difference == 1 ? Sentences::tr("1 more than %1").arg(deckShown)
                               : Sentences::tr("%1 more than %2").arg(QString::number(difference), deckShown);
    return difference == -1 ? Sentences::tr("1 fewer than %1").arg(deckShown)
                            : Sentences::tr("%1 fewer than %2").arg(QString::number(-difference), deckShown);
}

QString cellDescriptionText(const QString& press, const QString& differs)
{
    return clauses({press, differs});
}

QString comparedCountToolTip(std::int32_t count, qint64 difference, int compared)
{
    return Sentences::tr("%1: %2").arg(QString::number(count), comparedCountText(difference, compared));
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
        return Sentences::tr("The others are compared with %1").arg(deckName(deck));
    if (differing == 0)
        return Sentences::tr("%1 is the same as %2").arg(deckName(deck), deckName(compared));
    return differing == 1
               ? Sentences::tr("%1 differs from %2 in 1 card").arg(deckName(deck), deckName(compared))
               : Sentences::tr("%1 differs from %2 in %3 cards")
                     .arg(deckName(deck), deckName(compared), QString::number(differing));
}

QString stoppedShortText(const deck::CardList& cards, const std::vector<deck::ShortCount>& cells)
{
    QStringList parts;
    for (const deck::ShortCount& cell : cells)
        parts << Sentences::tr("%1 stopped at %2: a card can hold at most half of %3")
                     .arg(cutText(shownEntry(cards, cell.row), MaxShownName), number(cell.reached),
                          deckName(cell.deck));
    return clauses(parts);
}

QString shortCardListText(int entries)
{
    const QString file = QLatin1String(deck::CardFileName);
    const QString rows = number(deck::CardRowCount);
    // The first entry is the title: a list without one has no rows either.
    if (entries == 0)
        return Sentences::tr("%1 is empty; write the title, then a name or || for each of the %2 rows")
            .arg(file, rows);
    if (entries - 1 == 1)
        return Sentences::tr("%1 has 1 card row; write || for each row without a card, up to row %2")
            .arg(file, rows);
    return Sentences::tr("%1 has %2 card rows; write || for each row without a card, up to row %3")
        .arg(file, number(entries - 1), rows);
}

QString shortCardListError(int entries)
{
    return Sentences::tr("%1. Then press F5 to read the folder again: your changes are kept")
        .arg(shortCardListText(entries));
}

QString startupStoppedText(editor::StartupStep reached, const QString& missingFrom)
{
    const QString file = QLatin1String(deck::CardFileName);
    switch (reached) {
    case editor::StartupStep::Begun:
        return Sentences::tr("Start-up stopped: the folder could not be opened");
    case editor::StartupStep::FolderEntered:
        return Sentences::tr("Start-up stopped: an interrupted Save could not be put right");
    case editor::StartupStep::SaveRepaired:
        if (!missingFrom.isEmpty())
            return Sentences::tr("%1 is missing from %2").arg(file, missingFrom);
        return Sentences::tr("Start-up stopped: %1 could not be read").arg(file);
    case editor::StartupStep::CardFileRead:
    case editor::StartupStep::DeckFileRead:
        break;
    }
    return QString();
}

QString missingDeckFileText()
{
    return Sentences::tr("No grid: %1 could not be read. Save will write both %1 and %2, the Default deck "
                         "with one copy of each card that is not barred")
        .arg(QLatin1String(deck::DeckFileName), QLatin1String(deck::StateFileName));
}

// The history keeps every step's name: each is made in one piece by arg(),
// no longer than it is.

QString addStepText(const QString& cardName, int deck)
{
    return Sentences::tr("+ %1 in %2").arg(cardName, deckName(deck));
}

QString removeStepText(const QString& cardName, int deck)
{
    return Sentences::tr("- %1 in %2").arg(cardName, deckName(deck));
}

QString barredNameText()
{
    return Sentences::tr("Barred: always saved as 0");
}

QString deckRangeText(int firstDeck, int lastDeck)
{
    if (firstDeck == lastDeck)
        return deckName(firstDeck);
    if (lastDeck == firstDeck + 1)
        return joined(deckName(firstDeck), deckName(lastDeck));
    return Sentences::tr("%1 to %2").arg(deckName(firstDeck), deckName(lastDeck));
}

QString typedStepText(const QString& cardName, std::int32_t count, int deck)
{
    return Sentences::tr("%1 = %2 in %3").arg(cardName, number(count), deckName(deck));
}

QString typedIntoStepText(std::int32_t count, int firstDeck, int lastDeck)
{
    return Sentences::tr("Set to %1 in %2").arg(number(count), deckRangeText(firstDeck, lastDeck));
}

QString deleteStepText(int firstDeck, int lastDeck)
{
    return Sentences::tr("Delete in %1").arg(deckRangeText(firstDeck, lastDeck));
}

QString pasteStepText(int firstDeck, int lastDeck)
{
    return Sentences::tr("Paste into %1").arg(deckRangeText(firstDeck, lastDeck));
}

QString fillStepText(bool down)
{
    return down ? Sentences::tr("Fill down") : Sentences::tr("Fill right");
}

QString zoomText(int percent)
{
    return Sentences::tr("Zoom %1%").arg(number(percent));
}

QString refusedCountText(const QString& typed)
{
    return Sentences::tr("\"%1\" is not a count: type a whole number from 0 to %2")
        .arg(cutText(typed, MaxShownName), number(std::numeric_limits<std::int32_t>::max()));
}

QString refusedPasteText()
{
    return Sentences::tr(
               "Nothing pasted: the clipboard holds something other than whole numbers from 0 to %1")
        .arg(number(std::numeric_limits<std::int32_t>::max()));
}

QString pastePastGridText()
{
    return Sentences::tr("Nothing pasted: the clipboard's counts run past the grid's last row or deck");
}

QString countEditorName(const QString& cardName, int deck)
{
    return Sentences::tr("Count of %1 in %2").arg(cardName, deckName(deck));
}

QString emptyStepText(int deck)
{
    return Sentences::tr("Empty %1").arg(deckName(deck));
}

QString aiDrawStepText()
{
    return Sentences::tr("AI Randomdeck");
}

QString saveStepText()
{
    return Sentences::tr("what Save changed");
}

QString copyDeckMenuText(int deck)
{
    return Sentences::tr("Copy %1 to").arg(deckName(deck));
}

QString everyPaletteMenuText()
{
    return Sentences::tr("Every palette (%1 to %2)")
        .arg(deckName(deck::DefaultDeck + 1), deckName(deck::AiDeck - 1));
}

QString copyDeckStepText(int from, int to)
{
    return Sentences::tr("Copy %1 to %2").arg(deckName(from), deckName(to));
}

QString copyToPalettesStepText(int from)
{
    return Sentences::tr("Copy %1 to every palette").arg(deckName(from));
}

QString copyDeckTextMenuText(int deck)
{
    return Sentences::tr("Copy %1 as text").arg(deckName(deck));
}

QString pasteDeckTextStepText(int deck)
{
    return Sentences::tr("Paste text into %1").arg(deckName(deck));
}

QString copyAllDecksTextMenuText()
{
    return Sentences::tr("Copy all decks as text");
}

QString pasteDecksTextStepText()
{
    return Sentences::tr("Paste decks as text");
}

QString unreadLinesText(const QList<deck_text::Problem>& problems)
{
    QStringList lines{problems.size() == 1 ? Sentences::tr("This line was not taken:")
                                           : Sentences::tr("These lines were not taken:")};
    for (const deck_text::Problem& problem : problems) {
        const QString why = problem.kind == deck_text::Problem::Kind::NoSuchCard
                                ? Sentences::tr("no card of that name")
                                : Sentences::tr("not understood");
        // A pasted line may be megabytes long.
        lines << Sentences::tr("Line %1 (%2): %3")
                     .arg(number(problem.line), why, cutText(problem.text, MaxShownName));
    }
    return lines.join(u'\n');
}

namespace {

// "PAL 3", "PAL 3 and AI", "Default, PAL 3 and AI".
QString deckListText(const std::vector<int>& decks)
{
    QString names;
    for (std::size_t i = 0; i < decks.size(); ++i) {
        const QString name = deckName(decks[i]);
        names = i == 0                  ? name
                : i + 1 == decks.size() ? Sentences::tr("%1 and %2").arg(names, name)
                                        : joined(names, name);
    }
    return names;
}

} // namespace

QString quitQuestion(const std::vector<int>& changedDecks)
{
    return Sentences::tr("Quit without saving? Your changes to %1 will be lost.")
        .arg(deckListText(changedDecks));
}

QString quitAnswerText()
{
    return Sentences::tr("Quit without saving");
}

QString openFolderMenuText()
{
    return Sentences::tr("Open another character\u2026");
}

QString readAgainMenuText()
{
    return Sentences::tr("Read the folder again");
}

QString chooseFolderTitle()
{
    return Sentences::tr("Open a character folder");
}

QString readAgainText(const std::vector<int>& keptDecks)
{
    // What was done, in words of its own: a translation says it otherwise
    // than the command.
    if (keptDecks.empty())
        return Sentences::tr("Read the folder again", "the folder was read again");
    return Sentences::tr("Read the folder again, keeping your changes to %1").arg(deckListText(keptDecks));
}

QString noticesText(const QStringList& notices)
{
    return joinedBy(notices, Sentences::tr("%1. %2", "two notices in one line"));
}

QString undoneText(const QString& step)
{
    return Sentences::tr("Undone: %1").arg(step);
}

QString redoneText(const QString& step)
{
    return Sentences::tr("Redone: %1").arg(step);
}

QString savedText(const deck::SaveChanges& changes)
{
    QString cleared;
    for (int deck : changes.cleared)
        cleared = joined(cleared, deckName(deck));
    QStringList parts;
    if (!changes.cleared.empty())
        parts << (changes.cleared.size() == 1 ? Sentences::tr("%1 was cleared").arg(cleared)
                                              : Sentences::tr("%1 were cleared").arg(cleared));
    if (changes.defaultReset)
        parts << Sentences::tr("%1 was reset").arg(deckName(deck::DefaultDeck));
    // The first part begins the sentence after "Saved.".
    if (changes.barredZeroed)
        parts << (parts.isEmpty() ? Sentences::tr("Barred cards were set to 0")
                                  : Sentences::tr("barred cards were set to 0"));
    if (parts.isEmpty())
        return Sentences::tr("Saved.");
    return Sentences::tr("Saved. %1").arg(clauses(parts));
}

QString repairText(deck::RepairOutcome outcome)
{
    switch (outcome) {
    case deck::RepairOutcome::Completed:
        return Sentences::tr("An interrupted Save was completed");
    case deck::RepairOutcome::Undone:
        return Sentences::tr("An interrupted Save was undone");
    case deck::RepairOutcome::Nothing:
        break;
    }
    return QString();
}

QString leftoverText(const std::vector<deck::Leftover>& leftovers)
{
    QString files;
    for (const deck::Leftover& left : leftovers)
        files = joined(files, Sentences::tr("%1 (%2)", "a file and why it is left")
                                  .arg(shownSystemText(left.path), shownSystemText(left.reason)));
    return files.isEmpty()
               ? QString()
               : Sentences::tr("An interrupted Save left files that could not be removed: %1").arg(files);
}

namespace {

// The core's messages about a file or a folder, by how each begins: its
// path follows in quotes, then the cause, the system's own text, which is in
// the system's language already (but for the core's one cause of its own).
struct CoreForm {
    const char* begins;
    const char* text;
};
const CoreForm CorePathForms[] = {
    {"Cannot open file ", QT_TRANSLATE_NOOP("Sentences", "Cannot open file \"%1\". %2")},
    {"Cannot create file ", QT_TRANSLATE_NOOP("Sentences", "Cannot create file \"%1\". %2")},
    {"Cannot write file ", QT_TRANSLATE_NOOP("Sentences", "Cannot write file \"%1\". %2")},
    {"Cannot delete file ", QT_TRANSLATE_NOOP("Sentences", "Cannot delete file \"%1\". %2")},
    {"Cannot open folder ", QT_TRANSLATE_NOOP("Sentences", "Cannot open folder \"%1\". %2")},
};
const char* const CoreTexts[] = {
    QT_TRANSLATE_NOOP("Sentences", "Another deckedit is saving in this folder. Try again."),
    QT_TRANSLATE_NOOP("Sentences", "Stream read error"),
    QT_TRANSLATE_NOOP("Sentences", "Not a regular file."),
};

QString coreText(const QString& said)
{
    for (const char* text : CoreTexts)
        if (said == QLatin1String(text))
            return Sentences::tr(text);
    return said;
}

// The quoted path that begins the rest of the line and the cause after it,
// or nothing where the line does not go on so.
bool splitPath(QStringView rest, QString& path, QString& cause)
{
    const qsizetype end = rest.lastIndexOf(u"\". ");
    if (!rest.startsWith(u'"') || end < 1)
        return false;
    path = rest.mid(1, end - 1).toString();
    cause = coreText(rest.mid(end + 3).toString());
    return true;
}

// One line of the core's message (deck/file_system.cpp,
// deck/save_journal.cpp), in the window's language.
QString coreErrorLine(const QString& line)
{
    QString path;
    QString cause;
    for (const CoreForm& form : CorePathForms) {
        const QLatin1String begins(form.begins);
        if (line.startsWith(begins) && splitPath(QStringView(line).mid(begins.size()), path, cause))
            return Sentences::tr(form.text).arg(path, cause);
    }
    const QLatin1String restore("Cannot restore file \"");
    const QLatin1String from("\" from ");
    const qsizetype fromAt = line.indexOf(from);
    QString kept;
    if (line.startsWith(restore) && fromAt > restore.size() &&
        splitPath(QStringView(line).mid(fromAt + from.size()), kept, cause))
        return Sentences::tr("Cannot restore file \"%1\" from \"%2\". %3")
            .arg(line.mid(restore.size(), fromAt - restore.size()), kept, cause);
    return coreText(line);
}

} // namespace

QString coreErrorText(const QString& message)
{
    QStringList lines = message.split(u'\n');
    for (QString& line : lines)
        line = coreErrorLine(line);
    return lines.join(u'\n');
}

QString changedFileQuestion(const std::string& name)
{
    return Sentences::tr("%1 was changed by another program after deckedit read it. Save over it?")
        .arg(shownSystemText(name));
}

} // namespace editor
