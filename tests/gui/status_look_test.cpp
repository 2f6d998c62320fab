// How the window reads: the status bar's two parts, warning headers, text on
// the grid's bands in light and dark themes, cut counts, tooltips' font and
// what screen readers are told.
// Driven through the designed places, screenshots of the window and the
// accessible interface.

#include "Unit1.h"
#include "frozen_panes.h"
#include "message_box.h"
#include "window_driver.h"
#include "window_test_base.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QProxyStyle>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using namespace window_driver;

QColor strongestPixel(const QImage& image, const QRect& area, const QColor& beneath)
{
    QColor found = beneath;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (contrastRatio(QColor(image.pixel(x, y)), beneath) > contrastRatio(found, beneath))
                found = QColor(image.pixel(x, y));
    return found;
}

QImage screenshot(QWidget& window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where a widget is in the whole window, frame excluded.
QRect placeInWindow(const TForm1& form, const QWidget* widget)
{
    return QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size());
}

// Gives each tooltip a light grey text as it polishes it, as the Windows
// styles give it the theme's colour.
class TipColouringStyle : public QProxyStyle {
public:
    using QProxyStyle::polish;
    using QProxyStyle::QProxyStyle;
    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        if (widget->inherits("QTipLabel")) {
            QPalette grey = widget->palette();
            grey.setColor(QPalette::All, QPalette::ToolTipText, QColor(0xA0, 0xA0, 0xA0));
            widget->setPalette(grey);
        }
    }
};

} // namespace

class StatusLookTest : public WindowTestBase {
    Q_OBJECT

private:
    QString styleBefore;
    QPalette paletteBefore;

    void useTheme(const QString& style, bool dark)
    {
        QApplication::setStyle(QStyleFactory::create(style));
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    }

private slots:
    void initTestCase()
    {
        styleBefore = QApplication::style()->name();
        paletteBefore = QApplication::palette();
    }

    void cleanup()
    {
        QApplication::setStyle(styleBefore);
        QApplication::setPalette(paletteBefore);
        WindowTestBase::cleanup();
    }

    void statusBarShowsTheDeckAtTheLeftAndTheSummaryAtTheRight()
    {
        auto form = openWindow(allRowsCards(), someDecks());
        const QString summary = QStringLiteral("Save will clear PAL 1, AI; Default will be reset");
        QCOMPARE(summaryText(*form), summary);
        // The focus starts in Default; on Save, no deck is named.
        form->Button1->setFocus(Qt::TabFocusReason);
        QCOMPARE(statusText(*form), QString());
        // The summary sits at the bar's right end, clear of the deck part.
        const QRect bar = placeInWindow(*form, form->statusBar());
        const QRect right = placeInWindow(*form, summaryLabel(*form));
        QVERIFY(summaryLabel(*form)->isVisible());
        QVERIFY2(right.right() >= bar.right() - 24 && right.left() > bar.left() + bar.width() / 3,
                 qPrintable(QStringLiteral("%1 in %2").arg(right.left()).arg(bar.width())));

        // A deck under the mouse, a refused "+", an emptied deck: the left
        // part follows, the right one stays the summary of all decks.
        QTest::mouseMove(form->grid(), countAt(5, 2));
        QCOMPARE(statusText(*form),
                 QStringLiteral("PAL 1: 4 cards, 2 different. Save will clear it: a deck "
                                "needs at least 5 different cards. Palette 1 plays Default."));
        QCOMPARE(summaryText(*form), summary);
        clickAt(*form, plusAt(1, 2));
        QCOMPARE(statusText(*form), QStringLiteral("Alpha is above half of PAL 1 (3 of 4)"));
        QCOMPARE(summaryText(*form), summary);
        QTest::mouseClick(form->emptyButtons[2], Qt::LeftButton);
        QCOMPARE(summaryText(*form), QStringLiteral("Save will clear AI; Default will be reset"));
        QCOMPARE(statusText(*form),
                 QStringLiteral("PAL 1: 0 cards, 0 different. Save leaves it empty. Palette 1 "
                                "plays Default."));
        QCOMPARE(reports, QStringList());
    }

    void shortCardListSaysWhySaveIsRefused()
    {
        QList<QByteArray> names;
        for (int row = 1; row <= 29; ++row)
            names << "C" + QByteArray::number(row);
        auto form = openWindow(cardFile("Short", names), someDecks());
        const QString toWrite =
            QStringLiteral("names.txt has 29 card rows; write || for each row without a card, up to row 50");
        QCOMPARE(reports, QStringList{shortListReport(toWrite)});
        QCOMPARE(summaryText(*form), toWrite);
        QTest::mouseMove(form->grid(), countAt(3, 2));
        QCOMPARE(statusText(*form), QString());
    }

    void missingDeckFileSaysSaveWritesBothFiles()
    {
        auto form = openWindow(allRowsCards(), QByteArray(), false);
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].startsWith(QStringLiteral("Cannot open file")), qPrintable(reports[0]));
        QCOMPARE(summaryText(*form),
                 QStringLiteral("No grid: deck.dat could not be read. Save will write both "
                                "deck.dat and cfg.txt, the Default deck with one copy "
                                "of each card that is not barred"));
    }

    void warningHeadersReadInLightAndDarkThemes_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void warningHeadersReadInLightAndDarkThemes()
    {
        QFETCH(bool, dark);
        useTheme(QStringLiteral("fusion"), dark);
        auto form = openWindow(allRowsCards(), someDecks());
        const QImage shot = screenshot(*form);
        const QColor window = form->palette().color(QPalette::Window);
        const QColor link = form->palette().color(QPalette::Link);
        // Default and PAL 1 are marked, PAL 2 is not.
        for (int i : {2, 3}) {
            QLabel* header = form->headerLabels[i];
            const QRect place = placeInWindow(*form, header);
            const QColor ink = strongestPixel(shot, place, window);
            QVERIFY2(textContrast(shot, place, window) >= 4.5,
                     qPrintable(QString::number(textContrast(shot, place, window))));
            // Amber, neither the link colour nor a grey.
            QVERIFY2(ink.red() > ink.blue() + 40 && ink != link, qPrintable(ink.name()));
            QVERIFY(header->font().bold());
            QVERIFY(!QAccessible::queryAccessibleInterface(header)->text(QAccessible::Description).isEmpty());
        }
        QLabel* kept = form->headerLabels[4];
        const QColor plain = strongestPixel(shot, placeInWindow(*form, kept), window);
        QVERIFY2(std::abs(plain.red() - plain.blue()) < 16, qPrintable(plain.name()));
        QVERIFY(textContrast(shot, placeInWindow(*form, kept), window) >= 4.5);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(form->headerLabels[3])->text(QAccessible::Description),
            QStringLiteral("2 different cards: a deck needs at least 5\nPAL 1: Save clears it; palette 1 "
                           "plays Default"));

        // The theme changed while the window is open: the warning follows.
        useTheme(QStringLiteral("fusion"), !dark);
        QCoreApplication::processEvents();
        const QImage after = screenshot(*form);
        const QColor background = form->palette().color(QPalette::Window);
        QVERIFY(background != window);
        const QRect place = placeInWindow(*form, form->headerLabels[3]);
        QVERIFY2(textContrast(after, place, background) >= 4.5,
                 qPrintable(QString::number(textContrast(after, place, background))));
        QVERIFY(form->headerLabels[3]->font().bold());
    }

    void namesAndCountsReadOnTheBandsInEveryTheme_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("dark");
        QTest::newRow("fusion light") << QStringLiteral("fusion") << false;
        QTest::newRow("fusion dark") << QStringLiteral("fusion") << true;
        QTest::newRow("windows dark") << QStringLiteral("windows") << true;
    }

    void namesAndCountsReadOnTheBandsInEveryTheme()
    {
        QFETCH(QString, style);
        QFETCH(bool, dark);
        useTheme(style, dark);
        auto form = openWindow(allRowsCards(), someDecks());
        const QImage shot = screenshot(*form);
        const QPoint grid = form->grid()->mapTo(form.get(), QPoint(0, 0));
        // Alpha and C3 with their counts, on the light band and the darker.
        struct Text {
            QRect place;
            QColor band;
        };
        const int height = form->grid()->fontMetrics().height();
        for (const Text& text :
             {Text{QRect(5, 105, 40, height), OddBand}, Text{QRect(5, 135, 20, height), OddBand},
              Text{QRect(5, 150, 20, height), EvenBand},
              Text{QRect(countAt(1, 2), QSize(10, height)), OddBand},
              Text{QRect(countAt(4, 2), QSize(10, height)), EvenBand}}) {
            const QRect place = text.place.translated(grid);
            QCOMPARE(QColor(shot.pixel(place.right(), place.bottom())), text.band);
            const double contrast = textContrast(shot, place, text.band);
            QVERIFY2(
                contrast >= 4.5,
                qPrintable(
                    QStringLiteral("%1 at %2,%3").arg(contrast).arg(text.place.x()).arg(text.place.y())));
        }
        // A barred name stays readable, though fainter.
        const QRect barred = QRect(5, 120, 30, height).translated(grid);
        QVERIFY(textContrast(shot, barred, EvenBand) >= 2);
        QVERIFY(textContrast(shot, barred, EvenBand) <
                textContrast(shot, QRect(5, 150, 30, height).translated(grid), EvenBand));
    }

    void focusFrameStandsOutFromTheBands_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("dark");
        QTest::newRow("fusion light") << QStringLiteral("fusion") << false;
        QTest::newRow("fusion dark") << QStringLiteral("fusion") << true;
        QTest::newRow("windows light") << QStringLiteral("windows") << false;
        QTest::newRow("windows dark") << QStringLiteral("windows") << true;
    }

    // Every pixel of the frame around the framed button keeps 3:1 with the
    // band it lies on (WCAG 1.4.11), on the light band and the darker, "+"
    // and "-" alike.
    void focusFrameStandsOutFromTheBands()
    {
        QFETCH(QString, style);
        QFETCH(bool, dark);
        useTheme(style, dark);
        auto form = openWindow(allRowsCards(), someDecks());
        activate(*form);
        form->Button3->setFocus(Qt::OtherFocusReason);
        struct Framed {
            Qt::Key key;
            QPoint place;
            QColor band;
        };
        // Row 1's frame reaches under the deck headers and deck 1's into the
        // names' column: the window is grabbed as it shows.
        QTest::keyClick(form->Button3, Qt::Key_Tab);
        for (const Framed& framed :
             {Framed{Qt::Key_unknown, plusAt(1, 1), OddBand}, Framed{Qt::Key_Down, plusAt(2, 1), EvenBand},
              Framed{Qt::Key_Right, minusAt(2, 1), EvenBand}, Framed{Qt::Key_Down, minusAt(3, 1), OddBand},
              Framed{Qt::Key_Right, plusAt(3, 2), OddBand}}) {
            if (framed.key != Qt::Key_unknown)
                QTest::keyClick(form->grid(), framed.key);
            const QPoint corner = form->grid()->mapTo(form.get(), framed.place - QPoint(2, 2));
            const QImage frame = form->grab(QRect(corner, QSize(14, 14))).toImage();
            for (QRgb pixel : ring(frame.convertToFormat(QImage::Format_RGB32), 1)) {
                const double contrast = contrastRatio(QColor(pixel), framed.band);
                QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1 at %2,%3")
                                                         .arg(contrast)
                                                         .arg(framed.place.x())
                                                         .arg(framed.place.y())));
            }
        }
    }

    void wideCountIsCutBeforeTheMinus()
    {
        auto form = openWindow(allRowsCards(), deckFile({{1, 1, -2147483647 - 1}, {3, 1, 7}}));
        GridView* view = form->grid();
        QAccessibleInterface* count = cellOf(*form, 1, 1);
        QVERIFY(count != nullptr);
        QCOMPARE(count->text(QAccessible::Value), QStringLiteral("-2147483648"));
        QCOMPARE(count->valueInterface()->currentValue().toInt(), -2147483647 - 1);
        QVERIFY(view->countRect(1, 1).right() < minusAt(1, 1).x());
        // The "-" looks as any other "-" on its band: nothing runs under it.
        const QRect button(minusAt(1, 1), QSize(10, 10));
        QCOMPARE(view->grab(button).toImage(), view->grab(button.translated(0, 30)).toImage());
        QCOMPARE(toolTipAt(view, countAt(1, 1) + QPoint(3, 3)).text, QStringLiteral("-2147483648"));
        // A count that fits has no tooltip.
        QCOMPARE(toolTipAt(view, countAt(3, 1) + QPoint(2, 3)).text, QString());
    }

    void toolTipsUseTheWindowFont()
    {
        auto form = openWindow(allRowsCards(), someDecks());
        const ShownTip tip = toolTipAt(form->grid(), QPoint(10, 123));
        QCOMPARE(tip.text, QStringLiteral("Barred: always saved as 0"));
        QCOMPARE(tip.font.family(), form->font().family());
        QCOMPARE(tip.font.pointSizeF(), form->font().pointSizeF());
        QCOMPARE(tip.font.pixelSize(), form->font().pixelSize());
    }

    // Tahoma where the system has it or its file is where the system keeps
    // fonts; else a sans serif, never the serif with old-style digits that
    // an unknown family is matched to under Wine.
    void windowFontIsTahomaOrASansSerif()
    {
        auto form = openWindow(allRowsCards(), someDecks());
        const QString family = QFontInfo(form->font()).family();
        if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
            QCOMPARE(family, QStringLiteral("Tahoma"));
        const QStringList serifs{"Serif",    "Times", "Roman", "Georgia", "Garamond", "Century", "Bookman",
                                 "Palatino", "C059",  "P052",  "Mincho",  "Song",     "Ming"};
        for (const QString& serif : serifs)
            QVERIFY2(!family.contains(serif, Qt::CaseInsensitive) ||
                         family.contains(QStringLiteral("Sans"), Qt::CaseInsensitive),
                     qPrintable(family));
    }

    void toolTipsReadInEveryTheme_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("tipText");
        QTest::addColumn<QColor>("tipBase");
        QTest::addColumn<bool>("styleColours");
        QTest::newRow("light") << false << QColor() << QColor() << false;
        QTest::newRow("dark") << true << QColor() << QColor() << false;
        // As Wine's theme gives them, 2.4:1.
        QTest::newRow("light grey on white")
            << false << QColor(0xA0, 0xA0, 0xA0) << QColor(Qt::white) << false;
        QTest::newRow("dark tips on a light window")
            << false << QColor(Qt::white) << QColor(0x20, 0x20, 0x20) << false;
        // As the Windows styles colour each tip from the theme as they
        // polish it, light grey under Wine.
        QTest::newRow("a style that colours tips") << false << QColor() << QColor() << true;
    }

    void toolTipsReadInEveryTheme()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, tipText);
        QFETCH(QColor, tipBase);
        QFETCH(bool, styleColours);
        useTheme(QStringLiteral("fusion"), dark);
        if (styleColours)
            QApplication::setStyle(new TipColouringStyle(QStyleFactory::create(QStringLiteral("fusion"))));
        if (tipText.isValid()) {
            QPalette theme = QApplication::palette();
            theme.setColor(QPalette::ToolTipText, tipText);
            theme.setColor(QPalette::ToolTipBase, tipBase);
            QApplication::setPalette(theme);
        }
        auto form = openWindow(allRowsCards(), someDecks());
        const ShownTip tip = toolTipAt(form->grid(), QPoint(10, 123));
        QCOMPARE(tip.text, QStringLiteral("Barred: always saved as 0"));
        QCOMPARE(tip.background, form->palette().color(QPalette::Window));
        const double contrast =
            textContrast(tip.image, tip.image.rect().adjusted(2, 2, -2, -2), tip.background);
        QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
    }

    void screenReadersHearNamesDescriptionsAndTheFramedButton()
    {
        auto form = openWindow(allRowsCards(), someDecks());
        for (int d : {1, 4, 14})
            QCOMPARE(QAccessible::queryAccessibleInterface(form->emptyButtons[d])->text(QAccessible::Name),
                     QStringLiteral("Empty ") + (d == 1    ? "Default"
                                                 : d == 14 ? "AI"
                                                           : "PAL 3"));
        QAccessibleInterface* barred = rowHeaderOf(*form, 2);
        QVERIFY(barred != nullptr);
        QCOMPARE(barred->role(), QAccessible::RowHeader);
        QCOMPARE(barred->rect().topLeft(), form->grid()->mapToGlobal(QPoint(5, 120)));
        QCOMPARE(barred->text(QAccessible::Name), QStringLiteral("*Beta"));
        QCOMPARE(barred->text(QAccessible::Description), QStringLiteral("Barred: always saved as 0"));
        QCOMPARE(rowHeaderOf(*form, 1)->text(QAccessible::Description), QString());
        const QPoint onBarred = form->grid()->mapToGlobal(QPoint(8, 123));
        QCOMPARE(gridInterface(*form)->childAt(onBarred.x(), onBarred.y()), barred);

        // Tab into the grid: the framed button has the focus. (The order in
        // which screen readers hear of it and of the panel is checked on
        // the accessibility bus, where the platform sends events.)
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->Button3->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form->Button3, Qt::Key_Tab);
        QAccessibleInterface* framed = gridInterface(*form)->focusChild();
        QVERIFY(framed != nullptr);
        QCOMPARE(framed->role(), QAccessible::Cell);
        QCOMPARE(framed->text(QAccessible::Name), QStringLiteral("Alpha in Default"));
        // What Space does, from the count it starts at.
        QCOMPARE(framed->text(QAccessible::Description),
                 QStringLiteral("Add one Alpha to Default: now 2; Alpha is above half of Default (2 of 3)"));
        QVERIFY(framed->state().focused);
    }

    // Writes a screenshot to the file DECKEDIT_SCREENSHOT names, when set: a
    // sample character with one deck Save would clear, the mouse over it,
    // in a dark theme when DECKEDIT_SCREENSHOT_DARK is set, comparing with
    // PAL 1 when DECKEDIT_SCREENSHOT_COMPARE is. Under X11 the
    // whole screen, frame and all; elsewhere the window's client area.
    void screenshotForTheReadme()
    {
        const QString into = qEnvironmentVariable("DECKEDIT_SCREENSHOT");
        if (into.isEmpty())
            QSKIP("DECKEDIT_SCREENSHOT names no file");
        if (qEnvironmentVariableIsSet("DECKEDIT_SCREENSHOT_DARK"))
            useTheme(QStringLiteral("fusion"), true);
        const QList<QByteArray> names = {
            "Slash",  "Uppercut", "|Fire Ball|", "Guard", "Dash",    "*Trap", "Heal",    "Counter", "",
            "",       "Thunder",  "Freeze",      "Haste", "Barrier", "Drain", "",        "Quake",   "Mirror",
            "Shadow", "Blink",    "Rage",        "Focus", "",        "Gale",  "Inferno", "Tide",    "",
            "Spark",  "Venom",    "Smite",       "Aegis", "Nova",    "Comet", "Ember",   "Frost",   "Gust",
            "Hex",    "Ion",      "Jolt",        "Karma", "Lance",   "Mist",  "Nimbus",  "Orbit",   "Pulse",
            "Quill",  "Rift",     "Surge",       "Thorn", "Umbra"};
        const QByteArray decks =
            deckFile({{1, 1, 2},  {2, 1, 2},  {3, 1, 1},  {4, 1, 1},  {5, 1, 1},  {7, 1, 1},   {8, 1, 1},
                      {11, 2, 1}, {12, 2, 1}, {13, 2, 1}, {14, 2, 1}, {17, 3, 2}, {18, 3, 1},  {19, 3, 1},
                      {20, 3, 1}, {21, 3, 1}, {22, 3, 1}, {24, 7, 1}, {25, 7, 1}, {26, 7, 1},  {28, 7, 1},
                      {29, 7, 2}, {30, 7, 1}, {1, 14, 1}, {3, 14, 2}, {7, 14, 1}, {11, 14, 1}, {24, 14, 1}});
        auto form = openWindow(cardFile("Sample", names), decks);
        const bool wholeScreen = QGuiApplication::platformName() == QStringLiteral("xcb");
        QTest::qWait(wholeScreen ? 2500 : 300);
        if (qEnvironmentVariableIsSet("DECKEDIT_SCREENSHOT_COMPARE"))
            choose(contextMenuAt(form->headerLabels[3], QPoint(2, 2)), QStringLiteral("Compare with PAL 1"));
        QTest::mouseMove(form->grid(), countAt(12, 2));
        QTest::qWait(200);
        const QImage shot = wholeScreen ? form->screen()->grabWindow(0).toImage() : screenshot(*form);
        QVERIFY(shot.save(into));
    }
};

QTEST_MAIN(StatusLookTest)
#include "status_look_test.moc"
