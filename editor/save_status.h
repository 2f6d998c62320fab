#pragma once

#include "card_list.h"
#include "deck_table.h"
#include "rules.h"
#include "save.h"
#include "startup_step.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

class QLabel;
class QStatusBar;
class QWidget;

// What Save will do to the decks, kept up to date as counts change. The
// status bar's left part names the deck under the mouse or with the
// keyboard focus, or shows a passing message; its right part always says
// what Save will do to all of them, or why it cannot run. The headers of the
// decks Save would clear or reset are marked as warnings, in bold and a
// warning colour that reads on the window's background, with the reason in
// their tooltips. What start-up did by itself, such as putting right an
// interrupted Save, stands in the left part until the first edit; where
// start-up stopped before the card file was read, the right part says what
// stopped it.
//
// Only the decks of changed cells are looked at again. A card list that
// lacks rows leaves the deck part empty, as Save would only fail.
class SaveStatus : public QObject {
    Q_OBJECT
public:
    SaveStatus(const deck::CardList& cards, const deck::DeckTable& table, QStatusBar* bar, QObject* parent);

    // The label over a deck's column, marked as Save's fate for the deck
    // says; none until it is given, or after null.
    void setHeader(int deck, QLabel* header);

    // Every deck looked at anew, after start-up (or a reading again of the
    // folder), which got as far as reached: with the deck file read, the
    // grid was built. The start-up notices of an earlier start go. Where
    // the card file was not there at all, missingFrom names the folder.
    void refreshAll(editor::StartupStep reached = editor::StartupStep::DeckFileRead,
                    const QString& missingFrom = QString());
    // Counts changed, or an edit was made that changed none: the first
    // ends the start-up notices.
    void cellsChanged(const deck::CellList& cells);
    // A widget that stands for a deck while the mouse is over it or it has
    // the keyboard focus.
    void watch(QWidget* widget, int deck);
    void setHoveredDeck(int deck);
    void setFocusedDeck(int deck);
    // A passing message in the left part (why "+" took no copy, what was
    // undone, what Save changed), until a count changes or another deck's
    // status is due.
    void showMessage(const QString& text);
    // Says why "+" took no copy, as such a message.
    void showRefusedAdd(const QString& cardName, int row, int deck);
    // A line of what start-up did by itself, shown in the left part in place
    // of any deck's status until the first edit, after the lines added
    // before it. Empty text adds none.
    void addStartupNotice(const QString& text);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // restyle: mark the header anew even where its mark stays, as for a new
    // theme.
    void refreshDeck(int deck, bool restyle = false);
    // The deck whose status is due, or 0 for the summary.
    int shownDeck() const;
    void show();
    QString summaryText() const;

    const deck::CardList& cards_;
    const deck::DeckTable& table_;
    std::array<QLabel*, deck::DeckCount + 1> headers_{};
    QStatusBar* bar_;
    // The bar's right part.
    QLabel* summary_;
    editor::StartupStep reached_ = editor::StartupStep::DeckFileRead;
    QString missingFrom_;
    deck::SavePreview previews_{};
    // Save can be previewed: the card list has every row.
    bool hasPreviews_ = false;
    int hoveredDeck_ = 0;
    int focusedDeck_ = 0;
    // The one that changed last is shown while both are set.
    bool hoverIsLatest_ = false;
    // What the bar was last set for; -1 before that.
    int shownDeck_ = -1;
    QHash<const QObject*, int> watched_;
    // The panes that hold headers.
    QSet<const QObject*> themed_;
    // Whether each deck's header is drawn marked.
    std::array<bool, deck::DeckCount + 1> markShown_{};
    QStringList notices_;
};
