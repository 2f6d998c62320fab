// The window zoomed by its keys: every control at its designed place
// multiplied by the zoom, at each step from 100% to 300%, nothing cut, and
// the zoom kept in the user's settings for the next start.

#include "Unit1.h"
#include "frozen_panes.h"
#include "window_driver.h"
#include "window_test_base.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <algorithm>

namespace {

using namespace window_driver;

const QKeySequence ZoomIn(Qt::CTRL | Qt::Key_Equal);
const QKeySequence ZoomInShifted(Qt::CTRL | Qt::Key_Plus);
const QKeySequence ZoomInKeypad(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus));
const QKeySequence ZoomOut(Qt::CTRL | Qt::Key_Minus);
const QKeySequence ZoomOutKeypad(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus));
const QKeySequence Unzoom(Qt::CTRL | Qt::Key_0);

// A designed number at a zoom, to the nearest pixel.
int at(int percent, int designed)
{
    return (designed * percent + 50) / 100;
}
QRect at(int percent, const QRect& designed)
{
    return QRect(at(percent, designed.x()), at(percent, designed.y()), at(percent, designed.width()),
                 at(percent, designed.height()));
}
QPoint at(int percent, const QPoint& designed)
{
    return QPoint(at(percent, designed.x()), at(percent, designed.y()));
}

// Whether a button's caption fits within it, the style's margins kept.
// Within the part of the button the style draws its caption in.
bool captionFits(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return button->fontMetrics().horizontalAdvance(button->text()) <= contents.width() &&
           button->fontMetrics().height() <= contents.height();
}

} // namespace

class ZoomTest : public WindowTestBase {
    Q_OBJECT

private:
    // Every control the window lays out at its designed place, compared at
    // that zoom; none of their texts cut.
    void checkZoomed(const TForm1& form, int percent)
    {
        const QString step = QStringLiteral(" at %1%").arg(percent);
        QCOMPARE(placeOf(form, form.Button1), at(percent, QRect(8, 8, 75, 25)));
        QCOMPARE(placeOf(form, form.Button2), at(percent, QRect(168, 8, 75, 25)));
        QCOMPARE(placeOf(form, form.Button3), at(percent, QRect(853, 8, 91, 25)));
        QCOMPARE(placeOf(form, form.Label1).topLeft(), at(percent, QPoint(312, 16)));
        QVERIFY2(form.Label1->width() >= form.Label1->sizeHint().width(), qPrintable(step));
        for (int deck : {1, 2, 7, 14}) {
            QCOMPARE(placeOf(form, form.emptyButtons[deck]), at(percent, QRect(60 * deck + 135, 50, 60, 30)));
            QLabel* header = form.headerLabels[deck + 1];
            QCOMPARE(placeOf(form, header).topLeft(), at(percent, QPoint(60 * deck + 145, 90)));
            QVERIFY2(header->width() >= header->sizeHint().width(), qPrintable(header->text() + step));
            // The grid's cell from its "+", as a screen reader finds it.
            for (int row : {1, 4, 50}) {
                const QPoint plus = at(percent, plusAt(row, deck)) - form.grid()->scrollOffset();
                QCOMPARE(cellOf(form, row, deck)->rect().topLeft(), form.grid()->mapToGlobal(plus));
                QCOMPARE(cellOf(form, row, deck)->rect().height(),
                         std::max(at(percent, 10), form.grid()->fontMetrics().height()));
            }
        }
        for (const QPushButton* button : {form.Button1, form.Button2, form.Button3})
            QVERIFY2(captionFits(button), qPrintable(button->text() + step));
        QVERIFY2(captionFits(form.emptyButtons[14]), qPrintable(step));
        // The names and counts are drawn whole: a cut one has a tooltip.
        QCOMPARE(toolTipAt(form.grid(), at(percent, QPoint(20, 108))).text, QString());
        QCOMPARE(toolTipAt(form.grid(), at(percent, countAt(4, 4) + QPoint(3, 5))).text, QString());
        // The status bar's line in the window's font, its height with it.
        QCOMPARE(summaryLabel(form)->font(), form.font());
        QTRY_VERIFY2(form.statusBar()->height() >= form.fontMetrics().height(), qPrintable(step));
    }

private slots:
    void keysZoomEveryControlStepByStep()
    {
        auto form = openGrid();
        activate(*form);
        const QFont designedFont = form->font();
        checkZoomed(*form, 100);
        if (QTest::currentTestFailed())
            return;

        struct Step {
            QKeySequence key;
            int percent;
        };
        const QList<Step> steps = {
            {ZoomIn, 125}, {ZoomIn, 150},       {ZoomIn, 175},        {ZoomInShifted, 200}, {ZoomIn, 250},
            {ZoomIn, 300}, {ZoomIn, 300},       {ZoomOut, 250},       {ZoomOut, 200},       {ZoomOut, 175},
            {Unzoom, 100}, {ZoomOut, 100},      {ZoomIn, 125},        {ZoomInShifted, 150}, {ZoomOut, 125},
            {Unzoom, 100}, {ZoomInKeypad, 125}, {ZoomOutKeypad, 100},
        };
        int shown = 100;
        for (const Step& step : steps) {
            pressKeys(*form, step.key);
            // Each change is said; a key at the end of the steps changes nothing.
            if (step.percent != shown)
                QCOMPARE(statusText(*form), QStringLiteral("Zoom %1%").arg(step.percent));
            shown = step.percent;
            checkZoomed(*form, step.percent);
            if (QTest::currentTestFailed())
                return;
            // The font with the places.
            if (designedFont.pixelSize() > 0)
                QCOMPARE(form->font().pixelSize(), at(step.percent, designedFont.pixelSize()));
            else
                QCOMPARE(form->font().pointSizeF(), designedFont.pointSizeF() * step.percent / 100);
        }
        QCOMPARE(form->font(), designedFont);
    }

    void zoomedGridStillPressesWhereClicked()
    {
        auto form = openGrid();
        activate(*form);
        for (int i = 0; i < 4; ++i)
            pressKeys(*form, ZoomIn);
        QCOMPARE(statusText(*form), QStringLiteral("Zoom 200%"));
        // Row 5 is Café's, PAL 1 its second deck.
        QTest::mouseClick(form->grid(), Qt::LeftButton, {}, at(200, plusAt(5, 2) + QPoint(5, 5)));
        QCOMPARE(shownCount(*form, 5, 2), QStringLiteral("2"));
        QTest::mouseClick(form->grid(), Qt::LeftButton, {}, at(200, minusAt(5, 2) + QPoint(5, 5)));
        QCOMPARE(shownCount(*form, 5, 2), QStringLiteral("1"));
        QTest::mouseClick(form->emptyButtons[2], Qt::LeftButton);
        QCOMPARE(shownCount(*form, 5, 2), QStringLiteral("0"));
    }

    void zoomKeptForTheNextStart()
    {
        writeBytes("names.txt", cardFile("Grid Test", gridNames()));
        writeBytes("deck.dat", gridDecks());
        const QStringList folderBefore = QDir::current().entryList(QDir::AllEntries | QDir::Hidden);
        {
            auto form = openWindow();
            activate(*form);
            for (int i = 0; i < 3; ++i)
                pressKeys(*form, ZoomIn);
            QCOMPARE(statusText(*form), QStringLiteral("Zoom 175%"));
        }
        // The next window opens at that zoom, its outer size multiplied as far
        // as the screen's free area holds it.
        {
            auto form = openWindow();
            checkZoomed(*form, 175);
            if (QTest::currentTestFailed())
                return;
            const QRect available = form->screen()->availableGeometry();
            QTRY_COMPARE(form->frameGeometry().size(), QSize(std::min(at(175, 1100), available.width()),
                                                             std::min(at(175, 600), available.height())));
            QVERIFY(available.contains(form->frameGeometry()));
            activate(*form);
            pressKeys(*form, Unzoom);
        }
        // Back at 100%, as designed.
        {
            auto form = openWindow();
            checkZoomed(*form, 100);
            if (QTest::currentTestFailed())
                return;
            checkStartupPlace(*form);
        }
        // Kept with the user's settings: the character's folder is as it was.
        QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::Hidden), folderBefore);
    }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
