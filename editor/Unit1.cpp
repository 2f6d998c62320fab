#include "Unit1.h"

#include "card_encoding.h"
#include "count_text.h"
#include "deck_error.h"
#include "deck_text.h"
#include "edit_step.h"
#include "file_system.h"
#include "folder_choice.h"
#include "frozen_panes.h"
#include "grid_accessible.h"
#include "grid_geometry.h"
#include "message_box.h"
#include "save.h"
#include "save_journal.h"
#include "save_status.h"
#include "sentences.h"
#include "shown_text.h"
#include "start_panel.h"
#include "window_setup.h"
#include "zoom.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolTip>
#include <QUndoStack>

#include <algorithm>
#include <exception>

namespace {

const QSize StartupOuterSize(1100, 600);
// The commands' and the rules line's designed places, above the "Empty"
// buttons.
const QRect RulesPlace(312, 16, 481, 13);
const QRect SavePlace(8, 8, 75, 25);
const QRect ExitPlace(168, 8, 75, 25);
const QRect RandomDeckPlace(853, 8, 91, 25);
const QPoint StartupPlace(-4, 10);
// A window manager frames the window some time after it is shown: the
// start-up place is kept while the frame may still change.
constexpr int FrameWatchMs = 50;
constexpr int FrameWatchTicks = 40;
const QKeySequence SaveAndKeepEditingKey(Qt::CTRL | Qt::Key_S);
const QKeySequence ExitKey(Qt::CTRL | Qt::Key_Q);
const QKeySequence CopyAsTextKey(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
const QKeySequence PasteTextKey(Qt::CTRL | Qt::SHIFT | Qt::Key_V);
const QKeySequence OpenKey(Qt::CTRL | Qt::Key_O);
const QKeySequence ReadAgainKey(Qt::Key_F5);
const QKeySequence NextRegionKey(Qt::Key_F6);
const QKeySequence PreviousRegionKey(Qt::SHIFT | Qt::Key_F6);
const QKeySequence ZoomInKey(Qt::CTRL | Qt::Key_Equal);
const QKeySequence ZoomOutKey(Qt::CTRL | Qt::Key_Minus);
const QKeySequence UnzoomKey(Qt::CTRL | Qt::Key_0);

// A designed place as shown at the window's zoom: each number multiplied.
QRect zoomedPlace(const QRect& designed)
{
    return QRect(grid::zoomed(designed.x()), grid::zoomed(designed.y()), grid::zoomed(designed.width()),
                 grid::zoomed(designed.height()));
}

// Header label i at its place, sized to its text: label 1 over the names,
// label d + 1 over deck d.
void placeHeading(QLabel* label, int i)
{
    label->setGeometry(zoomedPlace(QRect(i == 1 ? grid::NameLeft : grid::headingLeft(i - 1), grid::HeadingTop,
                                         grid::DeckPitch, grid::HeadingHeight)));
    label->adjustSize();
}

QRect emptyButtonPlace(int deck)
{
    return zoomedPlace(QRect(grid::plusLeft(deck), grid::EmptyTop, grid::DeckPitch, grid::EmptyHeight));
}

QSize zoomedSize(const QSize& designed)
{
    return QSize(grid::zoomed(designed.width()), grid::zoomed(designed.height()));
}

// The title the window was designed with, until a card list gives its own.
QString designedTitle()
{
    return TForm1::tr("Character Configuration : Ostrid");
}

QString withKey(const QString& text, const QKeySequence& key)
{
    return TForm1::tr("%1 (%2)", "a tooltip and its key").arg(text, key.toString(QKeySequence::NativeText));
}

// The text over deck d's column: "Default", "PAL 1" to "PAL 12", " AI". The
// AI deck's heading keeps the space it was designed with.
QString deckHeading(int deck)
{
    const QString name = editor::deckName(deck);
    return deck == deck::AiDeck ? u' ' + name : name;
}

// A compared deck's heading within its deck's width, in the font the
// label has (bold where its deck is marked): where the whole would not fit,
// the deck's name is cut and the count of differing cards kept.
QString differsHeading(const QLabel& label, int deck, int differing)
{
    const QFontMetrics metrics(label.font());
    const QString whole = editor::differsHeadingText(deckHeading(deck), differing);
    const int room = grid::zoomed(grid::DeckPitch);
    if (metrics.horizontalAdvance(whole) <= room)
        return whole;
    const int mark = metrics.horizontalAdvance(editor::differsHeadingText(QString(), differing));
    return editor::differsHeadingText(metrics.elidedText(deckHeading(deck), Qt::ElideRight, room - mark),
                                      differing);
}

// A menu entry shows a name's "&" rather than taking it for a mnemonic.
QString menuText(const QString& text)
{
    return QString(text).replace(u'&', QStringLiteral("&&"));
}

class EnterPress : public QObject {
public:
    explicit EnterPress(QAbstractButton* button) : QObject(button), button_(button)
    {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != button_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (!key->isAutoRepeat())
            button_->click();
        return true;
    }

private:
    QAbstractButton* button_;
};

// Enter, on the main keys or the keypad, presses the button while it has the
// focus, as Space does. The filter that does it belongs to the button.
void pressOnEnter(QAbstractButton* button)
{
    new EnterPress(button);
}

// A left click on a widget that has no click of its own, as on a deck's
// header. The filter belongs to the widget.
class LeftClick : public QObject {
public:
    LeftClick(QWidget* widget, std::function<void()> clicked) : QObject(widget), clicked_(std::move(clicked))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        clicked_();
        return true;
    }

private:
    std::function<void()> clicked_;
};

} // namespace

TForm1::TForm1(const deck::platform::FolderName& folder, QWidget* parent)
    : QMainWindow(parent), editTarget_{table, [this](const deck::CellList& cells, const QString& said) {
                                           // A step's cells are those it changed, each once.
                                           // The headers' marks first: a compared deck's
                                           // heading is fitted to the font its mark gives it.
                                           status_->cellsChanged(cells);
                                           grid()->cellsChanged(cells);
                                           status_->showMessage(said);
                                       }}
{
    // Before the grid exists, so that Qt never builds it a plain widget's
    // interface; installing it again changes nothing.
    QAccessible::installFactory(makeGridAccessible);
    // The zoom the user last chose, before anything is laid out. The font
    // is set before any control exists, so each takes it on creation rather
    // than through a change sent to every control.
    grid::setZoomPercent(editor::savedZoom());
    setFont(editor::zoomedFont(editor::windowFont(), grid::zoomPercent()));
    // Tooltips too, where the platform would give them another font and
    // colours.
    editor::setToolTipLook(this);
    setWindowTitle(designedTitle());
    setWindowIcon(editor::programIcon());
    resize(952, 613);

    panes_ = new FrozenPanes(this);
    setCentralWidget(panes_);
    connect(grid(), &GridView::plusClicked, this, &TForm1::addclick);
    connect(grid(), &GridView::minusClicked, this, &TForm1::subclick);
    connect(grid(), &GridView::contextMenuWanted, this, &TForm1::showContextMenu);
    connect(grid(), &GridView::comparisonChanged, this, &TForm1::showComparison);

    Label1 = new LineLabel(panes_->commandPane());
    Label1->setText(tr("Each deck must include at least five different cards. No card can take up more "
                       "than half of the deck."));

    const auto makeCommand = [this](const QString& caption) {
        return new QPushButton(caption, panes_->commandPane());
    };
    Button1 = makeCommand(tr("Save"));
    Button2 = makeCommand(tr("Exit"));
    Button3 = makeCommand(tr("AI Randomdeck"));
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    Button1->setToolTip(tr("Checks the decks, writes deck.dat and cfg.txt, and closes"));
    Button2->setToolTip(withKey(tr("Closes without writing anything"), ExitKey));
    Button3->setToolTip(
        tr("Fills cards 1 to 24 of the AI deck at random, then saves as Save does and closes"));
    for (QPushButton* button : {Button1, Button2, Button3})
        pressOnEnter(button);
    connect(new QShortcut(ExitKey, this), &QShortcut::activated, this, &TForm1::Button2Click);
    buildHistory();
    buildDeckActions();
    buildZoomActions();

    // Below the scrolled client area, so nothing in it moves.
    status_ = new SaveStatus(cards, table, statusBar(), this);
    connect(grid(), &GridView::hoveredCellChanged, status_,
            [this](int, int deck) { status_->setHoveredDeck(deck); });
    connect(grid(), &GridView::focusedCellChanged, status_,
            [this](int, int deck) { status_->setFocusedDeck(deck); });

    setAcceptDrops(true);

    connectGridEditing();
    readFolder(folder, false);
}

TForm1::~TForm1() = default;

void TForm1::readFolder(const deck::platform::FolderName& folder, bool keepEdits)
{
    if (!folder.empty()) {
        bool entered = false;
        runHandler([&] {
            deck::platform::enterFolder(folder);
            entered = true;
        });
        // Not entered: the window keeps the character it had; at the start,
        // none, and the status bar says why.
        if (!entered) {
            if (reached_ == editor::StartupStep::Begun)
                showRead({});
            return;
        }
    }
    const deck::DeckTable edited = table;
    const deck::DeckTable saved = savedTable_;
    const GridButton framed = grid()->focusedButton();
    dropCharacter();
    readFiles();
    savedTable_ = table;
    if (keepEdits) {
        // Over the counts just read; the grid paints the table as it is
        // then, and the status bar reads it below.
        std::vector<int> kept;
        for (int deck = 1; deck <= deck::DeckCount; ++deck) {
            bool keptAny = false;
            for (int row = 1; row <= deck::CardRowCount && row < cards.size(); ++row) {
                if (edited.count(row, deck) == saved.count(row, deck))
                    continue;
                table.setCount(row, deck, edited.count(row, deck));
                keptAny = keptAny || table.count(row, deck) != savedTable_.count(row, deck);
            }
            if (keptAny)
                kept.push_back(deck);
        }
        startupNotices_.prepend(editor::readAgainText(kept));
    }
    showRead(keepEdits ? framed : GridButton{});
    if (reached_ >= editor::StartupStep::CardFileRead)
        editor::rememberFolder(deck::platform::workingFolder());
}

void TForm1::dropCharacter()
{
    // Comparing ends with the decks compared.
    grid()->setComparedDeck(0);
    grid()->clearModel();
    for (int d = 1; d <= deck::DeckCount; ++d)
        status_->setHeader(d, nullptr);
    for (QLabel*& label : headerLabels) {
        delete label;
        label = nullptr;
    }
    for (DButton*& button : emptyButtons) {
        delete button;
        button = nullptr;
    }
    lastEmpty_ = nullptr;
    cards.clear();
    table = deck::DeckTable();
    savedTable_ = table;
    snapshot_ = deck::FolderSnapshot();
    history_->clear();
    startupNotices_.clear();
    cardFileMissing_ = false;
    setWindowTitle(designedTitle());
}

void TForm1::showRead(const GridButton& framed)
{
    for (int d = 1; d <= deck::DeckCount; ++d) {
        QLabel* header = headerLabels[d + 1];
        status_->setHeader(d, header);
        status_->watch(header, d);
        status_->watch(emptyButtons[d], d);
        // A deck's header selects its column.
        if (header != nullptr)
            new LeftClick(header, [this, d] { grid()->selectDeck(d); });
        for (QWidget* widget : {static_cast<QWidget*>(header), static_cast<QWidget*>(emptyButtons[d])}) {
            if (widget == nullptr)
                continue;
            widget->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(widget, &QWidget::customContextMenuRequested, this,
                    [this, widget, d](const QPoint& pos) { showContextMenu(widget->mapToGlobal(pos), d); });
        }
    }
    const bool noCards = reached_ < editor::StartupStep::CardFileRead;
    // In the grid's place while no card list is read; made the first time
    // it is, as most starts find a character.
    if (noCards && startPanel_ == nullptr) {
        startPanel_ = new StartPanel(panes_);
        startPanel_->openButton()->setToolTip(withKey(tr("Opens the folder dialog"), OpenKey));
        connect(startPanel_, &StartPanel::openWanted, this, &TForm1::chooseAndOpen);
        connect(startPanel_, &StartPanel::recentChosen, this, &TForm1::openAnother);
        panes_->setStandIn(startPanel_);
    }
    if (noCards)
        startPanel_->setRecentFolders(editor::recentFolders());
    if (startPanel_ != nullptr)
        startPanel_->setVisible(noCards);
    orderTabs();
    layOutControls();
    status_->refreshAll(reached_, missingFrom());
    for (const QString& notice : startupNotices_)
        status_->addStartupNotice(notice);
    if (isVisible())
        placeFocus(framed);
}

void TForm1::placeFocus(const GridButton& framed)
{
    // On the grid's first "+", so that a first Enter adds a card rather
    // than saving and closing; without a grid, on the way to a character.
    if (grid()->hasRow(framed.row))
        grid()->focusButton(framed);
    else if (grid()->firstButton().isValid())
        grid()->focusButton(grid()->firstButton());
    else if (startPanelShown())
        startPanel_->openButton()->setFocus(Qt::OtherFocusReason);
}

bool TForm1::startPanelShown() const
{
    return startPanel_ != nullptr && !startPanel_->isHidden();
}

QString TForm1::missingFrom() const
{
    return cardFileMissing_ ? editor::shownFolder(deck::platform::workingFolder()) : QString();
}

void TForm1::chooseAndOpen()
{
    runHandler([this] {
        // Beside this character, among the others, where one is open.
        const QString chosen = editor::chooseFolder(this, reached_ >= editor::StartupStep::CardFileRead);
        if (!chosen.isEmpty())
            openAnother(editor::folderNamed(chosen));
    });
}

void TForm1::openAnother(const deck::platform::FolderName& folder)
{
    runHandler([&] {
        if (mayQuit())
            readFolder(folder, false);
    });
}

void TForm1::readAgain()
{
    runHandler([this] { readFolder({}, true); });
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (editor::droppedFolder(event->mimeData()))
        event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event)
{
    if (editor::droppedFolder(event->mimeData()))
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const std::optional<QString> folder = editor::droppedFolder(event->mimeData());
    if (!folder)
        return;
    event->acceptProposedAction();
    // Once the drop is over: the question and the reading may show boxes,
    // which the system's drag would otherwise wait on.
    QTimer::singleShot(0, this, [this, name = editor::folderNamed(*folder)] { openAnother(name); });
}

void TForm1::changeEvent(QEvent* event)
{
    // A theme changed while the window is open: the tooltips follow it.
    if (event->type() == QEvent::PaletteChange)
        editor::setToolTipLook(this);
    QMainWindow::changeEvent(event);
}

void TForm1::buildHistory()
{
    history_ = new QUndoStack(this);
    undoAction = new QAction(this);
    redoAction = new QAction(this);
    undoAction->setShortcuts(QKeySequence::Undo);
    // Ctrl+Y and Ctrl+Shift+Z both, whichever the platform names first.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})
        if (!redoKeys.contains(key))
            redoKeys.append(key);
    redoAction->setShortcuts(redoKeys);
    // Each names the step it would act on, and is off while there is none.
    const auto follow = [this] {
        undoAction->setEnabled(history_->canUndo());
        undoAction->setText(history_->canUndo() ? tr("Undo %1").arg(menuText(history_->undoText()))
                                                : tr("Undo"));
        redoAction->setEnabled(history_->canRedo());
        redoAction->setText(history_->canRedo() ? tr("Redo %1").arg(menuText(history_->redoText()))
                                                : tr("Redo"));
    };
    follow();
    connect(history_, &QUndoStack::indexChanged, this, follow);
    connect(undoAction, &QAction::triggered, this, [this] { runHandler([this] { history_->undo(); }); });
    connect(redoAction, &QAction::triggered, this, [this] { runHandler([this] { history_->redo(); }); });

    saveKeepAction = new QAction(tr("Save and keep editing"), this);
    saveKeepAction->setShortcut(SaveAndKeepEditingKey);
    connect(saveKeepAction, &QAction::triggered, this, &TForm1::saveAndKeepEditing);
    readAgainAction = new QAction(editor::readAgainMenuText(), this);
    readAgainAction->setShortcut(ReadAgainKey);
    connect(readAgainAction, &QAction::triggered, this, &TForm1::readAgain);
    openAction = new QAction(editor::openFolderMenuText(), this);
    openAction->setShortcut(OpenKey);
    connect(openAction, &QAction::triggered, this, &TForm1::chooseAndOpen);
    // Their keys work anywhere in the window.
    addActions({undoAction, redoAction, saveKeepAction, readAgainAction, openAction});
}

void TForm1::showContextMenu(const QPoint& globalPos, int deck)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(undoAction);
    menu->addAction(redoAction);
    menu->addSeparator();
    DButton* empty = deck >= 1 && deck <= deck::DeckCount ? emptyButtons[deck] : nullptr;
    if (empty != nullptr)
        menu->addAction(editor::emptyStepText(deck), this, [this, empty] { delclick(empty); });
    addDeckEntries(menu, deck);
    const int compared = grid()->comparedDeck();
    if (deck >= 1 && deck <= deck::DeckCount && deck != compared)
        menu->addAction(editor::compareMenuText(deck), this, [this, deck] { grid()->setComparedDeck(deck); });
    if (compared != 0)
        menu->addAction(editor::stopComparingText(), this, [this] { grid()->setComparedDeck(0); });
    if (!menu->actions().constLast()->isSeparator())
        menu->addSeparator();
    menu->addAction(saveKeepAction);
    menu->addSeparator();
    menu->addAction(readAgainAction);
    menu->addAction(openAction);
    menu->popup(globalPos);
}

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
    } catch (const deck::ShortCardList& error) {
        // Said as what to write in the file, not as the list's index; with
        // no card list read, what stopped its reading.
        editor::reportError(reached_ < editor::StartupStep::CardFileRead
                                ? editor::startupStoppedText(reached_, missingFrom())
                                : editor::shortCardListError(error.entries()),
                            isVisible() ? this : nullptr);
    } catch (const std::exception& error) {
        editor::reportError(editor::coreErrorText(editor::shownSystemText(error.what())),
                            isVisible() ? this : nullptr);
    }
}

void TForm1::readFiles()
{
    reached_ = editor::StartupStep::FolderEntered;
    runHandler([this] {
        // Before anything is read, so the window never shows a pair of
        // files from two Saves. Files that could not be removed do not stop
        // the folder being read.
        std::vector<deck::Leftover> leftovers;
        startupNotices_ << editor::repairText(deck::repairInterruptedSave(&leftovers))
                        << editor::leftoverText(leftovers);
        snapshot_ = deck::takeFolderSnapshot();
        reached_ = editor::StartupStep::SaveRepaired;
        try {
            deck::readCardList(deck::CardFileName, cards);
        } catch (const deck::MissingFile&) {
            cardFileMissing_ = true;
            throw;
        }
        reached_ = editor::StartupStep::CardFileRead;
        editor::setLiteralTitle(this, editor::shownEntry(cards, 0));
        if (!random)
            random = std::make_unique<deck::ClockSeededRandom>();
        if (!placed_) {
            placed_ = true;
            placeWindow();
        }
        deck::loadDeckTable(deck::DeckFileName, table);
        reached_ = editor::StartupStep::DeckFileRead;
        buildHeaderLabels();
        grid()->setModel(cards, table);
        buildEmptyButtons();
    });
}

void TForm1::placeWindow()
{
    // Within the screen's available area, so that with the screen scaled up
    // the close box, the scroll bars and the status bar are still on it.
    const QRect available = screen()->availableGeometry();
    const QSize outerSize = zoomedSize(StartupOuterSize);
    wantedOuterSize_ = outerSize.boundedTo(available.size());
    // A window as wide as the free area starts at its left edge rather
    // than a frame's width left of it.
    const int left = wantedOuterSize_.width() < outerSize.width()
                         ? available.left()
                         : std::min(StartupPlace.x(), available.right() + 1 - wantedOuterSize_.width());
    wantedPlace_ =
        QPoint(left, std::min(StartupPlace.y(), available.bottom() + 1 - wantedOuterSize_.height()));
    applyOuterSize(true);
}

void TForm1::applyOuterSize(bool always)
{
    if (wantedOuterSize_.isEmpty())
        return;
    const QSize frame = frameGeometry().size() - size();
    if (!always && frame == appliedFrame_)
        return;
    appliedFrame_ = frame;
    resize(wantedOuterSize_ - frame);
    move(wantedPlace_);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    // On the grid's first "+", so that a first Enter adds a card rather than
    // saving and closing. Here, not at start-up: the view scrolls the framed
    // button into its room, which it has once shown.
    if (!focusPlaced_) {
        focusPlaced_ = true;
        placeFocus({});
    }
    if (wantedOuterSize_.isEmpty())
        return;
    // The window system tells the frame's size only once the window is
    // shown, and a window manager may frame it later still.
    QMetaObject::invokeMethod(
        this, [this] { applyOuterSize(true); }, Qt::QueuedConnection);
    auto* watch = new QTimer(this);
    watch->setInterval(FrameWatchMs);
    connect(watch, &QTimer::timeout, this, [this, watch, ticks = 0]() mutable {
        applyOuterSize(false);
        if (++ticks < FrameWatchTicks)
            return;
        wantedOuterSize_ = QSize();
        watch->deleteLater();
    });
    watch->start();
}

void TForm1::buildHeaderLabels()
{
    // Label 1, over the names, is blank; label d + 1 heads deck d.
    for (int i = 1; i <= deck::DeckCount + 1; ++i) {
        auto* label = new LineLabel(i == 1 ? panes_->cornerPane() : panes_->deckHeaderPane());
        label->setText(i == 1 ? QString(5, u' ') : deckHeading(i - 1));
        // Made again when the folder is read again, in a window shown.
        label->show();
        headerLabels[i] = label;
    }
}

void DButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    // Until it is first hovered, pressed or framed, a button looks as the
    // other thirteen do at rest, over the window's background: drawn once,
    // copied. From then on the style draws it each time, as a style that
    // animates a change of state has to see every state it goes through.
    live_ = live_ || (option.state & (QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On |
                                      QStyle::State_HasFocus));
    const QBrush background = window()->palette().brush(QPalette::Window);
    const auto paintLook = [](QPainter& onLook, const QStyleOptionButton& look, const QWidget* widget) {
        widget->style()->drawControl(QStyle::CE_PushButton, &look, &onLook, widget);
    };
    if (!live_ && background.style() == Qt::SolidPattern)
        looks_->paint(painter, option, background.color(), this, paintLook);
    else
        paintLook(painter, option, this);
}

bool DButton::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTipText) {
        auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), toolTipText(), this, rect());
        return true;
    }
    return QPushButton::event(event);
}

void TForm1::showComparison()
{
    const int compared = grid()->comparedDeck();
    for (int d = 1; d <= deck::DeckCount; ++d) {
        QLabel* label = headerLabels[d + 1];
        const int differing = compared == 0 ? 0 : grid()->differingRows(d);
        label->setText(compared == 0 || d == compared ? deckHeading(d)
                                                      : differsHeading(*label, d, differing));
        label->adjustSize();
        // Heard in words; the tooltip stays what Save does with the deck.
        label->setAccessibleName(compared == 0 ? QString() : editor::differsText(d, compared, differing));
    }
}

void TForm1::buildEmptyButtons()
{
    for (int d = 1; d <= deck::DeckCount; ++d) {
        auto* button = new DButton(d, &emptyLooks_, panes_->deckHeaderPane());
        button->setText(tr("Empty"));
        // Named for its deck, as screen readers have no column to go by: as
        // its step is.
        button->setAccessibleName(editor::emptyStepText(d));
        button->setToolTip(tr("Sets every card of %1 to 0").arg(editor::deckName(d)));
        button->toolTipText = [this, d] {
            return editor::emptyPreviewText(d, deck::emptyPreview(cards, table, d));
        };
        pressOnEnter(button);
        connect(button, &QPushButton::clicked, this, [this, button] { delclick(button); });
        // Placed first: a control shown without a size is sized to its text.
        button->setGeometry(emptyButtonPlace(d));
        button->show();
        emptyButtons[d] = button;
    }
}

void TForm1::layOutControls()
{
    Label1->setGeometry(zoomedPlace(RulesPlace));
    Label1->adjustSize();
    Button1->setGeometry(zoomedPlace(SavePlace));
    Button2->setGeometry(zoomedPlace(ExitPlace));
    Button3->setGeometry(zoomedPlace(RandomDeckPlace));
    for (int i = 1; i <= deck::DeckCount + 1; ++i) {
        if (QLabel* label = headerLabels[i])
            placeHeading(label, i);
    }
    for (int d = 1; d <= deck::DeckCount; ++d) {
        if (DButton* button = emptyButtons[d])
            button->setGeometry(emptyButtonPlace(d));
    }
    panes_->fitContentToControls();
}

void TForm1::buildZoomActions()
{
    // As browsers and spreadsheets have them: Ctrl+= and Ctrl++ (on the
    // main keys, with or without Shift, or the keypad), Ctrl+-, Ctrl+0; the
    // same as the platforms' own zoom keys, named here rather than looked
    // up at every start. Ctrl+Shift+= arrives as Ctrl++; named twice, the
    // keys would be ambiguous.
    auto* zoomIn = new QAction(this);
    zoomIn->setShortcuts({ZoomInKey, QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    connect(zoomIn, &QAction::triggered, this, [this] { setZoom(editor::zoomedIn(grid::zoomPercent())); });
    auto* zoomOut = new QAction(this);
    zoomOut->setShortcut(ZoomOutKey);
    connect(zoomOut, &QAction::triggered, this, [this] { setZoom(editor::zoomedOut(grid::zoomPercent())); });
    auto* unzoom = new QAction(this);
    unzoom->setShortcut(UnzoomKey);
    connect(unzoom, &QAction::triggered, this, [this] { setZoom(editor::UnzoomedPercent); });
    addActions({zoomIn, zoomOut, unzoom});
}

void TForm1::setZoom(int percent)
{
    runHandler([&] {
        if (percent == grid::zoomPercent())
            return;
        grid::setZoomPercent(percent);
        editor::saveZoom(percent);
        // Every control follows the window's font; the places follow the zoom.
        setFont(editor::zoomedFont(editor::windowFont(), percent));
        editor::setToolTipLook(this);
        layOutControls();
        grid()->zoomChanged();
        status_->showMessage(editor::zoomText(percent));
    });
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
    if (startPanel_ != nullptr) {
        for (QWidget* button : startPanel_->shownButtons())
            follow(button);
    }
    follow(grid());
    for (int d = 1; d <= deck::DeckCount; ++d)
        follow(emptyButtons[d]);
}

void TForm1::showEdit(const deck::DeckTable& before, const deck::CellList& cells, const QString& what)
{
    deck::EditStep step = deck::recordStep(before, table, cells);
    // The grid is told of the cells whose counts changed, each once; the
    // status bar of every cell the edit reported, as an edit that changed
    // none still ends the start-up notices.
    grid()->cellsChanged(step.cells());
    status_->cellsChanged(cells);
    // An edit that changed nothing, as a refused "+", is no step.
    if (!step.empty())
        history_->push(new EditCommand(editTarget_, std::move(step), what));
}

void TForm1::setCounts(const std::map<int, std::vector<deck::WantedCount>>& decks, const QString& what)
{
    const deck::DeckTable before = table;
    deck::CellList changed;
    std::vector<deck::ShortCount> stopped;
    for (const auto& [deck, wanted] : decks) {
        deck::CountsSet set = deck::setCounts(table, deck, wanted);
        changed.insert(changed.end(), set.changed.begin(), set.changed.end());
        stopped.insert(stopped.end(), set.stoppedShort.begin(), set.stoppedShort.end());
    }
    showEdit(before, changed, what);
    if (!stopped.empty())
        status_->showMessage(editor::stoppedShortText(cards, stopped));
}

deck::RandomSource& TForm1::randomSource()
{
    // Start-up seeds it; it is made here only when start-up stopped before.
    if (!random)
        random = std::make_unique<deck::ClockSeededRandom>();
    return *random;
}

bool TForm1::save(const deck::DeckTable& decks)
{
    for (const std::string& name : deck::filesChangedSince(snapshot_))
        if (!editor::askQuestion(editor::changedFileQuestion(name), isVisible() ? this : nullptr))
            return false;
    deck::saveDecks(cards, decks);
    snapshot_ = deck::takeFolderSnapshot();
    return true;
}

void TForm1::end()
{
    // The loop stops once this handler has returned.
    QCoreApplication::exit(0);
}

bool TForm1::saveAndEnd(const deck::DeckTable& decks)
{
    if (!save(decks))
        return false;
    end();
    return true;
}

void TForm1::saveAndKeepEditing()
{
    runHandler([this] {
        if (!save(table))
            return;
        // What was written, as Save's validation of its own copy made it;
        // a failed Save has thrown before anything here changed.
        const deck::DeckTable before = table;
        deck::validateDecks(cards, table);
        savedTable_ = table;
        const QString said = editor::savedText(deck::saveChanges(cards, before, table));
        showEdit(before, deck::tableCells(), editor::saveStepText());
        status_->showMessage(said);
    });
}

void TForm1::Button1Click()
{
    runHandler([this] { saveAndEnd(table); });
}

void TForm1::Button2Click()
{
    runHandler([this] {
        if (mayQuit())
            end();
    });
}

void TForm1::Button3Click()
{
    runHandler([this] {
        // Drawn into a copy, which Save writes: the program ends without the
        // grid showing the draw. When Save fails or is declined the drawn
        // counts go into the table: the grid shows them before the error
        // does, and Undo takes them back.
        deck::DeckTable drawn = table;
        bool ended = false;
        const auto keepDraw = qScopeGuard([&] {
            if (ended)
                return;
            const deck::DeckTable before = table;
            table = drawn;
            showEdit(before, deck::deckCells(deck::AiDeck), editor::aiDrawStepText());
        });
        deck::fillAiDeck(cards, drawn, randomSource());
        ended = saveAndEnd(drawn);
    });
}

void TForm1::addclick(ZButton sender)
{
    runHandler([&] {
        const deck::DeckTable before = table;
        // Cut as the grid shows it: a name megabytes long costs a step no more
        // than a short one.
        const QString name = grid()->shownName(sender.row);
        showEdit(before, deck::addCopy(table, sender.row, sender.column),
                 editor::addStepText(name, sender.column));
        if (table.count(sender.row, sender.column) == before.count(sender.row, sender.column)) {
            status_->showRefusedAdd(name, sender.row, sender.column);
            // Also where the pointer is, with what would let the card grow;
            // Qt keeps it until the pointer leaves the button.
            GridView* view = grid();
            const QRect place = view->buttonRect(GridButton{sender.row, sender.column, false});
            QToolTip::showText(
                view->mapToGlobal(place.center()),
                editor::refusedAddHintText(editor::refusedAddText(
                    editor::cutText(name, editor::MaxShownName), sender.column,
                    table.count(sender.row, sender.column), deck::deckTotal(table, sender.column))),
                view, place);
        }
    });
}

void TForm1::subclick(ZButton sender)
{
    runHandler([&] {
        const deck::DeckTable before = table;
        showEdit(before, deck::removeCopy(table, sender.row, sender.column),
                 editor::removeStepText(grid()->shownName(sender.row), sender.column));
    });
}

void TForm1::delclick(DButton* sender)
{
    runHandler([&] {
        const deck::DeckTable before = table;
        showEdit(before, deck::emptyDeck(cards, table, sender->column),
                 editor::emptyStepText(sender->column));
    });
}

void TForm1::connectGridEditing()
{
    connect(grid(), &GridView::countTyped, this, &TForm1::typeCount);
    connect(grid(), &GridView::countTypedIntoSelection, this, &TForm1::typeIntoSelection);
    connect(grid(), &GridView::clearRequested, this, &TForm1::clearSelected);
    connect(grid(), &GridView::pasteRequested, this, &TForm1::pasteCounts);
    connect(grid(), &GridView::fillRequested, this, &TForm1::fillSelected);
    connect(grid(), &GridView::countRefused, this,
            [this](const QString& typed) { status_->showMessage(editor::refusedCountText(typed)); });
}

void TForm1::setRangeCounts(const GridRange& range, const std::function<std::int32_t(int, int)>& countOf,
                            const QString& what)
{
    if (!range.isValid())
        return;
    const std::vector<int> rows = grid()->rowsIn(range);
    std::map<int, std::vector<deck::WantedCount>> decks;
    for (int deck = range.firstDeck; deck <= range.lastDeck; ++deck) {
        std::vector<deck::WantedCount>& wanted = decks[deck];
        for (int row : rows)
            wanted.push_back(deck::WantedCount{row, countOf(row, deck)});
    }
    setCounts(decks, what);
}

void TForm1::typeCount(int row, int deck, std::int32_t count)
{
    runHandler([&] {
        setRangeCounts(
            GridRange{row, row, deck, deck}, [count](int, int) { return count; },
            editor::typedStepText(editor::shownEntry(cards, row), count, deck));
    });
}

void TForm1::typeIntoSelection(std::int32_t count)
{
    runHandler([&] {
        const GridRange range = grid()->selection();
        setRangeCounts(
            range, [count](int, int) { return count; },
            editor::typedIntoStepText(count, range.firstDeck, range.lastDeck));
    });
}

void TForm1::clearSelected()
{
    runHandler([&] {
        const GridRange range = grid()->selection();
        setRangeCounts(
            range, [](int, int) { return 0; }, editor::deleteStepText(range.firstDeck, range.lastDeck));
    });
}

void TForm1::fillSelected(bool down)
{
    runHandler([&] {
        const GridRange range = grid()->selection();
        const std::vector<int> rows = grid()->rowsIn(range);
        if (rows.empty())
            return;
        // Read before any is set: the counts filled are those shown now.
        const deck::DeckTable before = table;
        const int topRow = rows.front();
        setRangeCounts(
            range,
            [&](int row, int deck) {
                return down ? before.count(topRow, deck) : before.count(row, range.firstDeck);
            },
            editor::fillStepText(down));
    });
}

void TForm1::pasteCounts()
{
    runHandler([&] {
        const std::optional<editor::CountRows> pasted =
            editor::readCountRows(QGuiApplication::clipboard()->text());
        if (!pasted) {
            status_->showMessage(editor::refusedPasteText());
            return;
        }
        const GridButton corner = grid()->focusedButton();
        const std::vector<int> rows = grid()->rowsFrom(corner.row, int(pasted->size()));
        std::size_t widest = 0;
        for (const std::vector<std::int32_t>& line : *pasted)
            widest = std::max(widest, line.size());
        if (!corner.isValid() || rows.size() < pasted->size() ||
            corner.deck - 1 + widest > std::size_t(deck::DeckCount)) {
            status_->showMessage(editor::pastePastGridText());
            return;
        }
        std::map<int, std::vector<deck::WantedCount>> decks;
        for (std::size_t i = 0; i < pasted->size(); ++i)
            for (std::size_t j = 0; j < (*pasted)[i].size(); ++j)
                decks[corner.deck + int(j)].push_back(deck::WantedCount{rows[i], (*pasted)[i][j]});
        setCounts(decks, editor::pasteStepText(corner.deck, corner.deck + int(widest) - 1));
    });
}
void TForm1::buildDeckActions()
{
    // Their keys work anywhere in the window, on the framed cell's deck.
    auto* copyText = new QAction(this);
    copyText->setShortcut(CopyAsTextKey);
    connect(copyText, &QAction::triggered, this, [this] { copyAsText(keyboardDeck()); });
    auto* pasteText = new QAction(this);
    pasteText->setShortcut(PasteTextKey);
    connect(pasteText, &QAction::triggered, this, [this] { this->pasteText(keyboardDeck()); });
    auto* nextRegion = new QAction(this);
    nextRegion->setShortcut(NextRegionKey);
    connect(nextRegion, &QAction::triggered, this, [this] { moveToRegion(true); });
    auto* previousRegion = new QAction(this);
    previousRegion->setShortcut(PreviousRegionKey);
    connect(previousRegion, &QAction::triggered, this, [this] { moveToRegion(false); });
    addActions({copyText, pasteText, nextRegion, previousRegion});

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == Button1 || now == Button2 || now == Button3)
            lastCommand_ = now;
        else if (auto* empty = qobject_cast<DButton*>(now); empty != nullptr && empty->window() == this)
            lastEmpty_ = empty;
    });
}

void TForm1::addDeckEntries(QMenu* menu, int deck)
{
    // The entry shows the key that does the same for the framed cell's deck;
    // the key itself belongs to the window.
    const auto withShownKey = [](QAction* action, const QKeySequence& key) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
    };
    if (deck >= 1 && deck <= deck::DeckCount) {
        QMenu* copyTo = menu->addMenu(editor::copyDeckMenuText(deck));
        for (int to = 1; to <= deck::DeckCount; ++to) {
            if (to != deck)
                copyTo->addAction(editor::deckName(to), this, [this, deck, to] {
                    copyDeck(deck, {to}, editor::copyDeckStepText(deck, to));
                });
        }
        copyTo->addSeparator();
        copyTo->addAction(editor::everyPaletteMenuText(), this, [this, deck] {
            std::vector<int> palettes;
            for (int to = deck::DefaultDeck + 1; to < deck::AiDeck; ++to)
                palettes.push_back(to);
            copyDeck(deck, palettes, editor::copyToPalettesStepText(deck));
        });
        menu->addSeparator();
        withShownKey(
            menu->addAction(editor::copyDeckTextMenuText(deck), this, [this, deck] { copyAsText(deck); }),
            CopyAsTextKey);
        withShownKey(
            menu->addAction(editor::pasteDeckTextStepText(deck), this, [this, deck] { pasteText(deck); }),
            PasteTextKey);
    }
    menu->addAction(editor::copyAllDecksTextMenuText(), this, [this] { copyAsText(0); });
    menu->addAction(editor::pasteDecksTextStepText(), this, [this] { pasteText(0); });
    menu->addSeparator();
}

int TForm1::keyboardDeck() const
{
    const GridButton framed = grid()->focusedButton();
    return framed.isValid() ? framed.deck : deck::DefaultDeck;
}

QStringList TForm1::shownNames() const
{
    QStringList names(deck::CardRowCount + 1);
    for (int row = 1; row <= deck::CardRowCount; ++row) {
        if (grid()->hasRow(row))
            names[row] = editor::shownEntry(cards, row);
    }
    return names;
}

void TForm1::copyDeck(int from, const std::vector<int>& targets, const QString& what)
{
    runHandler([&] {
        // The rows the grid has buttons for, as pressing them would.
        std::vector<deck::WantedCount> counts;
        for (int row = 1; row <= deck::CardRowCount; ++row) {
            if (grid()->hasRow(row))
                counts.push_back({row, table.count(row, from)});
        }
        std::map<int, std::vector<deck::WantedCount>> decks;
        for (int to : targets) {
            if (to != from)
                decks[to] = counts;
        }
        setCounts(decks, what);
    });
}

void TForm1::copyAsText(int deck)
{
    runHandler([&] {
        const QStringList names = shownNames();
        QGuiApplication::clipboard()->setText(deck == 0 ? deck_text::allDecksText(names, table)
                                                        : deck_text::deckText(deck, names, table));
    });
}

void TForm1::pasteText(int deck)
{
    runHandler([&] {
        const QString text = QGuiApplication::clipboard()->text();
        const QStringList names = shownNames();
        const deck_text::ReadText read =
            deck == 0 ? deck_text::readDecksText(text, names) : deck_text::readDeckText(deck, text, names);
        // A deck is set where a line of its own named a card; the rest is
        // left as it was.
        std::map<int, std::vector<deck::WantedCount>> decks;
        for (const auto& [readDeck, counts] : read.decks) {
            if (counts.understood)
                decks[readDeck] = counts.counts;
        }
        if (!decks.empty())
            setCounts(decks,
                      deck == 0 ? editor::pasteDecksTextStepText() : editor::pasteDeckTextStepText(deck));
        if (!read.problems.isEmpty())
            editor::showNotice(editor::unreadLinesText(read.problems), isVisible() ? this : nullptr);
    });
}

std::vector<int> TForm1::unsavedDecks() const
{
    std::vector<int> changed;
    for (int deck = 1; deck <= deck::DeckCount; ++deck) {
        for (int row = 1; row <= deck::CardRowCount; ++row) {
            if (table.count(row, deck) != savedTable_.count(row, deck)) {
                changed.push_back(deck);
                break;
            }
        }
    }
    return changed;
}

bool TForm1::mayQuit()
{
    const std::vector<int> changed = unsavedDecks();
    return changed.empty() || editor::askToQuit(editor::quitQuestion(changed), isVisible() ? this : nullptr);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The window stays where the question could not be asked.
    bool quit = false;
    runHandler([&] { quit = mayQuit(); });
    if (quit)
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}

void TForm1::moveToRegion(bool forward)
{
    // Each region takes the focus back where it last was.
    const auto regionOf = [this](QWidget* widget) {
        if (widget == Button1 || widget == Button2 || widget == Button3)
            return 0;
        if (widget == grid() || (startPanel_ != nullptr && startPanel_->isAncestorOf(widget)))
            return 1;
        if (qobject_cast<DButton*>(widget) != nullptr)
            return 2;
        return -1;
    };
    const auto enter = [this](int region) {
        if (region == 0) {
            (lastCommand_ != nullptr ? lastCommand_ : Button1)->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        if (region == 1) {
            if (startPanelShown()) {
                startPanel_->openButton()->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
            const GridButton framed = grid()->focusedButton();
            if (!framed.isValid() && !grid()->firstButton().isValid())
                return false;
            grid()->focusButton(framed.isValid() ? framed : grid()->firstButton(), Qt::ShortcutFocusReason);
            return true;
        }
        QWidget* empty = lastEmpty_ != nullptr ? lastEmpty_ : emptyButtons[1];
        if (empty == nullptr)
            return false;
        empty->setFocus(Qt::ShortcutFocusReason);
        return true;
    };
    const int now = regionOf(QApplication::focusWidget());
    const int step = forward ? 1 : 2;
    int region = now < 0 ? (forward ? 0 : 2) : (now + step) % 3;
    for (int tried = 0; tried < 3 && !enter(region); ++tried)
        region = (region + step) % 3;
}
