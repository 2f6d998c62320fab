// Start-up and its errors: the grid built at its designed places, the window
// on the screen, what a missing, empty or short card list leaves, and the
// error box itself. Also run at 200% scaling, where the same places hold.

#include "Unit1.h"
#include "frozen_panes.h"
#include "message_box.h"
#include "shown_message.h"
#include "system_texts.h"
#include "window_driver.h"
#include "window_test_base.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

using namespace window_driver;

class StartupTest : public WindowTestBase {
    Q_OBJECT

private slots:
    void startupBuildsGridAtDesignedPlaces()
    {
        auto form = openGrid();

        QCOMPARE(reports, QStringList());
        QCOMPARE(form->windowTitle(), QStringLiteral("Grid Test"));
        checkStartupPlace(*form);
        QCOMPARE(form->centralWidget()->mapTo(form.get(), QPoint(0, 0)), QPoint(0, 0));
        // The status bar runs along the window's bottom, under the client
        // area, within the start-up size.
        QStatusBar* bar = form->statusBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->geometry(), QRect(0, form->height() - bar->height(), form->width(), bar->height()));
        QCOMPARE(form->centralWidget()->geometry().bottom() + 1, bar->y());

        QCOMPARE(placeOf(*form, form->Label1).topLeft(), QPoint(312, 16));
        QCOMPARE(form->Label1->text(),
                 QStringLiteral("Each deck must include at least five different cards. No "
                                "card can take up more than half of the deck."));
        QCOMPARE(form->Label1->size(), form->Label1->sizeHint());
        QCOMPARE(placeOf(*form, form->Button1), QRect(8, 8, 75, 25));
        QCOMPARE(form->Button1->text(), QStringLiteral("Save"));
        QCOMPARE(placeOf(*form, form->Button2), QRect(168, 8, 75, 25));
        QCOMPARE(form->Button2->text(), QStringLiteral("Exit"));
        QCOMPARE(placeOf(*form, form->Button3), QRect(853, 8, 91, 25));
        QCOMPARE(form->Button3->text(), QStringLiteral("AI Randomdeck"));

        const QStringList headers = {"     ", "Default", "PAL 1",  "PAL 2",  "PAL 3",
                                     "PAL 4", "PAL 5",   "PAL 6",  "PAL 7",  "PAL 8",
                                     "PAL 9", "PAL 10",  "PAL 11", "PAL 12", " AI"};
        for (int i = 1; i <= 15; ++i) {
            QLabel* header = form->headerLabels[i];
            QCOMPARE(header->text(), headers[i - 1]);
            QCOMPARE(placeOf(*form, header).topLeft(), QPoint(i == 1 ? 5 : 60 * i + 85, 90));
            QCOMPARE(header->size(), header->sizeHint());
        }
        for (int d = 1; d <= 14; ++d) {
            QCOMPARE(placeOf(*form, form->emptyButtons[d]), QRect(60 * d + 135, 50, 60, 30));
            QCOMPARE(form->emptyButtons[d]->text(), QStringLiteral("Empty"));
            QCOMPARE(form->emptyButtons[d]->column, d);
        }

        // A table of 48 rows with a card by 14 decks, its children the 14
        // deck headers and per row its name and cells.
        QCOMPARE(gridInterface(*form)->tableInterface()->rowCount(), 48);
        QCOMPARE(gridInterface(*form)->tableInterface()->columnCount(), 14);
        QCOMPARE(gridInterface(*form)->childCount(), 14 + 48 * (1 + 14));
        // Rows 2 and 3 have no card: nothing there, and row 4 keeps its place.
        for (int row : {2, 3})
            for (int d = 1; d <= 14; ++d)
                QVERIFY(cellUnder(*form, plusAt(row, d)) == nullptr);
        QCOMPARE(addText(cellOf(*form, 1, 1)), "Add one Alpha to Default");
        QCOMPARE(removeText(cellOf(*form, 4, 14)), "Remove one Fire&Ice from AI");
        QCOMPARE(addText(cellOf(*form, 50, 14)), "Add one C50 to AI");
        QCOMPARE(removeText(cellOf(*form, 5, 4)), QStringLiteral("Remove one Caf\u00E9 from PAL 3"));
        // A cell reaches from its "+" to its "-".
        QCOMPARE(
            cellOf(*form, 1, 1)->rect(),
            QRect(form->grid()->mapToGlobal(plusAt(1, 1)),
                  QSize(50, std::max(10, QLabel(QStringLiteral("2"), form->grid()).sizeHint().height()))));

        // Counts in plain decimal, each sized to its text.
        QCOMPARE(shownCount(*form, 1, 1), QStringLiteral("2"));
        QCOMPARE(shownCount(*form, 1, 14), QStringLiteral("-1"));
        QCOMPARE(shownCount(*form, 4, 4), QStringLiteral("20"));
        QCOMPARE(shownCount(*form, 50, 7), QStringLiteral("0"));
        QLabel sized(QStringLiteral("-1"), form->grid());
        QCOMPARE(form->grid()->countRect(1, 14), QRect(countAt(1, 14), sized.sizeHint()));
    }

    void startupSizeStaysOnTheScreen()
    {
        auto form = openGrid();
        checkStartupPlace(*form);
        const QRect available = form->screen()->availableGeometry();
        QVERIFY(available.contains(form->frameGeometry().topRight() + QPoint(-4, 0)));
        QVERIFY(available.contains(form->frameGeometry().bottomRight() + QPoint(-4, 0)));
        // The scroll bar is within the window.
        QScrollBar* down = form->panes()->verticalScrollBar();
        QVERIFY(down->isVisible());
        QVERIFY(form->rect().contains(QRect(down->mapTo(form.get(), QPoint(0, 0)), down->size())));
    }

    void withoutCardFileOnlyTheDesignedControls()
    {
        auto form = openWindow();
        QCOMPARE(reports, QStringList{shownMessage("Cannot open file \"%1\". %2", deck::test::NoSuchFileText)
                                          .arg(inFolder("names.txt"))});
        // The error is shown before the window first appears.
        QCOMPARE(shownAtReport, QList<bool>{false});
        QCOMPARE(form->windowTitle(), QStringLiteral("Character Configuration : Ostrid"));
        QCOMPARE(form->size(), QSize(952, 613));
        QList<QWidget*> shown;
        for (QWidget* pane :
             {form->panes()->commandPane(), form->panes()->deckHeaderPane(), form->panes()->cornerPane()})
            shown += pane->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(shown.size(), 4);
        for (QWidget* w : {static_cast<QWidget*>(form->Label1), static_cast<QWidget*>(form->Button1),
                           static_cast<QWidget*>(form->Button2), static_cast<QWidget*>(form->Button3)})
            QVERIFY(shown.contains(w));
        QCOMPARE(gridInterface(*form)->childCount(), 0);
        QCOMPARE(form->grid()->focusPolicy(), Qt::NoFocus);

        // Save and AI Randomdeck fail, saying the card list is missing; Exit
        // still ends.
        reports.clear();
        QCOMPARE(runLoop([&] { click(form->Button1); }), StillRunning);
        QCOMPARE(runLoop([&] { click(form->Button3); }), StillRunning);
        const QString missing = QStringLiteral("names.txt is missing from ") + inFolder(QString()).chopped(1);
        QCOMPARE(reports, (QStringList{missing + u'.', missing + u'.'}));
        QVERIFY(!QFile::exists("deck.dat"));
        QVERIFY(!QFile::exists("cfg.txt"));
        QCOMPARE(runLoop([&] { click(form->Button2); }, 5000), EndedByProgram);
    }

    // A start that stopped before names.txt was read: the error box says
    // why, and the status bar names the step that stopped rather than a
    // size of the card list. names.txt is there, unread, where it can be.
    void aStartThatStoppedBeforeTheCardFileSaysWhere_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("withCardFile");
        QTest::addColumn<QStringList>("madeFolders");
        QTest::addColumn<bool>("leftoverOfASave");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("said");
        const QString unread = QStringLiteral("Start-up stopped: names.txt could not be read");
        // %1: the scratch folder.
        QTest::newRow("no names.txt") << QString() << false << QStringList() << false << "Cannot open file"
                                      << "names.txt is missing from %1";
        QTest::newRow("a folder named names.txt")
            << QString() << false << QStringList{"names.txt"} << false << "Cannot open file" << unread;
        QTest::newRow("a folder that cannot be entered")
            << "No Such Folder" << true << QStringList() << false << "Cannot open folder"
            << "Start-up stopped: the folder could not be opened";
        // The Save's old deck.dat cannot go back over a folder in its place.
        QTest::newRow("an interrupted Save that cannot be undone")
            << QString() << true << QStringList{"deck.dat"} << true << "Cannot restore file"
            << "Start-up stopped: an interrupted Save could not be put right";
    }

    void aStartThatStoppedBeforeTheCardFileSaysWhere()
    {
        QFETCH(QString, folder);
        QFETCH(bool, withCardFile);
        QFETCH(QStringList, madeFolders);
        QFETCH(bool, leftoverOfASave);
        QFETCH(QString, reported);
        QFETCH(QString, said);
        if (withCardFile)
            writeBytes("names.txt", allRowsCards());
        for (const QString& made : madeFolders)
            QVERIFY(QDir().mkdir(made));
        if (leftoverOfASave) {
            writeBytes("deck.dat.Ab12Cd.old", gridDecks());
            // A Save being undone: its old deck.dat is to go back.
            writeBytes("deckedit.Ab12Cd.save", "u11\n");
        }

        auto form = openWindow(folder);
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].startsWith(reported), qPrintable(reports[0]));
        QCOMPARE(gridInterface(*form)->childCount(), 0);
        QCOMPARE(summaryText(*form),
                 QString(said).replace(QStringLiteral("%1"), inFolder(QString()).chopped(1)));
        QCOMPARE(statusText(*form), QString());
    }

    void emptyCardFileFailsAtTheTitle()
    {
        writeBytes("names.txt", " \r\n\t ");
        auto form = openWindow();
        // names.txt was read: what it lacks is what to write.
        const QString toWrite =
            QStringLiteral("names.txt is empty; write the title, then a name or || for each of the 50 rows");
        QCOMPARE(reports, QStringList{shortListReport(toWrite)});
        QCOMPARE(summaryText(*form), toWrite);
        QCOMPARE(form->windowTitle(), QStringLiteral("Character Configuration : Ostrid"));
        QCOMPARE(form->panes()->deckHeaderPane()->findChildren<QWidget*>().size(), 0);
    }

    void shortCardListBuildsRowsBeforeTheMissingEntry()
    {
        writeBytes("names.txt", "|Short| A B || D");
        writeBytes("deck.dat", gridDecks());
        auto form = openWindow();

        const QString toWrite = shortListReport(
            QStringLiteral("names.txt has 4 card rows; write || for each row without a card, up to row 50"));
        QCOMPARE(reports, QStringList{toWrite});
        QCOMPARE(form->windowTitle(), QStringLiteral("Short"));
        checkStartupPlace(*form);
        QVERIFY(form->headerLabels[15] != nullptr);
        QCOMPARE(gridInterface(*form)->childCount(), 14 + 3 * (1 + 14));
        for (int row : {1, 2, 4})
            QVERIFY(cellOf(*form, row, 14) != nullptr);
        for (int d = 1; d <= 14; ++d)
            QVERIFY(form->emptyButtons[d] == nullptr);

        // The rows that were built still work; Save stops at the missing row,
        // so the status bar has nothing to say of it.
        QCOMPARE(statusText(*form), QString());
        QTest::mouseMove(form->grid(), countAt(2, 3));
        clickAt(*form, plusAt(2, 3));
        QCOMPARE(shownCount(*form, 2, 3), QStringLiteral("1"));
        QCOMPARE(statusText(*form), QString());
        QCOMPARE(toolTipOf(form->headerLabels[2]), QString());
        reports.clear();
        QCOMPARE(runLoop([&] { click(form->Button1); }), StillRunning);
        QCOMPARE(reports, QStringList{toWrite});
        QCOMPARE(readBytes("deck.dat"), gridDecks());
        QVERIFY(!QFile::exists("cfg.txt"));
    }

    void unreplacedReportIsACriticalBoxWithOneOk()
    {
        editor::setBoxAnswerer({});
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QAbstractButton*> buttons;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            buttons = box->buttons();
            QCOMPARE(box->standardButton(buttons.value(0)), QMessageBox::Ok);
            box->accept();
        });
        editor::reportError(QStringLiteral("Cannot open file \"x\". No such file or directory"));
        QCOMPARE(text, QStringLiteral("Cannot open file \"x\". No such file or directory."));
        QCOMPARE(title, editor::programTitleFromPath(QCoreApplication::applicationFilePath()));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons.size(), 1);
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
