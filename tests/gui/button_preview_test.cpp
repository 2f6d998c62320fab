// What a button will do, shown before it is pressed: the tooltips of the
// grid's "+" and "-" and of the "Empty" buttons, and the tooltip at a "+"
// that took no copy.

#include "Unit1.h"
#include "window_driver.h"
#include "window_test_base.h"

#include <QToolTip>
#include <QtTest>

using namespace window_driver;

namespace {

// PAL 1 holds Fire Ball and Slash at 5 each; PAL 3 holds 2 Fire Ball, 4
// Slash and 3 Kick; PAL 2 holds nothing.
std::unique_ptr<TForm1> openPreviewDecks()
{
    return openWindow(fireBallCards(), deckFile({{1, 2, 5}, {2, 2, 5}, {1, 4, 2}, {2, 4, 4}, {3, 4, 3}}));
}

QString gridToolTipAt(TForm1& form, const QPoint& place)
{
    return toolTipAt(form.grid(), place + QPoint(5, 5)).text;
}

QString emptyToolTip(TForm1& form, int deck)
{
    QWidget* button = form.emptyButtons[deck];
    return toolTipAt(button, button->rect().center()).text;
}

} // namespace

class ButtonPreviewTest : public WindowTestBase {
    Q_OBJECT
private slots:
    void plusSaysHowFarItCanGrow()
    {
        auto form = openPreviewDecks();
        QCOMPARE(gridToolTipAt(*form, plusAt(1, 4)), QStringLiteral("Add one Fire Ball to PAL 3: up to 7"));
        // The first copy into an empty deck, and no further.
        QCOMPARE(gridToolTipAt(*form, plusAt(3, 3)), QStringLiteral("Add one Kick to PAL 2: up to 1"));
        QCOMPARE(gridToolTipAt(*form, plusAt(1, 2)),
                 QStringLiteral("Fire Ball is at half of PAL 1 (5 of 10)"));
        // Worked out anew as the counts change.
        clickAt(*form, plusAt(3, 4));
        QCOMPARE(gridToolTipAt(*form, plusAt(1, 4)), QStringLiteral("Add one Fire Ball to PAL 3: up to 8"));
    }

    void minusNamesWhatItsCutLowers()
    {
        auto form = openPreviewDecks();
        QCOMPARE(gridToolTipAt(*form, minusAt(1, 2)),
                 QStringLiteral("Remove one Fire Ball from PAL 1. Also cuts Slash from 5 to 4"));
        QCOMPARE(gridToolTipAt(*form, minusAt(2, 4)), QStringLiteral("Remove one Slash from PAL 3"));
    }

    void refusedPlusSaysWhyAtTheButton()
    {
        auto form = openPreviewDecks();
        QToolTip::hideText();
        clickAt(*form, plusAt(1, 2));
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(),
                 QStringLiteral("Fire Ball is at half of PAL 1 (5 of 10): add other cards first"));
        QCOMPARE(statusText(*form), QStringLiteral("Fire Ball is at half of PAL 1 (5 of 10)"));
        QCOMPARE(shownCount(*form, 1, 2), QStringLiteral("5"));
    }

    // The framed button's description, heard with the focus, starts from
    // the count.
    void screenReadersHearTheCountAndTheReach()
    {
        auto form = openPreviewDecks();
        const auto framed = [&] {
            return gridInterface(*form)->focusChild()->text(QAccessible::Description);
        };
        clickAt(*form, countAt(1, 4));
        QCOMPARE(framed(), QStringLiteral("Add one Fire Ball to PAL 3: now 2, up to 7"));
        QTest::keyClick(form->grid(), Qt::Key_Right);
        QCOMPARE(framed(), QStringLiteral("Remove one Fire Ball from PAL 3: now 2"));
        QTest::keyClick(form->grid(), Qt::Key_Space);
        // Worked out anew: the next press would cut Slash too.
        QCOMPARE(framed(),
                 QStringLiteral("Remove one Fire Ball from PAL 3: now 1. Also cuts Slash from 4 to 3"));
        clickAt(*form, countAt(1, 2));
        QCOMPARE(framed(), QStringLiteral(
                               "Add one Fire Ball to PAL 1: now 5; Fire Ball is at half of PAL 1 (5 of 10)"));
        QTest::keyClick(form->grid(), Qt::Key_Right);
        QCOMPARE(framed(),
                 QStringLiteral("Remove one Fire Ball from PAL 1: now 5. Also cuts Slash from 5 to 4"));
    }

    void emptySaysWhatItTakesOut()
    {
        auto form = openPreviewDecks();
        QCOMPARE(emptyToolTip(*form, 4), QStringLiteral("Empty PAL 3: takes out 9 cards of 3 kinds"));
        QCOMPARE(emptyToolTip(*form, 3), QStringLiteral("Empty PAL 2: it holds no cards"));
        clickAt(*form, plusAt(1, 3));
        QCOMPARE(emptyToolTip(*form, 3), QStringLiteral("Empty PAL 2: takes out 1 card of 1 kind"));
        click(form->emptyButtons[4]);
        QCOMPARE(emptyToolTip(*form, 4), QStringLiteral("Empty PAL 3: it holds no cards"));
    }
};

QTEST_MAIN(ButtonPreviewTest)
#include "button_preview_test.moc"
