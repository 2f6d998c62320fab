// Comparing decks: started from a heading's context menu, each count of the
// other decks that differs shows its difference, each heading says how many
// cards differ, and screen readers hear both; edits go on, and Escape or
// "Stop comparing" ends it.

#include "Unit1.h"
#include "window_driver.h"
#include "window_test_base.h"

#include <QStyle>
#include <QtTest>

using namespace window_driver;

namespace {

// PAL 3 holds Fire Ball 2, Slash 4, Kick 3; PAL 1 Fire Ball 5 and Slash 4;
// PAL 2 nothing; PAL 4 the same as PAL 3.
std::unique_ptr<TForm1> openComparedDecks()
{
    return openWindow(
        fireBallCards(),
        deckFile({{1, 2, 5}, {2, 2, 4}, {1, 4, 2}, {2, 4, 4}, {3, 4, 3}, {1, 5, 2}, {2, 5, 4}, {3, 5, 3}}));
}

void compareWith(TForm1& form, int deck)
{
    // Palettes only: PAL N heads deck N + 1.
    choose(contextMenuAt(form.headerLabels[deck + 1], QPoint(2, 2)),
           QStringLiteral("Compare with PAL %1").arg(deck - 1));
}

QStringList headings(const TForm1& form)
{
    QStringList texts;
    for (int deck = 1; deck <= 5; ++deck)
        texts << form.headerLabels[deck + 1]->text();
    return texts;
}

QString cellDescription(const TForm1& form, int row, int deck)
{
    return cellOf(form, row, deck)->text(QAccessible::Description);
}

QString countToolTip(TForm1& form, int row, int deck)
{
    return toolTipAt(form.grid(), countAt(row, deck) + QPoint(2, 5)).text;
}

// The pixels of a cell's count room drawn bluer than grey: the difference.
QList<QColor> differencePixels(const QImage& shot, int row, int deck)
{
    QList<QColor> found;
    for (int y = 15 * row + 90; y < 15 * row + 103; ++y)
        for (int x = 60 * deck + 155; x < 60 * deck + 175; ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            if (pixel.blue() > pixel.red() + 40)
                found << pixel;
        }
    return found;
}

int differencePixels(TForm1& form, int row, int deck)
{
    return int(differencePixels(form.grid()->grab().toImage(), row, deck).size());
}

} // namespace

class CompareTest : public WindowTestBase {
    Q_OBJECT
private slots:
    void showsHowEachDeckDiffers()
    {
        auto form = openComparedDecks();
        QVERIFY(!entries(contextMenuAt(form->headerLabels[5], QPoint(2, 2)))
                     .contains(QStringLiteral("Stop comparing")));
        compareWith(*form, 4);
        QCOMPARE(headings(*form),
                 (QStringList{QStringLiteral("Default \u22603"), QStringLiteral("PAL 1 \u22602"),
                              QStringLiteral("PAL 2 \u22603"), QStringLiteral("PAL 3"),
                              QStringLiteral("PAL 4 =")}));
        QCOMPARE(QAccessible::queryAccessibleInterface(form->headerLabels[3])->text(QAccessible::Name),
                 QStringLiteral("PAL 1 differs from PAL 3 in 2 cards"));
        QCOMPARE(QAccessible::queryAccessibleInterface(form->headerLabels[6])->text(QAccessible::Name),
                 QStringLiteral("PAL 4 is the same as PAL 3"));
        // Each count beside its difference; the same counts show none.
        QVERIFY(differencePixels(*form, 1, 2) > 0);
        QCOMPARE(differencePixels(*form, 1, 5), 0);
        QCOMPARE(differencePixels(*form, 1, 4), 0);
        QCOMPARE(countToolTip(*form, 1, 2), QStringLiteral("5: 3 more than PAL 3"));
        QCOMPARE(countToolTip(*form, 3, 2), QStringLiteral("0: 3 fewer than PAL 3"));
        QCOMPARE(cellDescription(*form, 2, 3), QStringLiteral("4 fewer than PAL 3"));
        QCOMPARE(cellDescription(*form, 2, 5), QStringLiteral("as in PAL 3"));
        QCOMPARE(cellDescription(*form, 2, 4), QString());
    }

    void followsEveryEdit()
    {
        auto form = openComparedDecks();
        compareWith(*form, 4);
        // A count of the compared deck changes the others' differences.
        clickAt(*form, plusAt(2, 4));
        QCOMPARE(headings(*form)[4], QStringLiteral("PAL 4 \u22601"));
        QCOMPARE(cellDescription(*form, 2, 2), QStringLiteral("1 fewer than PAL 3"));
        QVERIFY(differencePixels(*form, 2, 5) > 0);
        // So does one of another deck's, and its undo.
        clickAt(*form, minusAt(1, 2));
        QCOMPARE(countToolTip(*form, 1, 2), QStringLiteral("4: 2 more than PAL 3"));
        pressKeys(*form, QKeySequence::Undo);
        pressKeys(*form, QKeySequence::Undo);
        QCOMPARE(headings(*form)[4], QStringLiteral("PAL 4 ="));
        QCOMPARE(countToolTip(*form, 1, 2), QStringLiteral("5: 3 more than PAL 3"));
    }

    void stopsByMenuOrEscape_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Stop comparing") << false;
        QTest::newRow("Escape") << true;
    }

    void stopsByMenuOrEscape()
    {
        QFETCH(bool, byEscape);
        auto form = openComparedDecks();
        compareWith(*form, 4);
        if (byEscape) {
            clickAt(*form, countAt(3, 2));
            QTest::keyClick(form->grid(), Qt::Key_Escape);
        } else {
            choose(contextMenuAt(form->grid(), countAt(1, 3)), QStringLiteral("Stop comparing"));
        }
        QCOMPARE(headings(*form),
                 (QStringList{QStringLiteral("Default"), QStringLiteral("PAL 1"), QStringLiteral("PAL 2"),
                              QStringLiteral("PAL 3"), QStringLiteral("PAL 4")}));
        QCOMPARE(QAccessible::queryAccessibleInterface(form->headerLabels[3])->text(QAccessible::Name),
                 QStringLiteral("PAL 1"));
        QCOMPARE(differencePixels(*form, 1, 2), 0);
        QCOMPARE(countToolTip(*form, 1, 2), QString());
        QVERIFY(form->isVisible());
    }

    // The difference reads at 4.5:1 on either band, in a light and a dark
    // theme.
    void differencesReadOnEveryBand_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void differencesReadOnEveryBand()
    {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
        auto form = openComparedDecks();
        compareWith(*form, 4);
        const QImage shot = form->grid()->grab().toImage();
        // PAL 2 holds none of PAL 3's cards.
        for (int row : {1, 2}) {
            const QColor band = row % 2 == 1 ? OddBand : EvenBand;
            double strongest = 1;
            for (const QColor& pixel : differencePixels(shot, row, 3))
                strongest = std::max(strongest, editor::contrastRatio(pixel, band));
            QVERIFY2(strongest >= 4.5, qPrintable(QString::number(strongest)));
        }
        QApplication::setPalette(before);
    }
};

QTEST_MAIN(CompareTest)
#include "compare_test.moc"
