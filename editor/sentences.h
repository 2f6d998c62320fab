#pragma once

#include "deck_text.h"
#include "rules.h"
#include "save.h"
#include "save_journal.h"
#include "startup_step.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>

// The translation context of the texts made outside any window class: the
// sentences below, the screen readers' names, the command line.
class Sentences {
    Q_DECLARE_TR_FUNCTIONS(Sentences)
};

namespace editor {

// The sentences the window says to the user of what the core reports: what
// Save and "+" will do, and the names of the steps that Undo and Redo take
// back and do again. Card names come in as shown.

// "Default", "PAL 1" to "PAL 12", "AI".
QString deckName(int deck);

// Why Save clears or resets the deck ("4 different cards: a deck needs at
// least 5"); empty for a deck that Save keeps.
QString saveReasonText(const deck::DeckPreview& preview);

// One deck's figures and what Save does to it ("PAL 3: 14 cards, 4 different.
// Save will clear it: 4 different cards: ...").
QString deckStatusText(int deck, const deck::DeckPreview& preview);

// Which counts the character plays from the deck once Save has written it,
// as the state file's blocks override each other (Default, then the
// palette's, then the AI deck when the computer plays): "palette 3 plays
// it", "palette 3 plays Default", "the computer plays each palette's deck".
QString playedText(int deck, const deck::DeckPreview& preview);

// A deck's header tooltip: what Save does to it and which counts are played
// ("PAL 3: Save clears it; palette 3 plays Default"), after why Save clears
// or resets it where it does; empty while there is no preview.
QString deckHeaderToolTip(int deck, const deck::DeckPreview& preview);

// The decks that hold counts now and that Save would clear or reset ("Save
// will clear PAL 3, AI; Default will be reset").
QString saveSummaryText(const deck::SavePreview& previews);

// Why "+" took no copy: the card already has half of the deck's total or more
// ("Fire Ball is at half of PAL 3 (7 of 14)").
QString refusedAddText(const QString& cardName, int deck, std::int32_t count, std::int32_t total);

// What a refused "+" needs, after why it refused ("Fire Ball is at half of
// PAL 3 (7 of 14): add other cards first").
QString refusedAddHintText(const QString& refused);

// What a cell's "+" and "-" do, as their actions are named for screen
// readers ("Add one Fire Ball to PAL 3", "Remove one Fire Ball from PAL 3").
QString addActionText(const QString& cardName, int deck);
QString removeActionText(const QString& cardName, int deck);
// A grid "+" before it is pressed: where its presses can bring the count
// ("Add one Fire Ball to PAL 3: up to 7"). now, for screen readers, adds the
// count it starts from ("...: now 2, up to 7"). A "+" that takes no copy
// says why instead of how far.
QString addPreviewText(const QString& cardName, int deck, std::int32_t count, std::int32_t reach,
                       std::int32_t total, bool now);
// A grid "-" before it is pressed, with the other cards its cut lowers
// ("Remove one Fire Ball from PAL 3. Also cuts Slash from 5 to 4"); now adds
// the count ("...: now 2").
QString removePreviewText(const QString& cardName, int deck, std::int32_t count,
                          const std::vector<deck::CutCount>& cuts, const deck::CardList& cards, bool now);
// What "Empty" takes out ("Empty PAL 3: takes out 14 cards of 6 kinds").
QString emptyPreviewText(int deck, const deck::EmptyTake& take);

// Comparing decks: the context menu's entries ("Compare with PAL 3", "Stop
// comparing"); a count's difference from the compared deck's ("+2", "-1"),
// and as a screen reader hears it ("2 more than PAL 3", "1 fewer than PAL
// 3", "as in PAL 3"); a heading with the number of cards that differ
// ("PAL 1 ≠4"), and in words for its tooltip ("PAL 1 differs from PAL 3
// in 4 cards").
QString compareMenuText(int deck);
QString stopComparingText();
QString differenceText(qint64 difference);
QString comparedCountText(qint64 difference, int compared);
// A count's accessible description: what its framed button does, and how it
// differs from the compared deck's, either of which may be empty.
QString cellDescriptionText(const QString& press, const QString& differs);
// A compared count's tooltip ("3: 2 more than PAL 3").
QString comparedCountToolTip(std::int32_t count, qint64 difference, int compared);
QString differsHeadingText(const QString& heading, int differing);
QString differsText(int deck, int compared, int differing);

// A count that "+" stopped short of the one asked for ("Fire Ball stopped at
// 3: a card can hold at most half of PAL 3"); several, one after another.
QString stoppedShortText(const deck::CardList& cards, const std::vector<deck::ShortCount>& cells);

// The zoom the window now shows ("Zoom 150%").
QString zoomText(int percent);

// Why Save cannot run on a card list without all 50 rows, as what to write
// ("names.txt has 30 card rows; write || for each row without a card, up to
// row 50"), for the status bar; and the error box's, which says how to go on
// once it is written.
QString shortCardListText(int entries);
QString shortCardListError(int entries);

// What stopped start-up before it read the card file ("Start-up stopped:
// names.txt could not be read"); empty once the card file was read. Where
// the card file is not there at all, missingFrom names the folder that lacks
// it ("names.txt is missing from /home/ann").
QString startupStoppedText(editor::StartupStep reached, const QString& missingFrom = QString());

// The window's ways to another character and back to this one's files: the
// keys' entries, the folder dialog's title, and what a reading again kept of
// the unsaved counts ("Read the folder again, keeping your changes to PAL 3
// and AI").
QString openFolderMenuText();
QString readAgainMenuText();
QString chooseFolderTitle();
QString readAgainText(const std::vector<int>& keptDecks);

// What start-up did by itself, each notice in turn, in one line.
QString noticesText(const QStringList& notices);

// Start-up could not read the deck file: no grid was built, and Save writes
// both files from zero counts.
QString missingDeckFileText();

// "+ Fire Ball in PAL 3", "- Fire Ball in PAL 3".
QString addStepText(const QString& cardName, int deck);
QString removeStepText(const QString& cardName, int deck);
// "Empty PAL 3".
QString emptyStepText(int deck);
// The draw of a AI Randomdeck whose Save failed.
QString aiDrawStepText();
// What a Save that kept the window open changed in the grid.
QString saveStepText();

// A barred card's name as its tooltip and screen readers describe it.
QString barredNameText();

// The decks from first to last: "PAL 3", "PAL 3, PAL 4", "PAL 1 to PAL 5".
QString deckRangeText(int firstDeck, int lastDeck);
// A count typed into one cell ("Fire Ball = 4 in PAL 3"), or into every
// selected cell ("Set to 4 in PAL 1 to PAL 3").
QString typedStepText(const QString& cardName, std::int32_t count, int deck);
QString typedIntoStepText(std::int32_t count, int firstDeck, int lastDeck);
// "Delete in PAL 3", "Paste into PAL 3, PAL 4", "Fill right", "Fill down".
QString deleteStepText(int firstDeck, int lastDeck);
QString pasteStepText(int firstDeck, int lastDeck);
QString fillStepText(bool down);

// What the count editor refuses to take, as typed.
QString refusedCountText(const QString& typed);
// A paste refused whole: it holds something other than whole counts, or it
// runs past the grid's last row or deck.
QString refusedPasteText();
QString pastePastGridText();
// The count editor as screen readers know it ("Count of Fire Ball in PAL 3").
QString countEditorName(const QString& cardName, int deck);
// The context menu's deck entries, and the names of their steps: "Copy PAL
// 3 to" over the decks, "Copy PAL 3 to PAL 5", "Copy Default to every
// palette"; "Copy PAL 3 as text", "Paste text into PAL 3".
QString copyDeckMenuText(int deck);
QString everyPaletteMenuText();
QString copyDeckStepText(int from, int to);
QString copyToPalettesStepText(int from);
QString copyDeckTextMenuText(int deck);
QString pasteDeckTextStepText(int deck);
QString copyAllDecksTextMenuText();
QString pasteDecksTextStepText();
// The lines of a pasted text that were not taken, one to a line with its
// number, for the box that lists them.
QString unreadLinesText(const QList<deck_text::Problem>& problems);

// Asked before the window closes with counts that differ from those last
// read or saved ("Quit without saving? Your changes to PAL 3 and AI will be
// lost."), and the answer that closes.
QString quitQuestion(const std::vector<int>& changedDecks);
QString quitAnswerText();

// "Undone: Empty PAL 3", "Redone: Empty PAL 3".
QString undoneText(const QString& step);
QString redoneText(const QString& step);

// What Save changed in the grid ("Saved. PAL 3 was cleared; Default was
// reset"; "Saved." when nothing shown changed).
QString savedText(const deck::SaveChanges& changes);

// The status bar's line for what the start-up repair did; empty for nothing.
QString repairText(deck::RepairOutcome outcome);
// The status bar's line for files the repair had to leave, each with where
// it is and why; empty for none.
QString leftoverText(const std::vector<deck::Leftover>& leftovers);
// A failure of the core as the user reads it: the core's messages in the
// window's language, line by line, each file's path and the system's cause
// as they came; a message of another form as it is.
QString coreErrorText(const QString& message);

// Asked before Save replaces a file another program changed.
QString changedFileQuestion(const std::string& name);

} // namespace editor
