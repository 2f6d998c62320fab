// The grid as a screen reader reads it: a table found by row and column with
// its headers, and the context menu found among the application's windows
// while it is open. (What a screen reader hears as the focus moves and counts
// change is checked on the accessibility bus: desktop_session_test.cpp.)

#include "Unit1.h"
#include "window_driver.h"
#include "window_test_base.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QtTest>

using namespace window_driver;

class GridTableTest : public WindowTestBase {
    Q_OBJECT

private slots:
    void cellsAreFoundByRowAndColumnWithTheirHeaders_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("deck");
        QTest::newRow("first") << 0 << 0 << "Alpha in Default"
                               << "2"
                               << "Alpha"
                               << "Default";
        // Rows 2 and 3 have no card: the table's second row is card row 4.
        QTest::newRow("past the rows without a card") << 1 << 3 << "Fire&Ice in PAL 3"
                                                      << "20"
                                                      << "Fire&Ice"
                                                      << "PAL 3";
        QTest::newRow("negative") << 0 << 13 << "Alpha in AI"
                                  << "-1"
                                  << "Alpha"
                                  << "AI";
        QTest::newRow("last") << 47 << 13 << "C50 in AI"
                              << "0"
                              << "C50"
                              << "AI";
    }

    void cellsAreFoundByRowAndColumnWithTheirHeaders()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        auto form = openGrid();
        QAccessibleInterface* grid = gridInterface(*form);
        QCOMPARE(grid->role(), QAccessible::Table);
        QAccessibleTableInterface* table = grid->tableInterface();
        QCOMPARE(table->rowCount(), 48);
        QCOMPARE(table->columnCount(), 14);
        QAccessibleInterface* cell = table->cellAt(row, column);
        QVERIFY(cell != nullptr);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QTEST(cell->text(QAccessible::Name), "name");
        QTEST(cell->text(QAccessible::Value), "count");
        QCOMPARE(cell->valueInterface()->currentValue().toString(), cell->text(QAccessible::Value));
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        QCOMPARE(place->rowIndex(), row);
        QCOMPARE(place->columnIndex(), column);
        QCOMPARE(place->rowExtent(), 1);
        QCOMPARE(place->columnExtent(), 1);
        QTEST(nameOf(place->rowHeaderCells().value(0)), "card");
        QTEST(nameOf(place->columnHeaderCells().value(0)), "deck");
        QTEST(table->rowDescription(row), "card");
        QTEST(table->columnDescription(column), "deck");
        // Children and cells are one set of interfaces.
        QCOMPARE(grid->child(grid->indexOfChild(cell)), cell);
        QCOMPARE(grid->child(grid->indexOfChild(place->rowHeaderCells().value(0))),
                 place->rowHeaderCells().value(0));
        for (const auto& [r, c] : {std::pair{48, 0}, std::pair{0, 14}, std::pair{-1, 0}, std::pair{0, -1}})
            QVERIFY(table->cellAt(r, c) == nullptr);

        // The selection is the view's: none yet.
        QVERIFY(cell->state().selectable);
        QVERIFY(!cell->state().selected);
        QVERIFY(!place->isSelected());
        QCOMPARE(table->selectedCellCount(), 0);
        QCOMPARE(table->selectedCells(), QList<QAccessibleInterface*>());
        QCOMPARE(table->selectedRows(), QList<int>());
        QCOMPARE(table->selectedColumns(), QList<int>());
        QVERIFY(!table->isRowSelected(row));
        QVERIFY(!table->isColumnSelected(column));
    }

    // A selection made with the mouse and Shift+arrows is the table's.
    void theSelectionIsReadFromTheCells()
    {
        auto form = openGrid();
        GridView* view = form->grid();
        QTest::mouseClick(view, Qt::LeftButton, {}, countAt(1, 2) + QPoint(2, 2) - view->scrollOffset());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
        QAccessibleTableInterface* table = gridInterface(*form)->tableInterface();
        QCOMPARE(table->selectedCellCount(), 2);
        QAccessibleInterface* first = table->cellAt(0, 1);
        QVERIFY(first->state().selected);
        QVERIFY(first->tableCellInterface()->isSelected());
        QCOMPARE(table->selectedCells(), (QList<QAccessibleInterface*>{first, table->cellAt(0, 2)}));
        QVERIFY(!table->cellAt(0, 0)->state().selected);
        QVERIFY(!table->isRowSelected(0)); // 2 of its 14 decks
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(table->selectedCellCount(), 0);
    }

    // Qt keeps popups out of the application's windows, though it makes the
    // application their parent.
    void theOpenContextMenuIsAmongTheApplicationsWindows()
    {
        auto form = openGrid();
        activate(*form);
        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        const int closed = application->childCount();
        QContextMenuEvent overCell(QContextMenuEvent::Mouse, plusAt(1, 4),
                                   form->grid()->mapToGlobal(plusAt(1, 4)));
        QCoreApplication::sendEvent(form->grid(), &overCell);
        auto* menu = form->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(menu != nullptr);
        QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));

        QCOMPARE(application->childCount(), closed + 1);
        QAccessibleInterface* shown = application->child(closed);
        QCOMPARE(shown, QAccessible::queryAccessibleInterface(menu));
        QCOMPARE(shown->role(), QAccessible::PopupMenu);
        QCOMPARE(application->indexOfChild(shown), closed);
        QCOMPARE(shown->parent(), application);
        QStringList entries;
        for (int i = 0; i < shown->childCount(); ++i)
            entries << shown->child(i)->text(QAccessible::Name);
        QVERIFY2(entries.contains(QStringLiteral("Empty PAL 3")), qPrintable(entries.join(u',')));

        menu->close();
        QVERIFY(QTest::qWaitFor([&] { return application->childCount() == closed; }));
    }
};

QTEST_MAIN(GridTableTest)
#include "grid_table_test.moc"
