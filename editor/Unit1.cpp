#include "Unit1.h"

#include "deck_error.h"
#include "error_box.h"
#include "frozen_panes.h"
#include "program_icon.h"
#include "save.h"
#include "save_status.h"
#include "window_font.h"
#include "window_title.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStatusBar>

#include <algorithm>
#include <exception>

namespace {

const QString DesignedTitle = QStringLiteral("Character Configuration : Ostrid");
const QString RulesText =
    QStringLiteral("Each deck must include at least five different cards. No card can take "
                   "up more than half of the deck.");
const QString BarredNameToolTip = QStringLiteral("Barred: always saved as 0");
const QSize StartupOuterSize(1100, 600);
const QPoint StartupPlace(-4, 10);

// Messages, and the paths in them, carry bytes of the system code page.
QString displayText(const std::string& bytes)
{
    return QString::fromUtf8(deck::platform::decodeForDisplay(bytes));
}

// The title and names are shown by the card list's own code page, which a
// card file from another system may have.
QString displayText(const deck::CardList& cards, int entry)
{
    return QString::fromUtf8(deck::platform::decodeForDisplay(cards.entry(entry), cards.codePage()));
}

} // namespace

TForm1::TForm1(const QString& folder, QWidget* parent) : QMainWindow(parent), folder_(folder)
{
    // The font is set before any control exists, so each takes it on
    // creation rather than through a change sent to every control.
    setFont(editor::windowFont());
    setWindowTitle(DesignedTitle);
    setWindowIcon(editor::programIcon());
    resize(952, 613);

    panes_ = new FrozenPanes(this);
    setCentralWidget(panes_);
    connect(grid(), &GridView::plusClicked, this, &TForm1::addclick);
    connect(grid(), &GridView::minusClicked, this, &TForm1::subclick);

    Label1 = new QLabel(panes_->commandPane());
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(312, 16, 481, 13);
    Label1->setText(RulesText);
    Label1->adjustSize();

    const auto makeCommand = [this](const QString& caption, int left, int width) {
        auto* button = new QPushButton(caption, panes_->commandPane());
        button->setGeometry(left, 8, width, 25);
        return button;
    };
    Button1 = makeCommand(QStringLiteral("Save"), 8, 75);
    Button2 = makeCommand(QStringLiteral("Exit"), 168, 75);
    Button3 = makeCommand(QStringLiteral("AI Randomdeck"), 853, 91);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated, this,
            &TForm1::Button1Click);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this,
            &TForm1::Button2Click);

    // Below the scrolled client area, so nothing in it moves.
    status_ = new SaveStatus(cards, table, headerLabels, statusBar(), this);
    connect(grid(), &GridView::hoveredCellChanged, status_,
            [this](int, int deck) { status_->setHoveredDeck(deck); });
    connect(grid(), &GridView::focusedCellChanged, status_,
            [this](int, int deck) { status_->setFocusedDeck(deck); });

    startup();
    orderTabs();
    panes_->fitContentToControls();
    for (int d = 1; d <= deck::DeckCount; ++d) {
        status_->watch(headerLabels[d + 1], d);
        status_->watch(emptyButtons[d], d);
    }
    status_->refreshAll();
}

TForm1::~TForm1() = default;

GridView* TForm1::grid() const
{
    return panes_->view();
}

template <typename Handler> void TForm1::runHandler(Handler handler)
{
    // No error may cross the event loop: each ends its handler and is shown,
    // and the window goes on in the state the handler left.
    try {
        handler();
    } catch (const std::exception& error) {
        editor::reportError(displayText(error.what()), isVisible() ? this : nullptr);
    }
}

void TForm1::startup()
{
    runHandler([this] {
        if (!folder_.isEmpty())
            deck::platform::enterFolder(folder_.toLocal8Bit().toStdString());
        deck::readCardList(deck::CardFileName, cards);
        editor::setLiteralTitle(this, displayText(cards, 0));
        random = std::make_unique<deck::ClockSeededRandom>();
        placeWindow();
        deck::loadDeckTable(deck::DeckFileName, table);
        buildHeaderLabels();
        for (int row = 1; row <= deck::CardRowCount; ++row)
            buildRow(row);
        buildEmptyButtons();
    });
}

void TForm1::placeWindow()
{
    // Within the screen's available area, so that with the screen scaled up
    // the close box and the scroll bars are still on it.
    const QRect available = screen()->availableGeometry();
    wantedOuterSize_ = StartupOuterSize.boundedTo(available.size());
    const QPoint place(std::min(StartupPlace.x(), available.right() + 1 - wantedOuterSize_.width()),
                       std::min(StartupPlace.y(), available.bottom() + 1 - wantedOuterSize_.height()));
    move(place);
    applyOuterSize();
}

void TForm1::applyOuterSize()
{
    if (wantedOuterSize_.isEmpty())
        return;
    const QSize frame = frameGeometry().size() - size();
    resize(wantedOuterSize_ - frame);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The window system tells the frame's size only once the window is shown.
    if (!event->spontaneous() && !wantedOuterSize_.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this] {
                applyOuterSize();
                wantedOuterSize_ = QSize();
            },
            Qt::QueuedConnection);
}

void TForm1::buildHeaderLabels()
{
    for (int i = 1; i <= 15; ++i) {
        auto* label = new QLabel(i == 1 ? panes_->cornerPane() : panes_->deckHeaderPane());
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(i == 1 ? 5 : 60 * i + 85, 90, 60, 20);
        label->setText(i == 1 ? QString(5, u' ') : grid::deckHeading(i - 1));
        label->adjustSize();
        headerLabels[i] = label;
    }
}

void TForm1::buildRow(int row)
{
    if (!cards.hasCard(row))
        return;
    grid()->addRow(row, displayText(cards, row));
    if (cards.isBarred(row)) {
        grid()->setNameDimmed(row, true);
        grid()->setNameToolTip(row, BarredNameToolTip);
    }
    for (int d = 1; d <= deck::DeckCount; ++d)
        grid()->setCount(row, d, table.count(row, d));
}

void TForm1::buildEmptyButtons()
{
    for (int d = 1; d <= deck::DeckCount; ++d) {
        auto* button = new DButton(d, panes_->deckHeaderPane());
        button->setGeometry(grid::plusLeft(d), 50, 60, 30);
        button->setText(QStringLiteral("Empty"));
        connect(button, &QPushButton::clicked, this, [this, button] { delclick(button); });
        emptyButtons[d] = button;
    }
}

// Save, Exit, AI Randomdeck, the grid's buttons, then the "Empty" buttons.
void TForm1::orderTabs()
{
    QWidget* previous = Button1;
    const auto follow = [&previous](QWidget* next) {
        if (next == nullptr)
            return;
        setTabOrder(previous, next);
        previous = next;
    };
    follow(Button2);
    follow(Button3);
    follow(grid());
    for (int d = 1; d <= deck::DeckCount; ++d)
        follow(emptyButtons[d]);
}

void TForm1::showCells(const deck::CellList& cells)
{
    // The view passes over rows without a card.
    for (const deck::Cell& cell : cells)
        grid()->setCount(cell.row, cell.deck, table.count(cell.row, cell.deck));
    status_->cellsChanged(cells);
}

void TForm1::showDeck(int deck)
{
    deck::CellList cells;
    for (int row = 1; row <= deck::CardRowCount; ++row)
        cells.push_back({row, deck});
    showCells(cells);
}

deck::RandomSource& TForm1::randomSource()
{
    // Start-up seeds it; it is made here only when start-up stopped before.
    if (!random)
        random = std::make_unique<deck::ClockSeededRandom>();
    return *random;
}

void TForm1::saveAndEnd()
{
    deck::saveDecks(cards, table);
    ending_ = true;
    // The loop stops once this handler has returned.
    QCoreApplication::exit(0);
}

void TForm1::Button1Click()
{
    runHandler([this] { saveAndEnd(); });
}

void TForm1::Button2Click()
{
    QCoreApplication::exit(0);
}

void TForm1::Button3Click()
{
    runHandler([this] {
        // The drawn counts stay in the table when Save fails, and the grid
        // shows them before the error does.
        const auto showDrawn = qScopeGuard([this] {
            if (!ending_)
                showDeck(deck::AiDeck);
        });
        deck::fillAiDeck(cards, table, randomSource());
        saveAndEnd();
    });
}

void TForm1::addclick(ZButton sender)
{
    runHandler([&] {
        const std::int32_t before = table.count(sender.row, sender.column);
        showCells(deck::addCopy(table, sender.row, sender.column));
        if (table.count(sender.row, sender.column) == before)
            status_->showRefusedAdd(grid()->name(sender.row), sender.row, sender.column);
    });
}

void TForm1::subclick(ZButton sender)
{
    runHandler([&] { showCells(deck::removeCopy(table, sender.row, sender.column)); });
}

void TForm1::delclick(DButton* sender)
{
    runHandler([&] { showCells(deck::emptyDeck(cards, table, sender->column)); });
}
