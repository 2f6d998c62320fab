#include "save_status.h"

#include "shown_text.h"
#include "status_text.h"

#include <QEvent>
#include <QLabel>
#include <QStatusBar>

#include <set>

SaveStatus::SaveStatus(const deck::CardList& cards, const deck::DeckTable& table,
                       const std::array<QLabel*, 16>& headers, QStatusBar* bar, QObject* parent)
    : QObject(parent), cards_(cards), table_(table), headers_(headers), bar_(bar)
{
}

void SaveStatus::refreshAll()
{
    // Validation looks at all 50 rows and fails on a shorter list.
    known_ = cards_.size() > deck::CardRowCount;
    if (known_)
        previews_ = deck::previewSave(cards_, table_);
    for (int deck = 1; deck <= deck::DeckCount; ++deck)
        refreshDeck(deck);
    show();
}

void SaveStatus::cellsChanged(const deck::CellList& cells)
{
    if (!known_)
        return;
    std::set<int> decks;
    for (const deck::Cell& cell : cells)
        decks.insert(cell.deck);
    for (int deck : decks) {
        previews_[deck] = deck::previewDeck(cards_, table_, deck);
        refreshDeck(deck);
    }
    show();
}

void SaveStatus::refreshDeck(int deck)
{
    QLabel* header = headers_[deck + 1];
    if (header == nullptr)
        return;
    // Marked as the summary names them: a deck that holds nothing loses
    // nothing.
    const deck::DeckPreview& preview = previews_[deck];
    const bool marked = known_ && preview.holdsCounts && preview.fate != deck::SaveFate::Keep;
    header->setForegroundRole(marked ? QPalette::Link : QPalette::WindowText);
    header->setToolTip(marked ? QString::fromStdString(deck::saveReasonText(preview)) : QString());
}

void SaveStatus::watch(QWidget* widget, int deck)
{
    if (widget == nullptr)
        return;
    watched_.insert(widget, deck);
    widget->installEventFilter(this);
}

bool SaveStatus::eventFilter(QObject* watched, QEvent* event)
{
    const int deck = watched_.value(watched, 0);
    switch (event->type()) {
    case QEvent::Enter:
        setHoveredDeck(deck);
        break;
    case QEvent::Leave:
        setHoveredDeck(0);
        break;
    case QEvent::FocusIn:
        setFocusedDeck(deck);
        break;
    case QEvent::FocusOut:
        setFocusedDeck(0);
        break;
    default:
        break;
    }
    return false;
}

void SaveStatus::setHoveredDeck(int deck)
{
    hoveredDeck_ = deck;
    hoverIsLatest_ = deck != 0;
    if (shownDeck() != shownDeck_)
        show();
}

void SaveStatus::setFocusedDeck(int deck)
{
    focusedDeck_ = deck;
    hoverIsLatest_ = deck == 0 && hoveredDeck_ != 0;
    if (shownDeck() != shownDeck_)
        show();
}

int SaveStatus::shownDeck() const
{
    const int latest = hoverIsLatest_ ? hoveredDeck_ : focusedDeck_;
    return latest != 0 ? latest : (hoverIsLatest_ ? focusedDeck_ : hoveredDeck_);
}

void SaveStatus::show()
{
    shownDeck_ = shownDeck();
    if (!known_) {
        bar_->clearMessage();
        return;
    }
    const std::string text = shownDeck_ != 0 ? deck::deckStatusText(shownDeck_, previews_[shownDeck_])
                                             : deck::saveSummaryText(previews_);
    bar_->showMessage(QString::fromStdString(text));
}

void SaveStatus::showRefusedAdd(const QString& cardName, int row, int deck)
{
    // The status bar lays out all it is given: a long name is cut first.
    bar_->showMessage(QString::fromStdString(
        deck::refusedAddText(editor::cutText(cardName, editor::MaxShownName).toStdString(), deck,
                             table_.count(row, deck), deck::deckTotal(table_, deck))));
}
