// The grid pressed as a user presses it: Tab through the commands and the
// grid, the arrow keys from cell to cell, Space and Enter, the mouse's left
// button on release inside, and a screen reader's press action.

#include "Unit1.h"
#include "frozen_panes.h"
#include "window_driver.h"
#include "window_test_base.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QtTest>

using namespace window_driver;

class GridInputTest : public WindowTestBase {
    Q_OBJECT

private slots:
    void tabOrderRunsThroughTheGrid()
    {
        auto form = openGrid();
        activate(*form);
        form->Button1->setFocus(Qt::OtherFocusReason);

        QCOMPARE(focused(*form), "Save");
        checkFocusMoves(*form, {{Qt::Key_Tab, "Exit"},
                                {Qt::Key_Tab, "AI Randomdeck"},
                                {Qt::Key_Tab, "Add one Alpha to Default"},
                                {Qt::Key_Tab, "Remove one Alpha from Default"},
                                {Qt::Key_Tab, "Add one Alpha to PAL 1"},
                                {Qt::Key_Backtab, "Remove one Alpha from Default"},
                                {Qt::Key_Backtab, "Add one Alpha to Default"},
                                {Qt::Key_Backtab, "AI Randomdeck"}});

        form->emptyButtons[1]->setFocus(Qt::OtherFocusReason);
        checkFocusMoves(
            *form, {{Qt::Key_Backtab, "Remove one C50 from AI"}, {Qt::Key_Backtab, "Add one C50 to AI"}});
        // Focusing row 50 scrolled it into view.
        QAccessibleInterface* last = gridInterface(*form)->focusChild();
        QVERIFY(!last->state().invisible);
        QVERIFY(last->state().focused);
        QVERIFY(form->grid()->rect().contains(
            QRect(form->grid()->mapFromGlobal(last->rect().topLeft()), last->rect().size())));
        checkFocusMoves(*form, {{Qt::Key_Tab, "Remove one C50 from AI"}, {Qt::Key_Tab, "Empty"}});
        QCOMPARE(QApplication::focusWidget(), form->emptyButtons[1]);
        checkFocusMoves(*form, {{Qt::Key_Tab, "Empty"}});
        QCOMPARE(QApplication::focusWidget(), form->emptyButtons[2]);
    }

    void arrowsMoveByCellAndKeysPress()
    {
        auto form = openGrid();
        activate(*form);
        GridView* view = form->grid();
        const QImage unfocused = viewPart(*form, QRect(plusAt(1, 1) - QPoint(3, 3), QSize(16, 16)));
        form->Button3->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form->Button3, Qt::Key_Tab);
        QCOMPARE(focused(*form), "Add one Alpha to Default");
        // The focus is framed around the button.
        const QImage framed = viewPart(*form, QRect(plusAt(1, 1) - QPoint(3, 3), QSize(16, 16)));
        QVERIFY(ring(framed, 3) != ring(unfocused, 3));

        // Rows 2 and 3 have no card.
        checkFocusMoves(*form, {{Qt::Key_Down, "Add one Fire&Ice to Default"},
                                {Qt::Key_Right, "Remove one Fire&Ice from Default"},
                                {Qt::Key_Right, "Add one Fire&Ice to PAL 1"},
                                {Qt::Key_Left, "Remove one Fire&Ice from Default"},
                                {Qt::Key_Up, "Remove one Alpha from Default"},
                                {Qt::Key_Up, "Remove one Alpha from Default"},
                                {Qt::Key_Left, "Add one Alpha to Default"},
                                {Qt::Key_Left, "Add one Alpha to Default"}});

        // Space presses on release, Enter at once: row 6, deck 3 is empty.
        checkFocusMoves(*form, {{Qt::Key_Down, "Add one Fire&Ice to Default"},
                                {Qt::Key_Down, "Add one Caf\u00E9 to Default"},
                                {Qt::Key_Down, "Add one Ni\u00F1o to Default"},
                                {Qt::Key_Right, "Remove one Ni\u00F1o from Default"},
                                {Qt::Key_Right, "Add one Ni\u00F1o to PAL 1"},
                                {Qt::Key_Right, "Remove one Ni\u00F1o from PAL 1"},
                                {Qt::Key_Right, "Add one Ni\u00F1o to PAL 2"}});
        QTest::keyPress(view, Qt::Key_Space);
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("0"));
        QTest::keyRelease(view, Qt::Key_Space);
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("1"));
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("0"));
        // Escape lets go of a button Space holds, with no press.
        QTest::keyClick(view, Qt::Key_Left);
        QTest::keyPress(view, Qt::Key_Space);
        QTest::keyClick(view, Qt::Key_Escape);
        QTest::keyRelease(view, Qt::Key_Space);
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("0"));
        QTest::keyClick(view, Qt::Key_Right);

        // Down to the last row scrolls it into view.
        for (int i = 0; i < 50; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(focused(*form), "Remove one C50 from PAL 2");
        QVERIFY(form->panes()->verticalScrollBar()->value() > 0);
        QVERIFY(!gridInterface(*form)->focusChild()->state().invisible);
        QCOMPARE(reports, QStringList());
    }

    void buttonsActOnReleaseInsideWithTheLeftButton()
    {
        auto form = openGrid();
        GridView* view = form->grid();
        const QPoint inside = plusAt(6, 3) + QPoint(5, 5);

        QTest::mouseClick(view, Qt::RightButton, {}, inside);
        QTest::mouseClick(view, Qt::MiddleButton, {}, inside);
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("0"));
        // Out and back in before the release still counts.
        QTest::mousePress(view, Qt::LeftButton, {}, inside);
        QTest::mouseMove(view, inside + QPoint(20, 0));
        QTest::mouseMove(view, inside);
        QTest::mouseRelease(view, Qt::LeftButton, {}, inside);
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("1"));
        // Released over another button, neither acts.
        QTest::mousePress(view, Qt::LeftButton, {}, minusAt(6, 3) + QPoint(5, 5));
        QTest::mouseRelease(view, Qt::LeftButton, {}, plusAt(6, 4) + QPoint(5, 5));
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("1"));
        QCOMPARE(shownCount(*form, 6, 4), QStringLiteral("0"));
        // Between the buttons nothing is pressed.
        QTest::mouseClick(view, Qt::LeftButton, {}, countAt(6, 3) + QPoint(2, 2));
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("1"));
    }

    // A click in the gap beside a "+" or "-", up to half the gap to the next
    // part, presses that button, as a larger one would; the gap's middle
    // pixel, and the part of a gap nearer the count, press none. The cell
    // the pointer is over, as a screen reader finds it, is the one pressed.
    void clicksInTheGapsPressTheNearestButton_data()
    {
        QTest::addColumn<int>("zoomSteps");
        // From the top left of Café's "+" in PAL 1, in pixels as shown.
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("cell");
        const QString cafe = QStringLiteral("Caf\u00E9");
        const QString plus = QStringLiteral("Undo + ") + cafe + QStringLiteral(" in PAL 1");
        const QString minus = QStringLiteral("Undo - ") + cafe + QStringLiteral(" in PAL 1");
        const QString none = QStringLiteral("Undo");
        const QString inPal1 = QStringLiteral("Add one ") + cafe + QStringLiteral(" to PAL 1");
        const QString inDefault = QStringLiteral("Add one ") + cafe + QStringLiteral(" to Default");
        const QString inPal2 = QStringLiteral("Add one ") + cafe + QStringLiteral(" to PAL 2");
        const QString nextRow = QStringLiteral("Add one Ni\u00F1o to PAL 1");
        struct Case {
            const char* name;
            int zoomSteps;
            QPoint offset;
            QString pressed;
            QString cell;
        };
        for (const Case& c : {
                 Case{"on the +", 0, {5, 5}, plus, inPal1},
                 Case{"right of +, its half", 0, {14, 5}, plus, inPal1},
                 Case{"right of +, the count's half", 0, {15, 5}, none, inPal1},
                 Case{"left of +, its half", 0, {-5, 5}, plus, inPal1},
                 Case{"left of +, Default's half",
                      0,
                      {-6, 5},
                      QStringLiteral("Undo - ") + cafe + " in Default",
                      inDefault},
                 Case{"the count's room", 0, {39, 5}, none, inPal1},
                 Case{"on the -", 0, {45, 5}, minus, inPal1},
                 Case{"right of -, its half", 0, {54, 5}, minus, inPal1},
                 Case{"right of -, PAL 2's half",
                      0,
                      {55, 5},
                      QStringLiteral("Undo + ") + cafe + " in PAL 2",
                      inPal2},
                 Case{"below, its half", 0, {5, 11}, plus, inPal1},
                 Case{"below, the middle", 0, {45, 12}, none, inPal1},
                 Case{"below, the next row's half",
                      0,
                      {5, 13},
                      QStringLiteral("Undo + Ni\u00F1o in PAL 1"),
                      nextRow},
                 Case{"above, its half", 0, {45, -2}, minus, inPal1},
                 Case{"above, the middle", 0, {5, -3}, none, QStringLiteral("Add one Fire&Ice to PAL 1")},
                 // At 200% every gap is twice as wide; an even one has no middle.
                 Case{"200%: right of +, its half", 4, {29, 10}, plus, inPal1},
                 Case{"200%: right of +, the count's half", 4, {30, 10}, none, inPal1},
                 Case{"200%: left of +, its half", 4, {-10, 10}, plus, inPal1},
                 Case{"200%: left of +, Default's half",
                      4,
                      {-11, 10},
                      QStringLiteral("Undo - ") + cafe + " in Default",
                      inDefault},
                 Case{"200%: right of -, its half", 4, {109, 10}, minus, inPal1},
                 Case{"200%: right of -, PAL 2's half",
                      4,
                      {110, 10},
                      QStringLiteral("Undo + ") + cafe + " in PAL 2",
                      inPal2},
                 Case{"200%: below, its half", 4, {10, 24}, plus, inPal1},
                 Case{"200%: below, the next row's half",
                      4,
                      {10, 25},
                      QStringLiteral("Undo + Ni\u00F1o in PAL 1"),
                      nextRow},
                 Case{"200%: above, its half", 4, {10, -5}, plus, inPal1},
             })
            QTest::newRow(c.name) << c.zoomSteps << c.offset << c.pressed << c.cell;
    }

    void clicksInTheGapsPressTheNearestButton()
    {
        QFETCH(int, zoomSteps);
        QFETCH(QPoint, offset);
        QFETCH(QString, pressed);
        QFETCH(QString, cell);
        auto form = openGrid();
        activate(*form);
        for (int i = 0; i < zoomSteps; ++i)
            pressKeys(*form, QKeySequence(Qt::CTRL | Qt::Key_Equal));
        const int percent = zoomSteps == 0 ? 100 : 200;
        const QPoint plus = plusAt(5, 2) * percent / 100;
        const QPoint place = plus + offset;
        QCOMPARE(addText(cellUnder(*form, place)), cell);
        QTest::mouseClick(form->grid(), Qt::LeftButton, {}, place);
        QCOMPARE(form->undoAction->text().replace(QStringLiteral("&&"), QStringLiteral("&")), pressed);
    }

    // A screen reader finds a cell by row and column, hears its headers and
    // acts on it as on its "+" and "-".
    void accessibleCellsActAsTheirButtons()
    {
        auto form = openGrid();
        QAccessibleInterface* grid = gridInterface(*form);
        QAccessibleInterface* cell = cellOf(*form, 6, 3);
        QVERIFY(cell != nullptr);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(nameOf(cell), QStringLiteral("Ni\u00F1o in PAL 2"));
        QCOMPARE(cell->text(QAccessible::Value), QStringLiteral("0"));
        QCOMPARE(cell->rect().topLeft(), form->grid()->mapToGlobal(plusAt(6, 3)));
        QVERIFY(cell->state().focusable);
        QCOMPARE(cell->parent(), grid);
        QCOMPARE(grid->child(grid->indexOfChild(cell)), cell);
        for (const QPoint& place : {plusAt(6, 3), countAt(6, 3), minusAt(6, 3)})
            QCOMPARE(cellUnder(*form, place + QPoint(2, 2)), cell);
        QAccessibleTableCellInterface* inTable = cell->tableCellInterface();
        QCOMPARE(inTable->columnIndex(), 2);
        QCOMPARE(grid->tableInterface()->cellAt(inTable->rowIndex(), inTable->columnIndex()), cell);
        QCOMPARE(inTable->table(), grid);
        QCOMPARE(inTable->rowHeaderCells().size(), 1);
        QCOMPARE(nameOf(inTable->rowHeaderCells().first()), QStringLiteral("Ni\u00F1o"));
        QCOMPARE(inTable->rowHeaderCells().first()->role(), QAccessible::RowHeader);
        QCOMPARE(inTable->columnHeaderCells().size(), 1);
        QCOMPARE(nameOf(inTable->columnHeaderCells().first()), QStringLiteral("PAL 2"));
        QCOMPARE(inTable->columnHeaderCells().first()->role(), QAccessible::ColumnHeader);
        QCOMPARE(grid->indexOfChild(inTable->columnHeaderCells().first()), 2);

        QAccessibleActionInterface* action = cell->actionInterface();
        QVERIFY(action != nullptr);
        QCOMPARE(action->actionNames(), QStringList({QAccessibleActionInterface::increaseAction(),
                                                     QAccessibleActionInterface::decreaseAction(),
                                                     QAccessibleActionInterface::setFocusAction()}));
        QCOMPARE(addText(cell), QStringLiteral("Add one Ni\u00F1o to PAL 2"));
        QCOMPARE(removeText(cell), QStringLiteral("Remove one Ni\u00F1o from PAL 2"));
        action->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(cell->text(QAccessible::Value), QStringLiteral("1"));
        QCOMPARE(form->deckTable().count(6, 3), 1);
        // As the button does: one undo step, named as the click's.
        QCOMPARE(form->undoAction->text(), QStringLiteral("Undo + Ni\u00F1o in PAL 2"));
        action->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(cell->text(QAccessible::Value), QStringLiteral("0"));
        QCOMPARE(form->deckTable().count(6, 3), 0);
    }
};

QTEST_MAIN(GridInputTest)
#include "grid_input_test.moc"
