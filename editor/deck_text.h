#pragma once

#include "deck_table.h"
#include "rules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// A deck as lines of text, to share or keep: "// PAL 3", then "N Name" for
// each card the deck holds, in row order. The names are the grid's, so a
// barred card keeps its "*". The block names stay English whatever the
// window's language, so that a text reads back in any of them.
//
// names holds the name shown for each row, index 1 to 50, empty where the
// row has no card.
namespace deck_text {

// "Default", "PAL 1" to "PAL 12", "AI".
QString blockName(int deck);

QString deckText(int deck, const QStringList& names, const deck::DeckTable& table);
// One block for each deck that holds cards, a blank line between them.
QString allDecksText(const QStringList& names, const deck::DeckTable& table);

// A line that was not taken.
struct Problem {
    enum class Kind {
        NotUnderstood, // not "N Name", "Nx Name" or "Name xN", or outside a deck's block
        NoSuchCard,    // no row with that name is left
    };
    int line = 0; // from 1
    Kind kind = Kind::NotUnderstood;
    QString text;
};

// Counts for a deck read from text: every row with a card has its count, 0
// where no line names it.
struct ReadDeck {
    std::vector<deck::WantedCount> counts;
    bool understood = false; // at least one line named a card
};

struct ReadText {
    // The decks whose blocks the text has (for one deck read alone: that deck).
    std::map<int, ReadDeck> decks;
    QList<Problem> problems;
};

// Lines "N Name", "Nx Name" or "Name xN" for the one deck; lines starting
// with "//" and blank lines are passed over. A name is the first row shown
// so that no earlier line took.
ReadText readDeckText(int deck, const QString& text, const QStringList& names);
// Blocks headed "// Default" to "// AI", each read as one deck's lines.
ReadText readDecksText(const QString& text, const QStringList& names);

} // namespace deck_text
