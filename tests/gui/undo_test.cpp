// Edits of the counts and taking them back: what the grid's buttons do to
// the counts, Undo and Redo, Save and keep editing, the context menu and the
// keys of the grid's cells and the command buttons, driven as a user drives
// them.

#include "Unit1.h"
#include "shown_message.h"
#include "system_texts.h"
#include "window_driver.h"
#include "window_test_base.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QtTest>

using namespace window_driver;

namespace {

// The grid's decks as gridDecks() has them, for a few cells.
struct Shown {
    int row;
    int deck;
    const char* count;
};

} // namespace

class UndoTest : public WindowTestBase {
    Q_OBJECT

private:
    void checkShown(const TForm1& form, const QList<Shown>& cells)
    {
        for (const Shown& cell : cells)
            QVERIFY2(shownCount(form, cell.row, cell.deck) == QString::fromLatin1(cell.count),
                     qPrintable(QStringLiteral("row %1 deck %2: %3")
                                    .arg(cell.row)
                                    .arg(cell.deck)
                                    .arg(shownCount(form, cell.row, cell.deck))));
    }

private slots:
    void gridButtonsChangeTheShownCounts()
    {
        auto form = openGrid();

        // An empty deck takes a first copy, but not a second.
        clickAt(*form, plusAt(6, 3));
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("1"));
        clickAt(*form, plusAt(6, 3));
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("1"));

        // 2, 1, 1: "-" on the third leaves total 3, and the first is cut to 1.
        clickAt(*form, minusAt(5, 2));
        QCOMPARE(shownCount(*form, 1, 2), QStringLiteral("1"));
        QCOMPARE(shownCount(*form, 4, 2), QStringLiteral("1"));
        QCOMPARE(shownCount(*form, 5, 2), QStringLiteral("0"));

        // A wider number is drawn wider, and only the changed cell anew.
        const QRect narrow = form->grid()->countRect(1, 4);
        const QImage before = viewPart(*form, QRect(0, 105, 1035, 13));
        clickAt(*form, plusAt(1, 4));
        QCOMPARE(shownCount(*form, 1, 4), QStringLiteral("10"));
        QVERIFY(form->grid()->countRect(1, 4).width() > narrow.width());
        const QImage after = viewPart(*form, QRect(0, 105, 1035, 13));
        QCOMPARE(after.copy(0, 0, 390, 13), before.copy(0, 0, 390, 13));
        QVERIFY(after.copy(395, 0, 20, 13) != before.copy(395, 0, 20, 13));
        QCOMPARE(after.copy(415, 0, 620, 13), before.copy(415, 0, 620, 13));

        // Empty clears the rows with a card; the 6 held by row 2, which has
        // none, still counts, so Alpha may grow past a second copy.
        click(form->emptyButtons[1]);
        for (int row : {1, 4, 5, 6, 7, 50})
            QCOMPARE(shownCount(*form, row, 1), QStringLiteral("0"));
        QCOMPARE(shownCount(*form, 1, 2), QStringLiteral("1"));
        for (const char* expected : {"1", "2", "3", "4", "5", "6", "6"}) {
            clickAt(*form, plusAt(1, 1));
            QCOMPARE(shownCount(*form, 1, 1), QString::fromLatin1(expected));
        }
        QCOMPARE(reports, QStringList());
    }

    void eachEditIsOneStepThatUndoTakesBack()
    {
        auto form = openGrid();
        const QList<Shown> start = {{6, 3, "0"}, {1, 2, "2"}, {4, 2, "1"},
                                    {5, 2, "1"}, {1, 4, "9"}, {4, 4, "20"}};
        clickAt(*form, plusAt(6, 3));
        // PAL 1 holds 2, 1 and 1: "-" on Café cuts Alpha to 1, in one step.
        clickAt(*form, minusAt(5, 2));
        // Then Alpha holds half of PAL 1: the "+" is refused and no step.
        clickAt(*form, plusAt(1, 2));
        QTest::mouseClick(form->emptyButtons[4], Qt::LeftButton);
        const QList<Shown> edited = {{6, 3, "1"}, {1, 2, "1"}, {4, 2, "1"},
                                     {5, 2, "0"}, {1, 4, "0"}, {4, 4, "0"}};
        checkShown(*form, edited);

        // Every key the platform has for Undo and Redo, and Ctrl+Y and
        // Ctrl+Shift+Z whatever it has.
        QList<QKeySequence> undoKeys = QKeySequence::keyBindings(QKeySequence::Undo);
        QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y) << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        for (const QKeySequence& undo : undoKeys) {
            pressKeys(*form, undo);
            QCOMPARE(statusText(*form), QStringLiteral("Undone: Empty PAL 3"));
            checkShown(*form, {{1, 4, "9"}, {4, 4, "20"}, {5, 2, "0"}});
            pressKeys(*form, undo);
            QCOMPARE(statusText(*form), QStringLiteral("Undone: - Caf\u00E9 in PAL 1"));
            checkShown(*form, {{1, 2, "2"}, {4, 2, "1"}, {5, 2, "1"}, {6, 3, "1"}});
            pressKeys(*form, undo);
            QCOMPARE(statusText(*form), QStringLiteral("Undone: + Ni\u00F1o in PAL 2"));
            checkShown(*form, start);
            QCOMPARE(form->deckTable(), deck::decodeDeckFile(gridDecks().toStdString()));
            // Nothing left to undo.
            pressKeys(*form, undo);
            checkShown(*form, start);
            for (const QKeySequence& redo : redoKeys) {
                pressKeys(*form, redo);
                QCOMPARE(statusText(*form), QStringLiteral("Redone: + Ni\u00F1o in PAL 2"));
                pressKeys(*form, undo);
            }
            for (int step = 0; step < 3; ++step)
                pressKeys(*form, redoKeys[step % redoKeys.size()]);
            QCOMPARE(statusText(*form), QStringLiteral("Redone: Empty PAL 3"));
            checkShown(*form, edited);
        }
        QCOMPARE(session.reports, QStringList());
    }

    void contextMenuNamesTheStepsAndEmptiesItsDeck()
    {
        auto form = openGrid();
        GridView* view = form->grid();
        // The deck entries of a deck's menu, and the entries for all decks.
        const QStringList pal3 = {"Empty PAL 3",
                                  "Copy PAL 3 to",
                                  "-",
                                  "Copy PAL 3 as text",
                                  "Paste text into PAL 3",
                                  "Copy all decks as text",
                                  "Paste decks as text",
                                  "-",
                                  "Compare with PAL 3",
                                  "-",
                                  "Save and keep editing",
                                  "-",
                                  "Read the folder again",
                                  "Open another character\u2026"};
        const QStringList ai = {"Empty AI",
                                "Copy AI to",
                                "-",
                                "Copy AI as text",
                                "Paste text into AI",
                                "Copy all decks as text",
                                "Paste decks as text",
                                "-",
                                "Compare with AI",
                                "-",
                                "Save and keep editing",
                                "-",
                                "Read the folder again",
                                "Open another character\u2026"};
        const QStringList atRest = QStringList{"Undo (off)", "Redo (off)", "-"} + pal3;
        // Over a cell of PAL 3, its header and its "Empty" button.
        QMenu* menu = contextMenuAt(view, countAt(7, 4) + QPoint(2, 2));
        QCOMPARE(entries(menu), atRest);
        closeMenu(menu);
        menu = contextMenuAt(form->headerLabels[5], QPoint(2, 2));
        QCOMPARE(entries(menu), atRest);
        closeMenu(menu);
        // Over the names no deck is meant.
        menu = contextMenuAt(view, QPoint(20, 110));
        QCOMPARE(entries(menu),
                 (QStringList{"Undo (off)", "Redo (off)", "-", "Copy all decks as text",
                              "Paste decks as text", "-", "Save and keep editing", "-",
                              "Read the folder again", QStringLiteral("Open another character\u2026")}));
        closeMenu(menu);

        // A name's "&" is shown as it is.
        clickAt(*form, plusAt(4, 1));
        menu = contextMenuAt(form->emptyButtons[4], QPoint(30, 15));
        QCOMPARE(entries(menu), (QStringList{"Undo + Fire&Ice in Default", "Redo (off)", "-"} + pal3));
        choose(menu, QStringLiteral("Empty PAL 3"));
        checkShown(*form, {{1, 4, "0"}, {4, 4, "0"}, {4, 1, "2"}});
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);

        menu = contextMenuAt(view, plusAt(1, 14) + QPoint(5, 5));
        QCOMPARE(entries(menu), (QStringList{"Undo Empty PAL 3", "Redo (off)", "-"} + ai));
        choose(menu, QStringLiteral("Undo Empty PAL 3"));
        checkShown(*form, {{1, 4, "9"}, {4, 4, "20"}});
        QCOMPARE(statusText(*form), QStringLiteral("Undone: Empty PAL 3"));
        menu = contextMenuAt(view, plusAt(1, 14) + QPoint(5, 5));
        QCOMPARE(entries(menu), (QStringList{"Undo + Fire&Ice in Default", "Redo Empty PAL 3", "-"} + ai));
        choose(menu, QStringLiteral("Redo Empty PAL 3"));
        checkShown(*form, {{1, 4, "0"}, {4, 4, "0"}});
        QCOMPARE(statusText(*form), QStringLiteral("Redone: Empty PAL 3"));

        // From the keyboard, the menu is the framed cell's.
        form->Button3->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form->Button3, Qt::Key_Tab);
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(focused(*form), QStringLiteral("Add one Alpha to PAL 1"));
        QContextMenuEvent fromKeys(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                   view->mapToGlobal(QPoint(0, 0)));
        QCoreApplication::sendEvent(view, &fromKeys);
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(entries(menu).contains(QStringLiteral("Empty PAL 1")));
        closeMenu(menu);
        QCOMPARE(session.reports, QStringList());
    }

    void saveAndKeepEditingWritesAndShowsWhatWasWritten_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Ctrl+S") << false;
        QTest::newRow("context menu") << true;
    }

    void saveAndKeepEditingWritesAndShowsWhatWasWritten()
    {
        QFETCH(bool, byMenu);
        writeBytes("names.txt", alphaBetaCards());
        writeBytes("deck.dat", deckFile({{1, 2, 3}, {2, 2, 2}, {2, 1, 4}}));
        auto form = openWindow();
        // Out of the grid, as the window started before it began on the grid:
        // the offscreen platform hands the focus back after the menu has
        // chosen, and the decks' status would take the bar's left part.
        form->Button1->setFocus(Qt::TabFocusReason);

        QCOMPARE(runLoop([&] {
                     if (byMenu)
                         choose(contextMenuAt(form->grid(), countAt(1, 2)),
                                QStringLiteral("Save and keep editing"));
                     else
                         QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
                 }),
                 StillRunning);
        QCOMPARE(session.reports, QStringList());
        QVERIFY(form->isVisible());
        // Written exactly as Save writes: *Beta saved as 0, PAL 1 cleared
        // (one kind), Default reset to one Alpha.
        QCOMPARE(readBytes("deck.dat"), deckFile({{1, 1, 1}}));
        QCOMPARE(readBytes("cfg.txt"), alphaSavedState());
        // The grid shows what was written, and the status bar what changed.
        checkShown(*form, {{1, 1, "1"}, {2, 1, "0"}, {1, 2, "0"}, {2, 2, "0"}});
        QCOMPARE(statusText(*form), QStringLiteral("Saved. PAL 1 was cleared; Default was reset"));

        // One step: Undo brings the counts from before Save back, and
        // writes nothing.
        pressKeys(*form, QKeySequence::Undo);
        checkShown(*form, {{1, 1, "0"}, {2, 1, "4"}, {1, 2, "3"}, {2, 2, "2"}});
        QCOMPARE(statusText(*form), QStringLiteral("Undone: what Save changed"));
        QCOMPARE(readBytes("deck.dat"), deckFile({{1, 1, 1}}));

        // Saving again at once changes nothing in the grid, and adds no step.
        pressKeys(*form, QKeySequence::Redo);
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(statusText(*form), QStringLiteral("Saved."));
        QMenu* menu = contextMenuAt(form->grid(), countAt(1, 2));
        QCOMPARE(entries(menu).first(), QStringLiteral("Undo what Save changed"));
        closeMenu(menu);
        QCOMPARE(session.reports, QStringList());
    }

    void failedSaveAndKeepEditingChangesNothing()
    {
        writeBytes("names.txt", alphaBetaCards());
        writeBytes("deck.dat", deckFile({{1, 2, 3}}));
        QVERIFY(QDir().mkdir("cfg.txt"));
        auto form = openWindow();
        const QString before = statusText(*form);

        QCOMPARE(runLoop([&] { QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier); }), StillRunning);
        QCOMPARE(session.reports,
                 QStringList{shownMessage("Cannot create file \"%1\". %2", deck::test::FolderInPlaceText)
                                 .arg(inFolder("cfg.txt"))});
        QCOMPARE(readBytes("deck.dat"), deckFile({{1, 2, 3}}));
        checkShown(*form, {{1, 2, "3"}, {1, 1, "0"}});
        QCOMPARE(statusText(*form), before);
        QMenu* menu = contextMenuAt(form->grid(), countAt(1, 2));
        QCOMPARE(entries(menu).first(), QStringLiteral("Undo (off)"));
        closeMenu(menu);
    }

    void aiRandomdeckWhoseSaveFailsIsOneStep()
    {
        auto form = openDrawWhoseSaveFails();

        QCOMPARE(runLoop([&] { QTest::mouseClick(form->Button3, Qt::LeftButton); }), StillRunning);
        QCOMPARE(session.reports.size(), 1);
        checkShown(*form, {{1, 14, "1"}, {4, 14, "4"}, {5, 14, "0"}, {6, 14, "1"}});
        pressKeys(*form, QKeySequence::Undo);
        QCOMPARE(statusText(*form), QStringLiteral("Undone: AI Randomdeck"));
        checkShown(*form, {{1, 14, "0"}, {4, 14, "0"}, {5, 14, "0"}, {6, 14, "2"}});
        pressKeys(*form, QKeySequence(Qt::CTRL | Qt::Key_Y));
        checkShown(*form, {{1, 14, "1"}, {4, 14, "4"}, {5, 14, "0"}, {6, 14, "1"}});
    }

    void plusAndMinusKeysPressTheFramedCell()
    {
        auto form = openGrid();
        GridView* view = form->grid();
        form->Button3->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form->Button3, Qt::Key_Tab);
        // Row 6, PAL 2 is empty; its "-" is framed.
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down})
            QTest::keyClick(view, key);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(focused(*form), QStringLiteral("Remove one Ni\u00F1o from PAL 2"));
        struct Press {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* count;
        };
        for (const Press& press :
             {Press{Qt::Key_Plus, Qt::NoModifier, "1"}, Press{Qt::Key_Minus, Qt::KeypadModifier, "0"},
              Press{Qt::Key_Plus, Qt::KeypadModifier, "1"}, Press{Qt::Key_Plus, Qt::ShiftModifier, "1"},
              Press{Qt::Key_Minus, Qt::NoModifier, "0"}}) {
            QTest::keyClick(view, press.key, press.modifiers);
            QCOMPARE(shownCount(*form, 6, 3), QString::fromLatin1(press.count));
        }
        // The frame stays where it was; each press was a step of its own.
        QCOMPARE(focused(*form), QStringLiteral("Remove one Ni\u00F1o from PAL 2"));
        pressKeys(*form, QKeySequence::Undo);
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("1"));
        QCOMPARE(statusText(*form), QStringLiteral("Undone: - Ni\u00F1o in PAL 2"));
    }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("key");
        QTest::newRow("Save, Enter") << 1 << int(Qt::Key_Return);
        QTest::newRow("Exit, Enter") << 2 << int(Qt::Key_Return);
        QTest::newRow("AI Randomdeck, keypad Enter") << 3 << int(Qt::Key_Enter);
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(int, command);
        QFETCH(int, key);
        auto form = openGrid();
        const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        // An "Empty" button first: the window stays.
        form->emptyButtons[4]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->emptyButtons[4], Qt::Key(key), keypad);
        checkShown(*form, {{1, 4, "0"}, {4, 4, "0"}});

        QPushButton* button = command == 1 ? form->Button1 : command == 2 ? form->Button2 : form->Button3;
        button->setFocus(Qt::TabFocusReason);
        // Exit asks first, as the emptied deck is not saved.
        answerYes = true;
        QCOMPARE(runLoop([&] { QTest::keyClick(button, Qt::Key(key), keypad); }, 5000), EndedByProgram);
        QCOMPARE(questions,
                 command == 2
                     ? QStringList{QStringLiteral("Quit without saving? Your changes to PAL 3 will be lost.")}
                     : QStringList());
        // Exit writes nothing; Save and AI Randomdeck write.
        QCOMPARE(readBytes("deck.dat") == gridDecks(), command == 2);
        QCOMPARE(QFile::exists("cfg.txt"), command != 2);
        QCOMPARE(session.reports, QStringList());
    }

    void toolTipsSayWhatTheCommandsDo()
    {
        auto form = openGrid();
        QCOMPARE(toolTipOf(form->Button1),
                 QStringLiteral("Checks the decks, writes deck.dat and cfg.txt, and closes"));
        QCOMPARE(toolTipOf(form->Button2),
                 QStringLiteral("Closes without writing anything (%1)")
                     .arg(QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText)));
        QCOMPARE(toolTipOf(form->Button3),
                 QStringLiteral(
                     "Fills cards 1 to 24 of the AI deck at random, then saves as Save does and closes"));
        QCOMPARE(toolTipOf(form->emptyButtons[4]), QStringLiteral("Sets every card of PAL 3 to 0"));
        QCOMPARE(toolTipOf(form->emptyButtons[14]), QStringLiteral("Sets every card of AI to 0"));
    }
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
