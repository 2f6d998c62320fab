#include "save_status.h"

#include "contrast.h"
#include "look_cache.h"
#include "sentences.h"
#include "shown_text.h"

#include <QEvent>
#include <QLabel>
#include <QStatusBar>

#include <set>

namespace {

// Amber, made darker or lighter as the background needs.
const QColor WarningColour(0xD0, 0x60, 0x00);

} // namespace

SaveStatus::SaveStatus(const deck::CardList& cards, const deck::DeckTable& table, QStatusBar* bar,
                       QObject* parent)
    : QObject(parent), cards_(cards), table_(table), bar_(bar), summary_(new LineLabel(bar))
{
    summary_->setObjectName(QStringLiteral("saveSummary"));
    bar_->addPermanentWidget(summary_);
}

void SaveStatus::setHeader(int deck, QLabel* header)
{
    if (deck < 1 || deck > deck::DeckCount)
        return;
    headers_[deck] = header;
    // A new label is drawn as its pane gives it.
    markShown_[deck] = false;
}

void SaveStatus::refreshAll(editor::StartupStep reached, const QString& missingFrom)
{
    reached_ = reached;
    missingFrom_ = missingFrom;
    notices_.clear();
    // Validation looks at all 50 rows and fails on a shorter list.
    hasPreviews_ = cards_.size() > deck::CardRowCount;
    if (hasPreviews_)
        previews_ = deck::previewSave(cards_, table_);
    for (int deck = 1; deck <= deck::DeckCount; ++deck)
        refreshDeck(deck);
    show();
}

void SaveStatus::cellsChanged(const deck::CellList& cells)
{
    const bool hadNotice = !notices_.isEmpty();
    notices_.clear();
    if (!hasPreviews_) {
        if (hadNotice)
            show();
        return;
    }
    std::set<int> decks;
    for (const deck::Cell& cell : cells)
        decks.insert(cell.deck);
    for (int deck : decks) {
        previews_[deck] = deck::previewDeck(cards_, table_, deck);
        refreshDeck(deck);
    }
    show();
}

void SaveStatus::refreshDeck(int deck, bool restyle)
{
    QLabel* header = headers_[deck];
    if (header == nullptr)
        return;
    // Marked as the summary names them: a deck that holds nothing loses
    // nothing.
    const deck::DeckPreview& preview = previews_[deck];
    const bool marked = hasPreviews_ && preview.holdsCounts && preview.fate != deck::SaveFate::Keep;
    QWidget* pane = header->parentWidget();
    // The warning colour is made for the pane's background: a new theme
    // makes it anew.
    if (!themed_.contains(pane)) {
        themed_.insert(pane);
        pane->installEventFilter(this);
    }
    header->setToolTip(hasPreviews_ ? editor::deckHeaderToolTip(deck, preview) : QString());
    if (marked == markShown_[deck] && !restyle)
        return;
    markShown_[deck] = marked;
    if (marked) {
        // A warning rather than the link colour, which reads as a link.
        QFont bold = pane->font();
        bold.setBold(true);
        QPalette colours = pane->palette();
        colours.setColor(QPalette::WindowText,
                         editor::readableOn(WarningColour, colours.color(pane->backgroundRole())));
        header->setFont(bold);
        header->setPalette(colours);
    } else {
        // Back to what the pane gives.
        header->setFont(QFont());
        header->setPalette(QPalette());
    }
    header->adjustSize();
}

void SaveStatus::watch(QWidget* widget, int deck)
{
    if (widget == nullptr)
        return;
    watched_.insert(widget, deck);
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this](QObject* gone) { watched_.remove(gone); });
}

bool SaveStatus::eventFilter(QObject* watched, QEvent* event)
{
    // A bold header keeps the font it was given: a new zoom's font, as a
    // new theme, marks it anew.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) &&
        themed_.contains(watched)) {
        for (int deck = 1; deck <= deck::DeckCount; ++deck)
            refreshDeck(deck, true);
        return false;
    }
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
    // A notice may be longer than the bar has room for: its tooltip holds
    // it whole.
    const QString notice = editor::noticesText(notices_);
    if (bar_->toolTip() != notice)
        bar_->setToolTip(notice);
    if (!notices_.isEmpty())
        bar_->showMessage(notice);
    else if (hasPreviews_ && shownDeck_ != 0)
        bar_->showMessage(editor::deckStatusText(shownDeck_, previews_[shownDeck_]));
    else
        bar_->clearMessage();
    // Set only when it changes: each change is announced to screen readers.
    const QString summary = summaryText();
    if (summary != summary_->text())
        summary_->setText(summary);
}

QString SaveStatus::summaryText() const
{
    // No count can be told of a card file that was never read.
    const QString stopped = editor::startupStoppedText(reached_, missingFrom_);
    if (!stopped.isEmpty())
        return stopped;
    if (!hasPreviews_)
        return editor::shortCardListText(cards_.size());
    if (reached_ != editor::StartupStep::DeckFileRead)
        return editor::missingDeckFileText();
    return editor::saveSummaryText(previews_);
}

void SaveStatus::showMessage(const QString& text)
{
    bar_->showMessage(text);
}

void SaveStatus::addStartupNotice(const QString& text)
{
    if (text.isEmpty())
        return;
    notices_ << text;
    show();
}

void SaveStatus::showRefusedAdd(const QString& cardName, int row, int deck)
{
    // The status bar lays out all it is given: a long name is cut first.
    showMessage(editor::refusedAddText(editor::cutText(cardName, editor::MaxShownName), deck,
                                       table_.count(row, deck), deck::deckTotal(table_, deck)));
}
