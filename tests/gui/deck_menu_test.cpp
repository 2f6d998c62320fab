// Decks copied to other decks and shared as text through the clipboard, the
// question before quitting with unsaved counts, and the keyboard's first
// steps: where the focus starts and F6 between the window's regions.

#include "Unit1.h"
#include "window_driver.h"
#include "window_test_base.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

using namespace window_driver;

namespace {

// Six cards, F barred; PAL 3 a deck Save keeps, PAL 5 holding 3 of F, AI
// one that breaks the half rule, Default one of each.
QByteArray sixCards()
{
    QList<QByteArray> names = {"A", "B", "C", "D", "E", "*F"};
    while (names.size() < 50)
        names << "";
    return cardFile("Six", names);
}

QList<Count> defaultOfEach()
{
    return {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}, {6, 1, 1}};
}

QList<Count> pal3Counts(int deck)
{
    return {{1, deck, 2}, {2, deck, 2}, {3, deck, 1}, {4, deck, 1}, {5, deck, 1}};
}

QByteArray sixDecks()
{
    return deckFile(defaultOfEach() + pal3Counts(4) + QList<Count>{{6, 6, 3}, {1, 14, 5}, {2, 14, 1}});
}

// Clicks the entry of the submenu that the menu's entry of that name opens.
void chooseIn(QMenu* menu, const QString& submenu, const QString& name)
{
    QVERIFY(menu != nullptr);
    for (QAction* action : menu->actions()) {
        if (action->text() == submenu && action->menu() != nullptr) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            QTRY_VERIFY(action->menu()->isVisible());
            choose(action->menu(), name);
            return;
        }
    }
    QFAIL(qPrintable("no submenu " + submenu));
}

// Moves the frame from Default's first "+" to deck's "+" on row 1.
void frameDeck(TForm1& form, int deck)
{
    QCOMPARE(focused(form), QStringLiteral("Add one A to Default"));
    for (int i = 1; i < deck; ++i) {
        QTest::keyClick(form.grid(), Qt::Key_Right);
        QTest::keyClick(form.grid(), Qt::Key_Right);
    }
}

void checkCounts(const TForm1& form, int deck, const QList<qint32>& rows)
{
    for (int row = 1; row <= rows.size(); ++row)
        QVERIFY2(form.deckTable().count(row, deck) == rows[row - 1],
                 qPrintable(QStringLiteral("row %1 of deck %2: %3")
                                .arg(row)
                                .arg(deck)
                                .arg(form.deckTable().count(row, deck))));
}

const QString Pal3Text = QStringLiteral("// PAL 3\n2 A\n2 B\n1 C\n1 D\n1 E\n");
const QString DefaultText = QStringLiteral("// Default\n1 A\n1 B\n1 C\n1 D\n1 E\n1 *F\n");

} // namespace

class DeckMenuTest : public WindowTestBase {
    Q_OBJECT

private slots:
    void copiesADeckToOthersAsOneStep_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QList<int>>("targets");
        QTest::addColumn<QList<qint32>>("counts");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("status");
        QTest::newRow("to one deck") << 4 << "PAL 5" << QList<int>{6} << QList<qint32>{2, 2, 1, 1, 1, 0}
                                     << "Copy PAL 3 to PAL 5"
                                     << "";
        QTest::newRow("to every palette")
            << 4 << "Every palette (PAL 1 to PAL 12)" << QList<int>{2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}
            << QList<qint32>{2, 2, 1, 1, 1, 0} << "Copy PAL 3 to every palette"
            << "";
        // The AI deck breaks the half rule: "+" stops A where it would.
        QTest::newRow("stopping short")
            << 14 << "PAL 5" << QList<int>{6} << QList<qint32>{1, 1, 0, 0, 0, 0} << "Copy AI to PAL 5"
            << "A stopped at 1: a card can hold at most half of PAL 5";
    }

    void copiesADeckToOthersAsOneStep()
    {
        QFETCH(int, source);
        QFETCH(QString, entry);
        QFETCH(QList<int>, targets);
        QFETCH(QList<qint32>, counts);
        QFETCH(QString, step);
        QFETCH(QString, status);
        auto form = openWindow(sixCards(), sixDecks());
        // From the deck's header, or a cell of it.
        QMenu* menu = source == 4 ? contextMenuAt(form->headerLabels[5], QPoint(2, 2))
                                  : contextMenuAt(form->grid(), countAt(1, source) + QPoint(2, 2));
        chooseIn(menu, source == 4 ? QStringLiteral("Copy PAL 3 to") : QStringLiteral("Copy AI to"), entry);
        for (int deck : targets)
            checkCounts(*form, deck, counts);
        checkCounts(*form, 1, {1, 1, 1, 1, 1, 1});
        if (!status.isEmpty())
            QCOMPARE(statusText(*form), status);
        QCOMPARE(form->undoAction->text(), QStringLiteral("Undo ") + step);

        // One step takes all of it back.
        pressKeys(*form, QKeySequence::Undo);
        QCOMPARE(form->deckTable(), deck::DeckTable(sixDeckTable()));
        QCOMPARE(reports, QStringList());
    }

    void copyToEveryPaletteIsSavedAsShown()
    {
        auto form = openWindow(sixCards(), sixDecks());
        chooseIn(contextMenuAt(form->headerLabels[5], QPoint(2, 2)), QStringLiteral("Copy PAL 3 to"),
                 QStringLiteral("Every palette (PAL 1 to PAL 12)"));
        QCOMPARE(runLoop([&] { pressKeys(*form, QKeySequence(Qt::CTRL | Qt::Key_S)); }), StillRunning);
        // Every palette as PAL 3; F is barred, so saved as 0, and the AI deck,
        // two kinds, is cleared.
        QByteArray expected(2800, '\0');
        for (int row = 1; row <= 5; ++row) {
            expected[(row - 1) * 14 * 4] = '\1';
            for (int deck = 2; deck <= 13; ++deck)
                expected[((row - 1) * 14 + deck - 1) * 4] = row <= 2 ? '\2' : '\1';
        }
        QCOMPARE(readBytes("deck.dat"), expected);
        QCOMPARE(reports, QStringList());
        // Nothing is left unsaved: Exit ends at once.
        QCOMPARE(runLoop([&] { click(form->Button2); }, 5000), EndedByProgram);
        QCOMPARE(questions, QStringList());
    }

    void copiesTheFramedDeckAsText_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<int>("deck");
        QTest::addColumn<QString>("text");
        QTest::newRow("Ctrl+Shift+C") << false << 4 << Pal3Text;
        QTest::newRow("Ctrl+Shift+C at start: Default") << false << 1 << DefaultText;
        QTest::newRow("context menu") << true << 4 << Pal3Text;
        QTest::newRow("all decks") << true << 0
                                   << DefaultText + u'\n' + Pal3Text +
                                          QStringLiteral("\n// PAL 5\n3 *F\n\n// AI\n5 A\n1 B\n");
    }

    void copiesTheFramedDeckAsText()
    {
        QFETCH(bool, byMenu);
        QFETCH(int, deck);
        QFETCH(QString, text);
        auto form = openWindow(sixCards(), sixDecks());
        activate(*form);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        if (byMenu) {
            choose(contextMenuAt(form->grid(), countAt(2, 4)), deck == 0
                                                                   ? QStringLiteral("Copy all decks as text")
                                                                   : QStringLiteral("Copy PAL 3 as text"));
        } else {
            frameDeck(*form, deck);
            QTest::keyClick(form->grid(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), text);
        QCOMPARE(form->deckTable(), deck::DeckTable(sixDeckTable()));
    }

    void pastesTextIntoTheFramedDeck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint32>>("counts");
        QTest::addColumn<QString>("notice");
        QTest::newRow("every form, lines not taken")
            << QStringLiteral("// my deck\n3x A\nB x2\n\n2 Nobody\n1 C\nnonsense\n")
            << QList<qint32>{3, 2, 1, 0, 0, 0}
            << QStringLiteral("These lines were not taken:\nLine 5 (no card of that name): 2 Nobody\n"
                              "Line 7 (not understood): nonsense");
        // A name twice: the second line takes the next row of that name, or
        // none.
        QTest::newRow("all taken") << QStringLiteral("1 A\n1 E\n1 B\n1 C\n1 D\n")
                                   << QList<qint32>{1, 1, 1, 1, 1, 0} << QString();
        QTest::newRow("nothing understood")
            << QStringLiteral("hello\n") << QList<qint32>{0, 0, 0, 0, 0, 3}
            << QStringLiteral("This line was not taken:\nLine 1 (not understood): hello");
    }

    void pastesTextIntoTheFramedDeck()
    {
        QFETCH(QString, text);
        QFETCH(QList<qint32>, counts);
        QFETCH(QString, notice);
        auto form = openWindow(sixCards(), sixDecks());
        activate(*form);
        QGuiApplication::clipboard()->setText(text);
        frameDeck(*form, 6);
        QTest::keyClick(form->grid(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        checkCounts(*form, 6, counts);
        QCOMPARE(notices, notice.isEmpty() ? QStringList() : QStringList{notice});
        const bool changed = counts.last() == 0;
        QCOMPARE(form->undoAction->text(), changed ? QStringLiteral("Undo Paste text into PAL 5") : "Undo");
        if (changed) {
            pressKeys(*form, QKeySequence::Undo);
            QCOMPARE(form->deckTable(), deck::DeckTable(sixDeckTable()));
        }
        QCOMPARE(reports, QStringList());
    }

    void pastesEveryDeckItsBlockNames()
    {
        auto form = openWindow(sixCards(), sixDecks());
        choose(contextMenuAt(form->grid(), countAt(1, 4)), QStringLiteral("Copy all decks as text"));
        click(form->emptyButtons[4]);
        click(form->emptyButtons[6]);
        checkCounts(*form, 4, {0, 0, 0, 0, 0, 0});
        // The copied text back, and a block of its own for PAL 1.
        QGuiApplication::clipboard()->setText(QGuiApplication::clipboard()->text() +
                                              QStringLiteral("\n// PAL 1\n1 *F\n1 D\n1 C\n1 B\n1 A\n"));
        choose(contextMenuAt(form->grid(), countAt(1, 4)), QStringLiteral("Paste decks as text"));
        checkCounts(*form, 2, {1, 1, 1, 1, 0, 1});
        checkCounts(*form, 4, {2, 2, 1, 1, 1, 0});
        // The barred F, alone in PAL 5, takes its first copy only.
        checkCounts(*form, 6, {0, 0, 0, 0, 0, 1});
        QCOMPARE(statusText(*form), QStringLiteral("*F stopped at 1: a card can hold at most half of PAL 5"));
        QCOMPARE(notices, QStringList());
        QCOMPARE(form->undoAction->text(), QStringLiteral("Undo Paste decks as text"));
        pressKeys(*form, QKeySequence::Undo);
        checkCounts(*form, 2, {0, 0, 0, 0, 0, 0});
        checkCounts(*form, 4, {0, 0, 0, 0, 0, 0});
        QCOMPARE(reports, QStringList());
    }

    void asksBeforeQuittingWithUnsavedCounts_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("quit");
        for (bool quit : {true, false}) {
            const char* answer = quit ? "quit without saving" : "cancel";
            QTest::addRow("Exit, %s", answer) << 0 << quit;
            QTest::addRow("Ctrl+Q, %s", answer) << 1 << quit;
            QTest::addRow("close box, %s", answer) << 2 << quit;
        }
    }

    void asksBeforeQuittingWithUnsavedCounts()
    {
        QFETCH(int, how);
        QFETCH(bool, quit);
        auto form = openWindow(sixCards(), sixDecks());
        clickAt(*form, plusAt(6, 14));
        clickAt(*form, plusAt(6, 4));
        answerYes = quit;
        QCOMPARE(runLoop(
                     [&] {
                         if (how == 0)
                             click(form->Button2);
                         else if (how == 1)
                             pressKeys(*form, QKeySequence(Qt::CTRL | Qt::Key_Q));
                         else
                             form->close();
                     },
                     5000),
                 quit ? EndedByProgram : StillRunning);
        QCOMPARE(questions, QStringList{QStringLiteral(
                                "Quit without saving? Your changes to PAL 3 and AI will be lost.")});
        if (!quit)
            QVERIFY(form->isVisible());
        QCOMPARE(readBytes("deck.dat"), sixDecks());
        QVERIFY(!QFile::exists("cfg.txt"));
    }

    void quitsAtOnceWithNothingUnsaved_data()
    {
        QTest::addColumn<int>("before");
        QTest::newRow("no edit") << 0;
        QTest::newRow("an edit saved by Ctrl+S") << 1;
        QTest::newRow("an edit undone") << 2;
    }

    void quitsAtOnceWithNothingUnsaved()
    {
        QFETCH(int, before);
        auto form = openWindow(sixCards(), sixDecks());
        if (before > 0)
            clickAt(*form, plusAt(6, 4));
        if (before == 1)
            QCOMPARE(runLoop([&] { pressKeys(*form, QKeySequence(Qt::CTRL | Qt::Key_S)); }), StillRunning);
        if (before == 2)
            pressKeys(*form, QKeySequence::Undo);
        QCOMPARE(runLoop([&] { form->close(); }, 5000), EndedByProgram);
        QCOMPARE(questions, QStringList());
    }

    // The box itself: Cancel the default and Escape's answer.
    void theQuitBoxCancelsByDefault_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }

    void theQuitBoxCancelsByDefault()
    {
        QFETCH(int, key);
        auto form = openWindow(sixCards(), sixDecks());
        clickAt(*form, plusAt(6, 4));
        editor::setBoxAnswerer({});
        QStringList buttons;
        QString text;
        QString defaultButton;
        bool answered = false;
        // Answered once it is shown, by a watch that ends with the test.
        QTimer watch;
        watch.setInterval(20);
        const auto answer = [&] {
            QMessageBox* box = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->isVisible() && qobject_cast<QMessageBox*>(widget) != nullptr)
                    box = qobject_cast<QMessageBox*>(widget);
            }
            // Pressed once the window system shows it, as a user sees it.
            if (box == nullptr || box->windowHandle() == nullptr || !box->windowHandle()->isExposed())
                return;
            watch.stop();
            text = box->text();
            for (QAbstractButton* button : box->buttons())
                buttons << button->text().remove(u'&');
            defaultButton = box->defaultButton()->text().remove(u'&');
            QTest::keyClick(box, Qt::Key(key));
            answered = !box->isVisible();
        };
        connect(&watch, &QTimer::timeout, answer);
        QCOMPARE(runLoop(
                     [&] {
                         watch.start();
                         click(form->Button2);
                     },
                     2000),
                 StillRunning);
        // The key closed the box, and the window stays.
        QVERIFY(answered);
        QVERIFY(form->isVisible());
        QCOMPARE(text, QStringLiteral("Quit without saving? Your changes to PAL 3 will be lost."));
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Cancel", "Quit without saving"}));
        QCOMPARE(defaultButton, QStringLiteral("Cancel"));
    }

    void focusStartsOnTheFirstPlus()
    {
        auto form = openWindow(sixCards(), sixDecks());
        activate(*form);
        QCOMPARE(focused(*form), QStringLiteral("Add one A to Default"));
        // Enter adds a card; nothing is saved.
        QCOMPARE(runLoop([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }),
                 StillRunning);
        checkCounts(*form, 1, {2, 1, 1, 1, 1, 1});
        QCOMPARE(readBytes("deck.dat"), sixDecks());
        QVERIFY(!QFile::exists("cfg.txt"));
    }

    void f6MovesBetweenTheRegions()
    {
        auto form = openWindow(sixCards(), sixDecks());
        activate(*form);
        // Each region takes the focus back where it last was.
        checkFocusMoves(*form, {{Qt::Key_Right, "Remove one A from Default"},
                                {Qt::Key_F6, "Empty"},
                                {Qt::Key_F6, "Save"},
                                {Qt::Key_F6, "Remove one A from Default"},
                                {Qt::Key_Tab, "Add one A to PAL 1"}});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(focused(*form), QStringLiteral("Save"));
        checkFocusMoves(*form,
                        {{Qt::Key_Tab, "Exit"}, {Qt::Key_F6, "Add one A to PAL 1"}, {Qt::Key_F6, "Empty"}});
        QCOMPARE(QApplication::focusWidget(), form->emptyButtons[1]);
        checkFocusMoves(*form, {{Qt::Key_Tab, "Empty"}, {Qt::Key_F6, "Exit"}});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form->emptyButtons[2]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(focused(*form), QStringLiteral("Add one A to PAL 1"));
    }

    // A name far longer than shown names its steps cut as the grid shows it.
    void aLongNameNamesItsStepsCut()
    {
        QList<QByteArray> names = {QByteArray(3000, 'x')};
        while (names.size() < 50)
            names << "";
        auto form = openWindow(cardFile("Long", names), deckFile({}));
        clickAt(*form, plusAt(1, 1));
        QCOMPARE(form->undoAction->text(), QStringLiteral("Undo + ") + QString(1024, u'x') + QChar(0x2026) +
                                               QStringLiteral(" in Default"));
        clickAt(*form, minusAt(1, 1));
        QCOMPARE(form->undoAction->text(), QStringLiteral("Undo - ") + QString(1024, u'x') + QChar(0x2026) +
                                               QStringLiteral(" in Default"));
    }

private:
    static deck::DeckTable sixDeckTable()
    {
        deck::DeckTable table;
        for (const Count& c :
             defaultOfEach() + pal3Counts(4) + QList<Count>{{6, 6, 3}, {1, 14, 5}, {2, 14, 1}})
            table.setCount(c.row, c.deck, c.value);
        return table;
    }
};

QTEST_MAIN(DeckMenuTest)
#include "deck_menu_test.moc"
