// The commands that end an edit: Save, AI Randomdeck, Exit and closing the
// window. The files they write, byte for byte; the question before writing
// over a file another program changed; a Save that fails or was
// interrupted.

#include "Unit1.h"
#include "message_box.h"
#include "shown_message.h"
#include "system_texts.h"
#include "window_driver.h"
#include "window_test_base.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QtTest>

#include <memory>
#include <vector>

#ifdef __linux__
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

using namespace window_driver;

// Six cards A to F; the draws of AI Randomdeck that give rows 1 to 5 four
// copies each (each draws below 5 and then 3) and row 6 none (it draws 9).
QList<QByteArray> sixNames()
{
    QList<QByteArray> names = {"A", "B", "C", "D", "E", "F"};
    while (names.size() < 50)
        names << "";
    return names;
}
std::vector<int> fourEachDraws()
{
    return {0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 9};
}
// deck.dat after those draws from an empty table: the empty Default deck
// gets one of each card.
QByteArray fourEachDeckFile()
{
    QList<Count> counts;
    for (int row = 1; row <= 6; ++row)
        counts.append({row, 1, 1});
    for (int row = 1; row <= 5; ++row)
        counts.append({row, 14, 4});
    return deckFile(counts);
}

} // namespace

class CommandTest : public WindowTestBase {
    Q_OBJECT

private slots:
    void saveWritesBothFilesAndEnds_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Save") << false;
        // Ctrl+S saves and keeps the window open (undo_test).
        QTest::newRow("Enter on Save") << true;
    }

    void saveWritesBothFilesAndEnds()
    {
        QFETCH(bool, byKey);
        writeBytes("names.txt", alphaBetaCards());
        auto form = openWindow();

        // Without "deck.dat" start-up stops before the grid.
        QCOMPARE(reports, QStringList{shownMessage("Cannot open file \"%1\". %2", deck::test::NoSuchFileText)
                                          .arg(inFolder("deck.dat"))});
        QCOMPARE(form->windowTitle(), QStringLiteral("T"));
        checkStartupPlace(*form);
        for (int i = 1; i <= 15; ++i)
            QVERIFY(form->headerLabels[i] == nullptr);
        QCOMPARE(gridInterface(*form)->childCount(), 0);
        QVERIFY(form->emptyButtons[1] == nullptr);
        reports.clear();

        QCOMPARE(runLoop(
                     [&] {
                         if (byKey) {
                             form->Button1->setFocus(Qt::TabFocusReason);
                             QTest::keyClick(form->Button1, Qt::Key_Return);
                         } else
                             click(form->Button1);
                     },
                     5000),
                 EndedByProgram);
        QCOMPARE(reports, QStringList());

        QByteArray deck(2800, '\0');
        deck[0] = '\x01';
        QCOMPARE(readBytes("deck.dat"), deck);
        QCOMPARE(alphaSavedState().size(), 3202);
        QCOMPARE(readBytes("cfg.txt"), alphaSavedState());
    }

    void aiRandomdeckDrawsSavesAndEnds()
    {
        const QList<QByteArray> names = sixNames();
        writeBytes("names.txt", cardFile("Six", names));
        writeBytes("deck.dat", QByteArray());
        auto form = openWindow();
        QCOMPARE(reports, QStringList());
        form->replaceRandomSource(std::make_unique<deck::ScriptedRandom>(fourEachDraws()));

        QCOMPARE(runLoop([&] { click(form->Button3); }, 5000), EndedByProgram);
        QCOMPARE(reports, QStringList());
        // The program ends without showing the drawn counts.
        QCOMPARE(shownCount(*form, 1, 14), QStringLiteral("0"));

        QCOMPARE(readBytes("deck.dat"), fourEachDeckFile());

        QByteArray state = stateFileHead();
        for (int row = 1; row <= 50; ++row)
            state += stateBlock("", row, row <= 6 ? 1 : 0, names[row - 1]);
        for (int row = 1; row <= 50; ++row)
            state += stateBlock(" && (root,AILevel>0)", row, row <= 5 ? 4 : 0, names[row - 1]);
        state += stateFileTail();
        QCOMPARE(readBytes("cfg.txt"), state);
    }

    void aiRandomdeckWhoseSaveFailsShowsTheDrawnCounts()
    {
        auto form = openDrawWhoseSaveFails();
        QStringList shownWhenReported;
        editor::setBoxAnswerer([&](editor::BoxKind, const QString&, const QString& text) {
            reports << text;
            for (int row = 1; row <= 6; ++row)
                shownWhenReported << shownCount(*form, row, 14);
            return false;
        });

        QCOMPARE(runLoop([&] { click(form->Button3); }), StillRunning);
        QCOMPARE(reports,
                 QStringList{shownMessage("Cannot create file \"%1\". %2", deck::test::FolderInPlaceText)
                                 .arg(inFolder("cfg.txt"))});
        QCOMPARE(shownWhenReported, (QStringList{"1", "2", "3", "4", "0", "1"}));
        QCOMPARE(readBytes("deck.dat"), deckFile({{6, 14, 2}}));
    }

    // The files a Save killed after it had written both new files (its
    // journal marked complete) or before (its journal still empty) leaves.
    void anInterruptedSaveIsPutRightAtStartAndSaid_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<bool>("completed");
        QTest::newRow("both new files complete") << QByteArray("c11\n") << true;
        QTest::newRow("new files not yet complete") << QByteArray() << false;
    }

    void anInterruptedSaveIsPutRightAtStartAndSaid()
    {
        QFETCH(QByteArray, journal);
        QFETCH(bool, completed);
        writeBytes("names.txt", alphaBetaCards());
        const QByteArray oldDeck = deckFile({{1, 1, 4}});
        const QByteArray newDeck = deckFile({{1, 1, 7}});
        writeBytes("deck.dat", oldDeck);
        writeBytes("cfg.txt", "old state");
        writeBytes("deck.dat.Ab12Cd.old", oldDeck);
        writeBytes("cfg.txt.Ab12Cd.old", "old state");
        writeBytes("deck.dat.Ab12Cd.new", newDeck);
        writeBytes("cfg.txt.Ab12Cd.new", "new state");
        writeBytes("deckedit.Ab12Cd.save", journal);

        auto form = openWindow();
        QCOMPARE(reports, QStringList());
        QCOMPARE(form->statusBar()->currentMessage(),
                 completed ? QStringLiteral("An interrupted Save was completed")
                           : QStringLiteral("An interrupted Save was undone"));
        QCOMPARE(QDir().entryList(QDir::Files, QDir::Name),
                 (QStringList{"cfg.txt", "deck.dat", "names.txt"}));
        QCOMPARE(readBytes("deck.dat"), completed ? newDeck : oldDeck);
        QCOMPARE(readBytes("cfg.txt"), completed ? QByteArray("new state") : QByteArray("old state"));
        // The grid shows the decks that now stand.
        QCOMPARE(shownCount(*form, 1, 1), completed ? QStringLiteral("7") : QStringLiteral("4"));

        // The first change of a count gives the bar back to the decks.
        clickAt(*form, minusAt(1, 1));
        QCOMPARE(form->statusBar()->currentMessage(), statusText(*form));
        QVERIFY(!form->statusBar()->currentMessage().startsWith(QStringLiteral("An interrupted")));
    }

#ifdef __linux__
    // A folder that lets no name go (chattr +a): the leftovers of a Save
    // whose pair stands cannot be removed, and the folder is read all the
    // same.
    void leftoversThatCannotBeRemovedAreNamedAndTheGridShown()
    {
        writeBytes("names.txt", alphaBetaCards());
        writeBytes("deck.dat", deckFile({{1, 1, 7}}));
        writeBytes("cfg.txt", "new state");
        writeBytes("deck.dat.Ab12Cd.old", deckFile({{1, 1, 4}}));
        writeBytes("deckedit.Ab12Cd.save", "c11\n");
        const auto appendOnly = [](bool on) {
            const int fd = ::open(".", O_RDONLY | O_DIRECTORY);
            int flags = 0;
            bool changed = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
            flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
            changed = changed && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
            if (fd >= 0)
                ::close(fd);
            return changed;
        };
        if (!appendOnly(true))
            QSKIP("the system does not let this test make a folder append-only");
        const auto clear = qScopeGuard([&] { appendOnly(false); });

        auto form = openWindow();
        QCOMPARE(reports, QStringList());
        const QString denied = QString::fromLocal8Bit(std::strerror(EPERM));
        QCOMPARE(
            form->statusBar()->currentMessage(),
            QStringLiteral("An interrupted Save was completed. An interrupted Save left files that could not "
                           "be removed: %1 (%3), %2 (%3)")
                .arg(inFolder("deck.dat.Ab12Cd.old"), inFolder("deckedit.Ab12Cd.save"), denied));
        // Longer than the bar has room for, it is whole in the bar's tooltip.
        QCOMPARE(form->statusBar()->toolTip(), form->statusBar()->currentMessage());
        QCOMPARE(shownCount(*form, 1, 1), QStringLiteral("7"));
        QCOMPARE(readBytes("deck.dat"), deckFile({{1, 1, 7}}));

        // The first edit takes the notice and its tooltip away.
        clickAt(*form, minusAt(1, 1));
        QCOMPARE(form->statusBar()->toolTip(), QString());
    }
#endif

    void saveAsksBeforeWritingOverAChangedFile_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Save, deck.dat, No") << false << "deck.dat" << false;
        QTest::newRow("Ctrl+S, cfg.txt, No") << true << "cfg.txt" << false;
        QTest::newRow("Save, cfg.txt, Yes") << false << "cfg.txt" << true;
        QTest::newRow("Ctrl+S, deck.dat, Yes") << true << "deck.dat" << true;
    }

    void saveAsksBeforeWritingOverAChangedFile()
    {
        QFETCH(bool, byKey);
        QFETCH(QString, changed);
        QFETCH(bool, yes);
        writeBytes("names.txt", alphaBetaCards());
        writeBytes("deck.dat", deckFile({}));
        writeBytes("cfg.txt", "old state");
        auto form = openWindow();
        QCOMPARE(reports, QStringList());
        // Another program writes the file after the window read it; a
        // longer file, so its size tells whatever the clock's resolution.
        const QByteArray otherBytes = changed == "deck.dat" ? deckFile({{2, 2, 3}}) + "x" : "other state";
        writeBytes(changed, otherBytes);
        clickAt(*form, plusAt(1, 2));
        answerYes = yes;

        const auto press = [&] {
            if (byKey)
                QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
            else
                click(form->Button1);
        };
        // Save ends the program once it has written; Ctrl+S keeps it open.
        QCOMPARE(runLoop(press, 5000), yes && !byKey ? EndedByProgram : StillRunning);
        QCOMPARE(
            questions,
            QStringList{changed + " was changed by another program after deckedit read it. Save over it?"});
        QCOMPARE(reports, QStringList());
        if (!yes) {
            // Nothing written, and the edit is still there.
            QCOMPARE(readBytes(changed), otherBytes);
            QCOMPARE(readBytes(changed == "deck.dat" ? "cfg.txt" : "deck.dat"),
                     changed == "deck.dat" ? QByteArray("old state") : deckFile({}));
            QCOMPARE(shownCount(*form, 1, 2), QStringLiteral("1"));
            QCOMPARE(QDir().entryList(QDir::Files, QDir::Name),
                     (QStringList{"cfg.txt", "deck.dat", "names.txt"}));
            return;
        }
        QCOMPARE(readBytes("deck.dat"), deckFile({{1, 1, 1}}));
        QCOMPARE(readBytes("cfg.txt"), alphaSavedState());

        // What the Save wrote is what the window now knows: no question the
        // next time. (Pressed outside the event loop, where the first run's
        // timer could still end a second one.)
        questions.clear();
        press();
        QCOMPARE(questions, QStringList());
        QCOMPARE(reports, QStringList());
        QCOMPARE(readBytes("deck.dat"), deckFile({{1, 1, 1}}));
    }

    void aiRandomdeckAsksBeforeWritingOverAChangedFile_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }

    void aiRandomdeckAsksBeforeWritingOverAChangedFile()
    {
        QFETCH(bool, yes);
        writeBytes("names.txt", cardFile("Six", sixNames()));
        writeBytes("deck.dat", QByteArray());
        auto form = openWindow();
        QCOMPARE(reports, QStringList());
        writeBytes("deck.dat", "written by another program");
        form->replaceRandomSource(std::make_unique<deck::ScriptedRandom>(fourEachDraws()));
        answerYes = yes;

        QCOMPARE(runLoop([&] { click(form->Button3); }, 5000), yes ? EndedByProgram : StillRunning);
        QCOMPARE(
            questions,
            QStringList{"deck.dat was changed by another program after deckedit read it. Save over it?"});
        if (!yes) {
            QCOMPARE(readBytes("deck.dat"), QByteArray("written by another program"));
            QCOMPARE(readBytes("cfg.txt"), QByteArray("<missing>"));
            // The drawn deck stays, as after a Save that failed.
            QCOMPARE(shownCount(*form, 1, 14), QStringLiteral("4"));
            return;
        }
        QCOMPARE(readBytes("deck.dat"), fourEachDeckFile());
    }

    void exitAndCloseWriteNothing_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Exit") << 0;
        QTest::newRow("Ctrl+Q") << 1;
        QTest::newRow("close box") << 2;
    }

    void exitAndCloseWriteNothing()
    {
        QFETCH(int, how);
        auto form = openGrid();
        clickAt(*form, plusAt(6, 3));
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("1"));

        // Each asks first, as the "+" is not saved; quitting is the answer.
        answerYes = true;
        QCOMPARE(runLoop(
                     [&] {
                         if (how == 0)
                             click(form->Button2);
                         else if (how == 1)
                             QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
                         else
                             form->close();
                     },
                     5000),
                 EndedByProgram);
        QCOMPARE(readBytes("deck.dat"), gridDecks());
        QVERIFY(!QFile::exists("cfg.txt"));
        QCOMPARE(reports, QStringList());
        QCOMPARE(questions,
                 QStringList{QStringLiteral("Quit without saving? Your changes to PAL 2 will be lost.")});
    }

    void saveFailureKeepsTheProgramRunning()
    {
        writeBytes("names.txt", alphaBetaCards());
        writeBytes("deck.dat", deckFile({{1, 2, 3}}));
        QVERIFY(QDir().mkdir("cfg.txt"));
        auto form = openWindow();
        QCOMPARE(reports, QStringList());

        QCOMPARE(runLoop([&] { click(form->Button1); }), StillRunning);
        QCOMPARE(reports,
                 QStringList{shownMessage("Cannot create file \"%1\". %2", deck::test::FolderInPlaceText)
                                 .arg(inFolder("cfg.txt"))});
        QCOMPARE(reportTitles, QStringList{editor::programTitle()});
        // The failure comes before either file is replaced.
        QCOMPARE(readBytes("deck.dat"), deckFile({{1, 2, 3}}));
        QVERIFY(QFileInfo("cfg.txt").isDir());
        // The grid still shows the counts from before the Save.
        QCOMPARE(shownCount(*form, 1, 2), QStringLiteral("3"));
        QCOMPARE(shownCount(*form, 1, 1), QStringLiteral("0"));
    }
};

QTEST_MAIN(CommandTest)
#include "command_test.moc"
