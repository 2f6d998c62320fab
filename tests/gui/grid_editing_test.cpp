// The grid edited as a spreadsheet, by keys and clicks where a user makes
// them: a count typed over the framed cell, Delete, selections, copy,
// paste and fills, each one step of the history.

#include "Unit1.h"
#include "frozen_panes.h"
#include "sentences.h"
#include "window_driver.h"
#include "window_test_base.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

using namespace window_driver;

namespace {

// A row and deck pair. In fillsAndCtrlEnter the same type holds how many Shift+Down and
// Shift+Right presses to make.
struct Cell {
    int row;
    int deck;
};

// Inside a count's place, where a click frames its cell.
QPoint onCount(int row, int deck)
{
    // Two pixels inside the count's place, so the click lands on the count and not on its edge.
    return countAt(row, deck) + QPoint(2, 2);
}

// Scrolled right first where the deck is past the view's edge, as a user
// would.
void clickCount(TForm1& form, int row, int deck, Qt::KeyboardModifiers modifiers = {})
{
    GridView* view = form.grid();
    // The cell's right edge, taken as its "-" button plus 20 pixels. For example, "-" at x 900 in
    // an 800-wide view gives 920 and a scroll of 120.
    const int right = minusAt(row, deck).x() + 20;
    if (right > view->width())
        form.panes()->horizontalScrollBar()->setValue(right - view->width());
    // Subtracting the scroll offset turns the cell's grid position into the point where it now
    // appears in the view.
    QTest::mouseClick(view, Qt::LeftButton, modifiers, onCount(row, deck) - view->scrollOffset());
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // Keys go to whichever widget has focus, the grid or the open count editor, so one helper
    // serves both.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// From the framed cell, by Shift+arrows.
void extend(int down, int right)
{
    // Each Shift+Down goes to the next row with a card, skipping cardless rows.
    for (int i = 0; i < down; ++i)
        press(Qt::Key_Down, Qt::ShiftModifier);
    for (int i = 0; i < right; ++i)
        press(Qt::Key_Right, Qt::ShiftModifier);
}

QString undoText(const TForm1& form)
{
    // A fixed placeholder when undo is disabled, so a comparison shows something readable.
    return form.undoAction->isEnabled() ? form.undoAction->text() : QStringLiteral("<nothing to undo>");
}

bool editorOpen(const TForm1& form)
{
    // The editor may not exist before it is first opened, and it stays hidden after a commit or
    // Escape.
    return form.grid()->countEditor() != nullptr && form.grid()->countEditor()->isVisible();
}

// The counts of the grid test's decks (gridDecks) that a test expects changed.
using Counts = QList<Count>;

void checkCounts(const TForm1& form, const Counts& counts)
{
    for (const Count& c : counts) {
        const QString where = QStringLiteral("row %1, deck %2").arg(c.row).arg(c.deck);
        // Only the listed cells are checked. A failure names the cell and shows the count it
        // actually holds.
        QVERIFY2(form.deckTable().count(c.row, c.deck) == c.value,
                 qPrintable(where + QStringLiteral(": ") +
                            QString::number(form.deckTable().count(c.row, c.deck))));
    }
}

} // namespace

// Needed so QTest::addColumn and QFETCH can carry these types.
Q_DECLARE_METATYPE(Cell)
Q_DECLARE_METATYPE(Counts)

class GridEditingTest : public WindowTestBase {
    Q_OBJECT

private slots:
    void typedCountCommitsAndMoves_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("framedAfter");
        // From Niño in row 6, Enter frames the next row down (C7) and Shift+Enter the row up
        // (Café). Tab frames the next deck and Shift+Tab the previous one. The key and modifiers
        // are stored as int for the data table.
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "Add one C7 to PAL 3";
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "Add one C7 to PAL 3";
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier)
                                     << "Add one Caf\u00E9 to PAL 3";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << "Add one Ni\u00F1o to PAL 4";
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier)
                                   << "Add one Ni\u00F1o to PAL 2";
    }
    void typedCountCommitsAndMoves()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, framedAfter);
        auto form = openGrid();
        activate(*form);
        clickCount(*form, 6, 4);
        QCOMPARE(focused(*form), QStringLiteral("Add one Ni\u00F1o to PAL 3"));
        QVERIFY(!editorOpen(*form));

        // The digit opens the editor holding it.
        press(Qt::Key_1);
        QVERIFY(editorOpen(*form));
        QLineEdit* editor = form->grid()->countEditor();
        QCOMPARE(QApplication::focusWidget(), editor);
        QCOMPARE(editor->text(), QStringLiteral("1"));
        QCOMPARE(editor->accessibleName(), QStringLiteral("Count of Ni\u00F1o in PAL 3"));
        // The editor sits over the cell, starting at the cell's "+" button.
        QCOMPARE(editor->geometry().topLeft(), plusAt(6, 4));
        // Appended to the "1", giving 12.
        QTest::keyClicks(editor, "2");
        press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QVERIFY(!editorOpen(*form));
        QCOMPARE(shownCount(*form, 6, 4), QStringLiteral("12"));
        QCOMPARE(focused(*form), framedAfter);
        // The undo text names the card, the value typed and the deck.
        QCOMPARE(undoText(*form), QStringLiteral("Undo Ni\u00F1o = 12 in PAL 3"));
        // One Ctrl+Z takes the count back to 0 and empties the history, so the commit was a single
        // step.
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shownCount(*form, 6, 4), QStringLiteral("0"));
        QCOMPARE(undoText(*form), QStringLiteral("<nothing to undo>"));
        // Nothing was reported during the edit.
        QCOMPARE(reports, QStringList());
    }

    void escapeAndF2()
    {
        auto form = openGrid();
        activate(*form);
        clickCount(*form, 4, 4);
        // A digit typed with Shift, as some layouts type them.
        press(Qt::Key_7, Qt::ShiftModifier);
        QCOMPARE(form->grid()->countEditor()->text(), QStringLiteral("7"));
        // Escape drops the typed "7". Focus returns to the grid, the count stays 20 and no step is
        // recorded.
        press(Qt::Key_Escape);
        QVERIFY(!editorOpen(*form));
        QCOMPARE(QApplication::focusWidget(), form->grid());
        QCOMPARE(focused(*form), QStringLiteral("Add one Fire&Ice to PAL 3"));
        QCOMPARE(shownCount(*form, 4, 4), QStringLiteral("20"));
        QCOMPARE(undoText(*form), QStringLiteral("<nothing to undo>"));

        // F2 opens it with the count, as a double click does.
        press(Qt::Key_F2);
        QCOMPARE(form->grid()->countEditor()->text(), QStringLiteral("20"));
        // From "20", Backspace leaves "2", which Enter commits while moving down.
        press(Qt::Key_Backspace);
        press(Qt::Key_Return);
        QCOMPARE(shownCount(*form, 4, 4), QStringLiteral("2"));
        // Going down cut Alpha's 9 to half of PAL 3, as "-" would.
        QCOMPARE(shownCount(*form, 1, 4), QStringLiteral("2"));
        // The double click frames Default's row 4 and opens the editor with its count of 1. The
        // accessible name keeps "&" as it stands.
        QTest::mouseDClick(form->grid(), Qt::LeftButton, {}, onCount(4, 1));
        QVERIFY(editorOpen(*form));
        QCOMPARE(form->grid()->countEditor()->text(), QStringLiteral("1"));
        QCOMPARE(form->grid()->countEditor()->accessibleName(),
                 QStringLiteral("Count of Fire&Ice in Default"));
    }

    void refusedInputKeepsTheEditorOpen_data()
    {
        QTest::addColumn<QString>("typed");
        // Every row breaks the rule the status states: digits only, no sign or space, not empty,
        // at most 2147483647.
        QTest::newRow("letters") << "abc";
        QTest::newRow("negative") << "-1";
        QTest::newRow("past 32 bits") << "2147483648";
        QTest::newRow("empty") << "";
        QTest::newRow("sign") << "+5";
        QTest::newRow("space") << " 5";
        QTest::newRow("fraction") << "1.5";
    }
    void refusedInputKeepsTheEditorOpen()
    {
        QFETCH(QString, typed);
        auto form = openGrid();
        activate(*form);
        clickCount(*form, 6, 1);
        // F2 opens the editor with the current count, and Backspace clears it so the typed text
        // stands alone.
        press(Qt::Key_F2);
        press(Qt::Key_Backspace);
        QTest::keyClicks(form->grid()->countEditor(), typed);
        // The refused Enter keeps the text in the editor and quotes it in the status bar.
        press(Qt::Key_Return);
        QVERIFY(editorOpen(*form));
        QCOMPARE(form->grid()->countEditor()->text(), typed);
        QCOMPARE(statusText(*form), QStringLiteral("\"") + typed +
                                        QStringLiteral("\" is not a count: type a whole number from 0 to "
                                                       "2147483647"));
        // Tab and a click elsewhere are refused alike.
        press(Qt::Key_Tab);
        // A Tab or a click on another cell cannot leave the editor while its text is refused.
        clickCount(*form, 1, 1);
        QVERIFY(editorOpen(*form));
        QCOMPARE(shownCount(*form, 6, 1), QStringLiteral("0"));
        QCOMPARE(undoText(*form), QStringLiteral("<nothing to undo>"));
        // Escape is the way out, and the history stays empty.
        press(Qt::Key_Escape);
        QVERIFY(!editorOpen(*form));
        QCOMPARE(undoText(*form), QStringLiteral("<nothing to undo>"));
    }

    void theHalfRuleStopsAHugeCount()
    {
        auto form = openGrid();
        activate(*form);
        // Default holds 10 others: Niño may rise to 10 of 20.
        clickCount(*form, 6, 1);
        // The first digit opens the editor, and the rest make 2147483647, the largest count
        // accepted.
        press(Qt::Key_2);
        QTest::keyClicks(form->grid()->countEditor(), "147483647");
        press(Qt::Key_Return);
        // Default's other cards sum to 10, so Niño may hold 10 of a total of 20, which is half.
        QCOMPARE(shownCount(*form, 6, 1), QStringLiteral("10"));
        QCOMPARE(statusText(*form),
                 QStringLiteral("Ni\u00F1o stopped at 10: a card can hold at most half of Default"));
        // The history records the typed value, not the value the count stopped at.
        QCOMPARE(undoText(*form), QStringLiteral("Undo Ni\u00F1o = 2147483647 in Default"));
    }

    void deleteClearsTheSelection()
    {
        auto form = openGrid();
        activate(*form);
        GridView* view = form->grid();
        clickCount(*form, 1, 1);
        // Rows 2 and 3 have no card: Shift+Down goes to row 4.
        extend(1, 1);
        QVERIFY(view->isCellSelected(1, 1));
        QVERIFY(view->isCellSelected(4, 2));
        QVERIFY(!view->isCellSelected(5, 1));
        QVERIFY(!view->isCellSelected(1, 3));
        // Clears rows 1 and 4 of Default and PAL 1.
        press(Qt::Key_Delete);
        // As "-" presses: what is then above half is cut, PAL 1's one Café and
        // Default's 6 in row 2, which has no card.
        checkCounts(*form, {{1, 1, 0}, {4, 1, 0}, {1, 2, 0}, {4, 2, 0}, {2, 1, 2}, {5, 1, 1}, {5, 2, 0}});
        // The undo text lists every deck the cleared cells lie in.
        QCOMPARE(undoText(*form), QStringLiteral("Undo Delete in Default, PAL 1"));
        press(Qt::Key_Z, Qt::ControlModifier);
        // One undo restores all four cleared cells to their first counts, so Delete was one step.
        checkCounts(*form, {{1, 1, 2}, {4, 1, 1}, {1, 2, 2}, {4, 2, 1}});
        QCOMPARE(undoText(*form), QStringLiteral("<nothing to undo>"));
        // Escape lets go of the selection and keeps the frame.
        press(Qt::Key_Escape);
        QVERIFY(!view->isCellSelected(4, 2));
        QCOMPARE(focused(*form), QStringLiteral("Add one Alpha to Default"));
        // Selects rows 1 and 4 of Default and PAL 1 again, with the frame staying on row 1 of
        // Default.
        extend(1, 1);

        // A plain move lets the selection go: Backspace clears the framed cell.
        press(Qt::Key_Down);
        QVERIFY(!view->hasSelection());
        QVERIFY(!view->isCellSelected(1, 1));
        press(Qt::Key_Backspace);
        // The plain Down moved the frame from row 1 to row 4, so only row 4 of Default is cleared.
        checkCounts(*form, {{4, 1, 0}, {1, 1, 2}, {5, 1, 1}});
        QCOMPARE(undoText(*form), QStringLiteral("Undo Delete in Default"));
    }

    void dragSelectsAndCtrlCCopiesTabSeparated()
    {
        auto form = openGrid();
        activate(*form);
        GridView* view = form->grid();
        // Counts selectionChanged signals during the drag.
        QSignalSpy changed(view, &GridView::selectionChanged);
        QTest::mousePress(view, Qt::LeftButton, {}, onCount(1, 2));
        QTest::mouseMove(view, onCount(4, 3));
        QTest::mouseMove(view, onCount(5, 4));
        // The drag covers decks 2 to 4 over rows 1, 4 and 5. Rows 2 and 3 have no card.
        QTest::mouseRelease(view, Qt::LeftButton, {}, onCount(5, 4));
        QVERIFY(changed.count() >= 1);
        QVERIFY(view->isCellSelected(5, 4));
        QVERIFY(!view->isCellSelected(6, 4));
        QVERIFY(!view->isCellSelected(1, 1));
        QGuiApplication::clipboard()->clear();
        press(Qt::Key_C, Qt::ControlModifier);
        // Each selected row is one line ending in "\n", with counts separated by tabs in deck
        // order. Row 1 gives 2, 0, 9 for decks 2, 3 and 4.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2\t0\t9\n1\t0\t20\n1\t0\t0\n"));
        // A move after the release selects nothing more.
        QTest::mouseMove(view, onCount(6, 5));
        QVERIFY(!view->isCellSelected(6, 5));
        QCOMPARE(undoText(*form), QStringLiteral("<nothing to undo>"));
    }

    void headerAndCtrlASelectWholeParts()
    {
        auto form = openGrid();
        activate(*form);
        GridView* view = form->grid();
        // Header label 5 selects deck 4 in every row from 1 to 50.
        QTest::mouseClick(form->headerLabels[5], Qt::LeftButton);
        QVERIFY(view->isCellSelected(1, 4));
        QVERIFY(view->isCellSelected(50, 4));
        QVERIFY(!view->isCellSelected(1, 5));
        press(Qt::Key_C, Qt::ControlModifier);
        // One line for each row with a card: 9 and 20, then 46 zeros, which makes 48 lines.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("9\n20\n") + QStringLiteral("0\n").repeated(46));

        press(Qt::Key_A, Qt::ControlModifier);
        QVERIFY(view->isCellSelected(1, 1));
        QVERIFY(view->isCellSelected(50, 14));
        press(Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        // The 48 lines, plus the empty piece that follows the final "\n" when the text is split.
        QCOMPARE(lines.size(), 48 + 1);
        // The -1 in AI's first row is copied as the table holds it.
        QCOMPARE(lines.first(), QStringLiteral("2\t2\t0\t9\t0\t0\t0\t0\t0\t0\t0\t0\t0\t-1"));
        QCOMPARE(lines.at(1), QStringLiteral("1\t1\t0\t20\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0"));
    }

    void theSelectionIsDrawnInTheHighlight()
    {
        auto form = openGrid();
        activate(*form);
        clickCount(*form, 4, 4);
        // Selects PAL 3 and PAL 4 in row 4. The frame stays on PAL 3.
        extend(0, 1);
        const QColor highlight = form->grid()->palette().color(QPalette::Highlight);
        // Between a cell's buttons: PAL 3's 20, selected, and PAL 5's 0, not.
        const QImage selected = viewPart(*form, QRect(plusAt(4, 4) + QPoint(11, 0), QSize(28, 12)));
        const QImage plain = viewPart(*form, QRect(plusAt(4, 6) + QPoint(11, 0), QSize(28, 12)));
        QCOMPARE(QColor(selected.pixel(0, 0)), highlight);
        QCOMPARE(QColor(plain.pixel(0, 0)), EvenBand);
        // The count's text is the pixel that stands out most from the highlight. A ratio of at
        // least 4.5 is the WCAG contrast level for normal text.
        double strongest = 0;
        for (int y = 0; y < selected.height(); ++y)
            for (int x = 0; x < selected.width(); ++x)
                strongest = std::max(strongest, contrastRatio(QColor(selected.pixel(x, y)), highlight));
        QVERIFY2(strongest >= 4.5, qPrintable(QString::number(strongest)));
        // Drawn no more once a plain move lets it go.
        press(Qt::Key_Down);
        QCOMPARE(QColor(viewPart(*form, QRect(plusAt(4, 4) + QPoint(11, 0), QSize(1, 1))).pixel(0, 0)),
                 EvenBand);
    }

    void ctrlVPastesFromTheFramedCell_data()
    {
        QTest::addColumn<Cell>("framed");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<Counts>("after");
        QTest::addColumn<QString>("step");
        // Two lines of two values fill rows 5 and 6 of PAL 3 and PAL 4. Row 1 of PAL 3 keeps its
        // 9.
        QTest::newRow("block") << Cell{5, 4} << "1\t1\n2\t1\n"
                               << Counts{{5, 4, 1}, {6, 4, 2}, {5, 5, 1}, {6, 5, 1}, {1, 4, 9}}
                               << "Undo Paste into PAL 3, PAL 4";
        // CRLF line ends and a missing final line end paste the same as the block above.
        QTest::newRow("CRLF, no last line end")
            << Cell{5, 4} << "1\t1\r\n2\t1" << Counts{{5, 4, 1}, {6, 4, 2}, {5, 5, 1}, {6, 5, 1}}
            << "Undo Paste into PAL 3, PAL 4";
        // Rows 2 and 3 have no card and are passed over.
        QTest::newRow("rows with a card only")
            << Cell{1, 1} << "5\n5\n"
            << Counts{{1, 1, 5}, {4, 1, 5}, {2, 1, 6}, {5, 1, 1}} << "Undo Paste into Default";
        // Three values reach decks 12 to 14, the last one. A range of decks is named with "to".
        QTest::newRow("to the last deck")
            << Cell{7, 12} << "1\t1\t1" << Counts{{7, 12, 1}, {7, 13, 1}, {7, 14, 1}}
            << "Undo Paste into PAL 11 to AI";
    }
    void ctrlVPastesFromTheFramedCell()
    {
        QFETCH(Cell, framed);
        QFETCH(QString, clipboard);
        QFETCH(Counts, after);
        QFETCH(QString, step);
        auto form = pastedInto(framed, clipboard);
        checkCounts(*form, after);
        QCOMPARE(undoText(*form), step);
        press(Qt::Key_Z, Qt::ControlModifier);
        // One undo brings back the table as it was opened.
        QCOMPARE(form->deckTable(), openedTable());
    }

    void pastesRefusedWhole_data()
    {
        QTest::addColumn<Cell>("framed");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("said");
        const QString notCounts =
            QStringLiteral("Nothing pasted: the clipboard holds something other than whole "
                           "numbers from 0 to 2147483647");
        const QString pastGrid =
            QStringLiteral("Nothing pasted: the clipboard's counts run past the grid's last row or deck");
        QTest::newRow("a word") << Cell{1, 1} << "1\tx\n" << notCounts;
        QTest::newRow("an empty value") << Cell{1, 1} << "1\t\t2" << notCounts;
        QTest::newRow("negative") << Cell{1, 1} << "3\n-1" << notCounts;
        QTest::newRow("past 32 bits") << Cell{1, 1} << "2147483648" << notCounts;
        QTest::newRow("nothing") << Cell{1, 1} << "" << notCounts;
        // From deck 13, three values would need decks 13 to 15, but the grid ends at 14.
        QTest::newRow("past the last deck") << Cell{7, 13} << "1\t2\t3" << pastGrid;
        // Rows 7 to 50 are 44.
        QTest::newRow("past the last row") << Cell{7, 1} << QStringLiteral("1\n").repeated(45) << pastGrid;
    }
    void pastesRefusedWhole()
    {
        QFETCH(Cell, framed);
        QFETCH(QString, clipboard);
        QFETCH(QString, said);
        auto form = pastedInto(framed, clipboard);
        QCOMPARE(statusText(*form), said);
        // A refused paste changes no cell at all, not even the ones that would fit.
        QCOMPARE(form->deckTable(), openedTable());
        QCOMPARE(undoText(*form), QStringLiteral("<nothing to undo>"));
    }

    void fillsAndCtrlEnter_data()
    {
        QTest::addColumn<Cell>("framed");
        QTest::addColumn<Cell>("extent");
        QTest::addColumn<int>("key");
        QTest::addColumn<Counts>("after");
        QTest::addColumn<QString>("step");
        // Default's 2, 1, 1 into PAL 1 (the same) and PAL 2.
        QTest::newRow("Ctrl+R") << Cell{1, 1} << Cell{2, 2} << int(Qt::Key_R)
                                << Counts{{1, 3, 2}, {4, 3, 1}, {5, 3, 1}, {1, 2, 2}, {6, 3, 0}}
                                << "Undo Fill right";
        // Row 4's 1, 1, 0, 20 down to Café and Niño.
        QTest::newRow("Ctrl+D") << Cell{4, 1} << Cell{2, 3} << int(Qt::Key_D)
                                << Counts{{6, 1, 1}, {6, 2, 1}, {5, 3, 0}, {6, 4, 20}, {5, 4, 20}, {7, 1, 0}}
                                << "Undo Fill down";
        // Rows 4 to 6 of decks 5 and 6 are all set to 1. Row 7 and deck 7 lie outside.
        QTest::newRow("Ctrl+Enter") << Cell{4, 5} << Cell{2, 1} << int(Qt::Key_Enter)
                                    << Counts{{4, 5, 1}, {5, 5, 1}, {6, 5, 1}, {4, 6, 1},
                                              {5, 6, 1}, {6, 6, 1}, {7, 5, 0}, {4, 7, 0}}
                                    << "Undo Set to 1 in PAL 4, PAL 5";
    }
    void fillsAndCtrlEnter()
    {
        QFETCH(Cell, framed);
        QFETCH(Cell, extent);
        QFETCH(int, key);
        QFETCH(Counts, after);
        QFETCH(QString, step);
        auto form = openGrid();
        activate(*form);
        clickCount(*form, framed.row, framed.deck);
        extend(extent.row, extent.deck);
        // Key_Enter here marks the typed-count path, which then presses Return with Ctrl.
        if (key == Qt::Key_Enter) {
            press(Qt::Key_1);
            press(Qt::Key_Return, Qt::ControlModifier);
        } else {
            press(Qt::Key(key), Qt::ControlModifier);
        }
        checkCounts(*form, after);
        QCOMPARE(undoText(*form), step);
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->deckTable(), openedTable());
        QCOMPARE(reports, QStringList());
    }

    void typedCountsAreSaved()
    {
        // Six named cards, padded with empty names to 50 rows.
        QList<QByteArray> names = {"A", "B", "C", "D", "E", "F"};
        while (names.size() < 50)
            names << "";
        auto form = openWindow(cardFile("Six", names), deckFile({}));
        activate(*form);
        clickCount(*form, 1, 1);
        // All six rows have a card, so each Enter moves down exactly one row.
        for (int row = 1; row <= 6; ++row) {
            press(Qt::Key_1);
            press(Qt::Key_Return);
        }
        // Row 1 is overwritten with 3, and Tab commits the value.
        clickCount(*form, 1, 1);
        press(Qt::Key_3);
        press(Qt::Key_Tab);
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(reports, QStringList());
        // The saved file must match a deck file holding just these six counts in Default.
        QCOMPARE(readBytes("deck.dat"),
                 deckFile({{1, 1, 3}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}, {6, 1, 1}}));
    }

private:
    // The grid test's window, the clipboard's text pasted at the cell.
    std::unique_ptr<TForm1> pastedInto(const Cell& framed, const QString& clipboard)
    {
        auto form = openGrid();
        activate(*form);
        clickCount(*form, framed.row, framed.deck);
        // The text is set after the click, so it is on the clipboard when Ctrl+V is pressed.
        QGuiApplication::clipboard()->setText(clipboard);
        press(Qt::Key_V, Qt::ControlModifier);
        return form;
    }

    static deck::DeckTable openedTable()
    {
        // Loads gridDecks through deck::loadDeckTable, giving the table the grid opened with,
        // which tests compare against after undo or a refusal.
        writeBytes("opened.dat", gridDecks());
        deck::DeckTable table;
        deck::loadDeckTable("opened.dat", table);
        return table;
    }
};

QTEST_MAIN(GridEditingTest)
#include "grid_editing_test.moc"
