#pragma once

#include "card_list.h"
#include "deck_table.h"
#include "rules.h"
#include "save_preview.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <array>

class QLabel;
class QStatusBar;
class QWidget;

// What Save will do to the decks, kept up to date as counts change: the
// status bar names the deck under the mouse or with the keyboard focus, or
// else the decks Save would clear or reset, and those decks' headers are
// drawn in the palette's link colour with the reason in their tooltips.
//
// Only the decks of changed cells are looked at again. A card list that
// lacks rows leaves the bar empty, as Save would only fail.
class SaveStatus : public QObject {
    Q_OBJECT
public:
    // headers: the window's header labels, indexed from 1 (label d + 1 heads
    // deck d), null until built.
    SaveStatus(const deck::CardList& cards, const deck::DeckTable& table,
               const std::array<QLabel*, 16>& headers, QStatusBar* bar, QObject* parent);

    // Every deck looked at anew, after start-up.
    void refreshAll();
    void cellsChanged(const deck::CellList& cells);
    // A widget that stands for a deck while the mouse is over it or it has
    // the keyboard focus.
    void watch(QWidget* widget, int deck);
    void setHoveredDeck(int deck);
    void setFocusedDeck(int deck);
    // Says why "+" took no copy, until a count changes or another deck's
    // status is due.
    void showRefusedAdd(const QString& cardName, int row, int deck);
    // A line of news shown in place of the summary until a count changes.
    void showNotice(const QString& text);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshDeck(int deck);
    // The deck whose status is due, or 0 for the summary.
    int shownDeck() const;
    void show();

    const deck::CardList& cards_;
    const deck::DeckTable& table_;
    const std::array<QLabel*, 16>& headers_;
    QStatusBar* bar_;
    deck::SavePreview previews_{};
    bool known_ = false;
    int hoveredDeck_ = 0;
    int focusedDeck_ = 0;
    // The one that changed last is shown while both are set.
    bool hoverIsLatest_ = false;
    // What the bar was last set for; -1 before that.
    int shownDeck_ = -1;
    QHash<const QObject*, int> watched_;
    QString notice_;
};
