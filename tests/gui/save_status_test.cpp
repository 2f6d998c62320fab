// What the window says Save will do as the mouse, the focus and the counts
// move: the status bar's deck under the mouse or with the focus, a refused
// "+" and why, and the headers of the decks Save would clear.

#include "Unit1.h"
#include "frozen_panes.h"
#include "window_driver.h"
#include "window_test_base.h"

#include <QAccessible>
#include <QLabel>
#include <QStatusBar>
#include <QtTest>

namespace {

using namespace window_driver;

// A header label's look: as a label of its text, in the colour of that role
// of the window's palette.
QImage headerLook(const TForm1& form, const QLabel* header, QPalette::ColorRole role)
{
    QLabel plain(header->text(), form.panes()->deckHeaderPane());
    QPalette colours = plain.palette();
    colours.setColor(QPalette::WindowText, colours.color(role));
    plain.setPalette(colours);
    plain.resize(header->size());
    return drawnOver(plain, form.palette().color(QPalette::Window));
}

} // namespace

class SaveStatusTest : public WindowTestBase {
    Q_OBJECT

private slots:
    void statusNamesTheDeckUnderTheMouseOrWithTheFocus()
    {
        auto form = openGrid();
        activate(*form);
        GridView* view = form->grid();
        const QString summary = QStringLiteral("Save will clear PAL 1, PAL 3, AI; Default will be reset");
        const QString defaultDeck = QStringLiteral(
            "Default: 4 cards, 3 different. Save will reset it to one copy of each card "
            "that is not barred: a deck needs at least 5 different cards. Every palette without a "
            "deck of its own plays it.");
        const QString pal1 =
            QStringLiteral("PAL 1: 4 cards, 3 different. Save will clear it: a deck needs at least 5 "
                           "different cards. Palette 1 plays Default.");
        const QString pal2 =
            QStringLiteral("PAL 2: 0 cards, 0 different. Save leaves it empty. Palette 2 plays Default.");
        const QString pal3 =
            QStringLiteral("PAL 3: 29 cards, 2 different. Save will clear it: a deck needs at least 5 "
                           "different cards. Palette 3 plays Default.");
        const QString ai = QStringLiteral(
            "AI: -1 cards, 0 different. Save will clear it: a deck needs at least 5 different cards. "
            "The computer plays each palette's deck.");
        // The summary at the right, always. The focus starts on Default's
        // first "+"; with it on Save, nothing at the left until a deck is
        // pointed at or focused.
        QCOMPARE(summaryText(*form), summary);
        QCOMPARE(statusText(*form), defaultDeck);
        form->Button1->setFocus(Qt::TabFocusReason);
        QCOMPARE(statusText(*form), QString());
        QCOMPARE(form->statusBar()->currentMessage(), QString());

        // Anywhere over a cell, between its buttons too; over the names none.
        struct Place {
            QWidget* widget;
            QPoint at;
            QString shown;
        };
        const QList<Place> places = {
            {view, plusAt(6, 3) + QPoint(5, 5), pal2},
            {view, countAt(6, 3) + QPoint(2, 2), pal2},
            {view, minusAt(7, 3) + QPoint(12, 3), pal2},
            {view, plusAt(20, 4) + QPoint(1, 1), pal3},
            {view, QPoint(20, 110), QString()},
            // A deck's header and its "Empty" button stand for it too.
            {form->headerLabels[5], QPoint(2, 2), pal3},
            {form->emptyButtons[14], QPoint(30, 15), ai},
            {form->Label1, QPoint(2, 2), QString()},
        };
        for (const Place& place : places) {
            QTest::mouseMove(place.widget, place.at);
            qWarning() << "scroll" << form->grid()->scrollOffset() << form->size() << form->grid()->size();
            QVERIFY2(statusText(*form) == place.shown, qPrintable(statusText(*form)));
            QCOMPARE(summaryText(*form), summary);
        }

        // The keyboard focus in the grid; the mouse, when it moves later,
        // is shown instead until it leaves the decks.
        form->Button3->setFocus(Qt::OtherFocusReason);
        checkFocusMoves(*form, {{Qt::Key_Tab, "Add one Alpha to Default"}});
        QCOMPARE(statusText(*form), defaultDeck);
        checkFocusMoves(*form, {{Qt::Key_Right, "Remove one Alpha from Default"},
                                {Qt::Key_Right, "Add one Alpha to PAL 1"}});
        QCOMPARE(statusText(*form), pal1);
        QTest::mouseMove(view, countAt(4, 4));
        QCOMPARE(statusText(*form), pal3);
        QTest::mouseMove(form->Label1, QPoint(2, 2));
        QCOMPARE(statusText(*form), pal1);
        // An "Empty" button with the focus, then none of the decks.
        form->emptyButtons[14]->setFocus(Qt::TabFocusReason);
        QCOMPARE(statusText(*form), ai);
        form->Button1->setFocus(Qt::TabFocusReason);
        QCOMPARE(statusText(*form), QString());
        QCOMPARE(summaryText(*form), summary);
    }

    void headersMarkTheDecksSaveWouldClearAsCountsChange()
    {
        writeBytes("names.txt", cardFile("Marks", gridNames()));
        writeBytes("deck.dat", deckFile({{1, 2, 1}, {4, 2, 1}, {5, 2, 1}, {6, 2, 1}, {7, 2, 1}, {1, 14, 3}}));
        auto form = openWindow();
        QLabel* pal1 = form->headerLabels[3];
        QLabel* ai = form->headerLabels[15];
        QVERIFY(form->palette().color(QPalette::Link) != form->palette().color(QPalette::WindowText));
        const auto looks = [&](QLabel* header, QPalette::ColorRole role) {
            return drawnOver(*header, form->palette().color(QPalette::Window)) ==
                   headerLook(*form, header, role);
        };
        // A warning: bold, in a colour of its own.
        const auto marked = [&](QLabel* header) {
            return header->font().bold() && !looks(header, QPalette::WindowText) &&
                   !looks(header, QPalette::Link);
        };

        // Five different cards keep PAL 1; the AI deck's one kind does not.
        // Empty decks lose nothing and stay as they are.
        QCOMPARE(summaryText(*form), QStringLiteral("Save will clear AI"));
        QVERIFY(looks(pal1, QPalette::WindowText));
        QCOMPARE(toolTipOf(pal1), QStringLiteral("PAL 1: Save keeps it; palette 1 plays it"));
        QVERIFY(marked(ai));
        QCOMPARE(toolTipOf(ai),
                 QStringLiteral("1 different card: a deck needs at least 5\nAI: Save clears it; "
                                "the computer plays each palette's deck"));
        QVERIFY(looks(form->headerLabels[2], QPalette::WindowText));
        QVERIFY(looks(form->headerLabels[4], QPalette::WindowText));
        // Headers keep their places and sizes.
        for (int i = 2; i <= 15; ++i) {
            QCOMPARE(placeOf(*form, form->headerLabels[i]).topLeft(), QPoint(60 * i + 85, 90));
            QCOMPARE(form->headerLabels[i]->size(), form->headerLabels[i]->sizeHint());
        }

        // Down to four kinds, pressed as a screen reader does.
        cellOf(*form, 7, 2)->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        QVERIFY(marked(pal1));
        QCOMPARE(toolTipOf(pal1),
                 QStringLiteral("4 different cards: a deck needs at least 5\nPAL 1: Save clears "
                                "it; palette 1 plays Default"));
        QCOMPARE(summaryText(*form), QStringLiteral("Save will clear PAL 1, AI"));
        QTest::mouseMove(form->grid(), countAt(7, 2));
        QCOMPARE(statusText(*form),
                 QStringLiteral("PAL 1: 4 cards, 4 different. Save will clear it: a "
                                "deck needs at least 5 different cards. Palette 1 plays Default."));

        // Back to five, with the mouse.
        clickAt(*form, plusAt(7, 2));
        QCOMPARE(shownCount(*form, 7, 2), QStringLiteral("1"));
        QCOMPARE(statusText(*form),
                 QStringLiteral("PAL 1: 5 cards, 5 different. Save keeps it. Palette 1 plays it."));
        QVERIFY(looks(pal1, QPalette::WindowText));
        QCOMPARE(toolTipOf(pal1), QStringLiteral("PAL 1: Save keeps it; palette 1 plays it"));

        // An emptied AI deck loses nothing more; its "Empty" button keeps
        // the focus until Save takes it.
        click(form->emptyButtons[14]);
        QTest::mouseMove(form->Label1, QPoint(2, 2));
        QCOMPARE(statusText(*form),
                 QStringLiteral("AI: 0 cards, 0 different. Save leaves it empty. The computer "
                                "plays each palette's deck."));
        form->Button1->setFocus(Qt::TabFocusReason);
        QCOMPARE(statusText(*form), QString());
        QCOMPARE(summaryText(*form), QStringLiteral("Save keeps every deck that holds cards"));
        QVERIFY(looks(ai, QPalette::WindowText));
        QCOMPARE(toolTipOf(ai),
                 QStringLiteral("AI: Save leaves it empty; the computer plays each palette's deck"));
        QCOMPARE(reports, QStringList());
    }

    // What start-up's repair did stays in the left part whatever deck the
    // mouse or the focus is on, until the first edit.
    void repairLineStaysUntilTheFirstEdit()
    {
        // A Save cut off while it wrote its new files: the next start undoes it.
        writeBytes("deck.dat.Ab12Cd.new", deckFile({{1, 1, 9}}));
        writeBytes("deckedit.Ab12Cd.save", QByteArray());
        auto form = openGrid();
        activate(*form);
        QCOMPARE(reports, QStringList());
        const QString repaired = QStringLiteral("An interrupted Save was undone");
        QCOMPARE(statusText(*form), repaired);

        QTest::mouseMove(form->headerLabels[5], QPoint(2, 2));
        QCOMPARE(statusText(*form), repaired);
        QTest::mouseMove(form->grid(), countAt(4, 4));
        QCOMPARE(statusText(*form), repaired);
        QTest::mouseMove(form->emptyButtons[14], QPoint(30, 15));
        QCOMPARE(statusText(*form), repaired);
        form->Button3->setFocus(Qt::OtherFocusReason);
        checkFocusMoves(*form, {{Qt::Key_Tab, "Add one Alpha to Default"}});
        QCOMPARE(statusText(*form), repaired);
        form->emptyButtons[2]->setFocus(Qt::TabFocusReason);
        QCOMPARE(statusText(*form), repaired);
        QCOMPARE(summaryText(*form),
                 QStringLiteral("Save will clear PAL 1, PAL 3, AI; Default will be reset"));

        // A "+" that takes PAL 2's first copy gives the bar back to the
        // decks: the one under the mouse, then the one the click focused.
        clickAt(*form, plusAt(1, 3));
        QCOMPARE(shownCount(*form, 1, 3), QStringLiteral("1"));
        const QString pal2 =
            QStringLiteral("PAL 2: 1 card, 1 different. Save will clear it: a deck needs at least 5 "
                           "different cards. Palette 2 plays Default.");
        QCOMPARE(statusText(*form), pal2);
        QTest::mouseMove(form->headerLabels[5], QPoint(2, 2));
        QCOMPARE(statusText(*form),
                 QStringLiteral("PAL 3: 29 cards, 2 different. Save will clear it: a "
                                "deck needs at least 5 different cards. Palette 3 plays Default."));
        QTest::mouseMove(form->Label1, QPoint(2, 2));
        QCOMPARE(statusText(*form), pal2);
    }

    void refusedPlusSaysWhyUntilTheStatusChanges()
    {
        auto form = openGrid();
        GridView* view = form->grid();
        struct Case {
            int row;
            int deck;
            const char* count;
            const char* said;
        };
        // PAL 1 holds 2, 1 and 1; PAL 3 holds 9 and 20.
        for (const Case& c : {Case{1, 2, "2", "Alpha is at half of PAL 1 (2 of 4)"},
                              Case{4, 4, "20", "Fire&Ice is above half of PAL 3 (20 of 29)"}}) {
            clickAt(*form, plusAt(c.row, c.deck));
            QCOMPARE(shownCount(*form, c.row, c.deck), QString::fromLatin1(c.count));
            QCOMPARE(statusText(*form), QString::fromLatin1(c.said));
            // Moving within the button keeps it.
            QTest::mouseMove(view, plusAt(c.row, c.deck) + QPoint(2, 2));
            QCOMPARE(statusText(*form), QString::fromLatin1(c.said));
        }
        // Another deck under the mouse shows its status.
        QTest::mouseMove(view, countAt(5, 3));
        QCOMPARE(
            statusText(*form),
            QStringLiteral("PAL 2: 0 cards, 0 different. Save leaves it empty. Palette 2 plays Default."));
        // So does the next change, made with the keyboard in the deck that
        // has the focus.
        clickAt(*form, plusAt(1, 2));
        QCOMPARE(statusText(*form), QStringLiteral("Alpha is at half of PAL 1 (2 of 4)"));
        activate(*form);
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(focused(*form), "Add one Fire&Ice to PAL 1");
        QCOMPARE(statusText(*form), QStringLiteral("Alpha is at half of PAL 1 (2 of 4)"));
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(shownCount(*form, 4, 2), QStringLiteral("2"));
        QCOMPARE(statusText(*form),
                 QStringLiteral("PAL 1: 5 cards, 3 different. Save will clear it: a "
                                "deck needs at least 5 different cards. Palette 1 plays Default."));
        QCOMPARE(reports, QStringList());
    }
};

QTEST_MAIN(SaveStatusTest)
#include "save_status_test.moc"
