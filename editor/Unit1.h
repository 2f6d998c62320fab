#pragma once

#include "card_list.h"
#include "deck_table.h"
#include "edit_command.h"
#include "file_snapshot.h"
#include "file_system.h"
#include "grid_view.h"
#include "rules.h"
#include "startup_step.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class FrozenPanes;
class QMenu;
class QUndoStack;
class SaveStatus;
class StartPanel;

// An "Empty" button over the column of its deck.
class DButton : public QPushButton {
    Q_OBJECT
public:
    // looks: the window's, where the look of the "Empty" buttons at rest
    // is kept for all of them.
    DButton(int column, ButtonLookCache* looks, QWidget* parent)
        : QPushButton(parent), column(column), looks_(looks)
    {
    }
    const int column;
    // Worked out when the tooltip is asked for, as the counts change.
    std::function<QString()> toolTipText;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonLookCache* looks_;
    // Drawn in a state other than at rest at least once.
    bool live_ = false;
};

// The program's one window. Creating it reads the character's folder; the
// controls built for the character, the card list, the deck table and the
// random source live with it. Opening another folder, or reading this one
// again, goes the same way as the start. The tables of controls are indexed
// from 1 and hold null until built; the grid's names, counts and "+" and
// "-" buttons are painted by one view, which reads the card list and the
// table and is told which cells an edit changed.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // folder: the character's folder, entered first, as the command line
    // gave it; empty for the working folder.
    explicit TForm1(const deck::platform::FolderName& folder = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // Ctrl+O: the folder dialog, then that folder opened.
    void chooseAndOpen();
    // Another character's folder, as if the program were started there;
    // where counts are not saved, after the question Exit asks.
    void openAnother(const deck::platform::FolderName& folder);
    // F5: this folder read again as at the start, keeping the unsaved counts
    // of the rows the card list still has.
    void readAgain();

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void addclick(ZButton sender);
    void subclick(ZButton sender);
    void delclick(DButton* sender);
    // Ctrl+S: writes both files as Save does and keeps the window open,
    // showing what Save wrote as one step that Undo takes back.
    void saveAndKeepEditing();
    // While comparing, each heading says how many of its cards differ from
    // the compared deck's.
    void showComparison();

    // The grid of names, counts and their buttons.
    GridView* grid() const;
    FrozenPanes* panes() const { return panes_; }
    const deck::DeckTable& deckTable() const { return table; }
    // Tests give AI Randomdeck a known sequence of draws.
    void replaceRandomSource(std::unique_ptr<deck::RandomSource> source) { random = std::move(source); }

    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

    // Undo and Redo, named for the step they act on; Save and keep editing.
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    QAction* saveKeepAction = nullptr;
    // Open another character (Ctrl+O), read the folder again (F5).
    QAction* openAction = nullptr;
    QAction* readAgainAction = nullptr;

    std::array<QLabel*, 16> headerLabels{};
    std::array<DButton*, 15> emptyButtons{};

protected:
    void showEvent(QShowEvent* event) override;
    // The close box asks first, as Exit does, when counts are not saved.
    void closeEvent(QCloseEvent* event) override;
    // A folder, or a names.txt, dropped on the window opens that folder.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    template <typename Handler> void runHandler(Handler handler);
    // The one way a character is read, at the start and after: the folder
    // entered (where that fails the window stays as it was), an interrupted
    // Save put right, the card list, the title, the decks, the grid and the
    // status bar, the history afresh. keepEdits keeps the unsaved counts of
    // the rows the new card list has.
    void readFolder(const deck::platform::FolderName& folder, bool keepEdits);
    // Lets go of everything read of the character, as before any was.
    void dropCharacter();
    // The steps of the start that read the files, as far as they get.
    void readFiles();
    // What was read shown: the controls tied to the decks, the tab order,
    // the status bar, the start panel where no card list was read. The
    // focus goes back to the framed button where the grid still has it.
    void showRead(const GridButton& framed);
    void placeFocus(const GridButton& framed);
    bool startPanelShown() const;
    // The folder, as shown, whose card file was not there when last read;
    // empty where it was there.
    QString missingFrom() const;
    void placeWindow();
    // always: even when the frame is the one it was last applied for.
    void applyOuterSize(bool always);
    // Every control at its designed place, multiplied by the zoom.
    void layOutControls();
    // Ctrl+=, Ctrl+- and Ctrl+0.
    void buildZoomActions();
    // Shows the whole window at the zoom, one of editor::ZoomSteps, and
    // keeps it in the user's settings for the next start.
    void setZoom(int percent);
    void buildHeaderLabels();
    void buildEmptyButtons();
    void orderTabs();
    // Shows the cells an edit reported and keeps what it changed, from the
    // table before it, as one step of the history.
    void showEdit(const deck::DeckTable& before, const deck::CellList& cells, const QString& what);
    // Sets counts as the buttons would reach them, deck by deck, as one step
    // named what; the status bar names each cell that stopped short.
    void setCounts(const std::map<int, std::vector<deck::WantedCount>>& decks, const QString& what);
    void buildHistory();
    // The grid edited as a spreadsheet is: each way goes through setCounts.
    void connectGridEditing();
    void setRangeCounts(const GridRange& range, const std::function<std::int32_t(int, int)>& countOf,
                        const QString& what);
    void typeCount(int row, int deck, std::int32_t count);
    void typeIntoSelection(std::int32_t count);
    void clearSelected();
    void pasteCounts();
    void fillSelected(bool down);
    void showContextMenu(const QPoint& globalPos, int deck);
    // Every Save goes through save, of the table or of the decks AI
    // Randomdeck drew: it asks about files another program changed since
    // they were read or saved, and is false where the user said No, nothing
    // then changed. The Save button then ends.
    bool save(const deck::DeckTable& decks);
    void end();
    bool saveAndEnd(const deck::DeckTable& decks);
    deck::RandomSource& randomSource();

    // Decks copied to other decks and shared as text, the way out, and the
    // keys between the window's regions.
    void buildDeckActions();
    void addDeckEntries(QMenu* menu, int deck);
    // The framed cell's deck; Default where no cell is framed.
    int keyboardDeck() const;
    // Each row's name as the grid shows it, index 1 to 50; empty for a row
    // without a card.
    QStringList shownNames() const;
    void copyDeck(int from, const std::vector<int>& targets, const QString& what);
    void copyAsText(int deck);
    // deck 0: every deck whose block the text has.
    void pasteText(int deck);
    // The decks whose counts differ from those last read or saved.
    std::vector<int> unsavedDecks() const;
    // True where nothing would be lost or the user chose to lose it.
    bool mayQuit();
    // F6 and Shift+F6: the command buttons, the grid, the "Empty" buttons.
    void moveToRegion(bool forward);

    deck::CardList cards;
    deck::DeckTable table;
    // The counts as last read or saved: what quitting would not lose.
    deck::DeckTable savedTable_;
    std::unique_ptr<deck::RandomSource> random;
    // deck.dat and cfg.txt as start-up found them (after putting right an
    // interrupted Save), then as the last Save left them.
    deck::FolderSnapshot snapshot_;
    // What start-up's repair of an interrupted Save did and could not
    // remove, for the status bar.
    QStringList startupNotices_;
    // The card file was not there at all when it was last read.
    bool cardFileMissing_ = false;
    // The window took its start-up size and place, the first time a card
    // list was read; later ones keep where the user has it.
    bool placed_ = false;

    FrozenPanes* panes_ = nullptr;
    // Null until a reading found no card list.
    StartPanel* startPanel_ = nullptr;
    SaveStatus* status_ = nullptr;
    ButtonLookCache emptyLooks_;
    QUndoStack* history_ = nullptr;
    EditTarget editTarget_;
    // The outer size start-up asked for, applied again once the window
    // system has given the window its frame.
    QSize wantedOuterSize_;
    QPoint wantedPlace_;
    // Where F6 goes back to in the regions of buttons: the one last focused.
    QWidget* lastCommand_ = nullptr;
    QWidget* lastEmpty_ = nullptr;
    bool focusPlaced_ = false;
    QSize appliedFrame_;
    // How far start-up got: each of its steps moves it on.
    editor::StartupStep reached_ = editor::StartupStep::Begun;
};
