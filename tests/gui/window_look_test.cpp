// How the window is drawn and laid out: the name bands, names as labels and
// long ones cut, the grid's buttons and counts as plain controls in every
// style and palette, barred names dimmed, the first paint, and the frozen
// panes as they scroll. Compared pixel for pixel at 100%.

#include "Unit1.h"
#include "card_encoding.h"
#include "frozen_panes.h"
#include "window_driver.h"
#include "window_test_base.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

using namespace window_driver;

// Whether the style lays a push button's caption out within the part of the
// button that it draws the caption into, so that none of it is clipped.
bool styleFitsCaption(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QFontMetrics metrics = button.fontMetrics();
    const QRect line =
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                            QSize(metrics.horizontalAdvance(option.text), metrics.height()), contents);
    const QRect glyphs =
        metrics.tightBoundingRect(option.text).translated(line.x(), line.y() + metrics.ascent());
    return contents.contains(glyphs);
}

int darkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    return dark;
}

} // namespace

class WindowLookTest : public WindowTestBase {
    Q_OBJECT

private slots:
    void nameBandsAlternateByRowNumberAcrossTheView()
    {
        auto form = openGrid();
        // Wider than the grid: the bands still reach the right edge.
        form->resize(1400, 600);
        QCoreApplication::processEvents();
        GridView* view = form->grid();
        QCOMPARE(view->width(), 1400 - form->panes()->verticalScrollBar()->width());

        const QImage shown = view->grab().toImage();
        QCOMPARE(QColor(shown.pixel(175, 110)), OddBand);
        QCOMPARE(QColor(shown.pixel(175, 155)), EvenBand);
        QCOMPARE(QColor(shown.pixel(175, 170)), OddBand);
        // Row 2 has no card and shows the window's own colour.
        QCOMPARE(QColor(shown.pixel(175, 125)), form->palette().color(QPalette::Window));
        QCOMPARE(QColor(shown.pixel(view->width() - 1, 111)), OddBand);
        QCOMPARE(QColor(shown.pixel(view->width() - 1, 156)), EvenBand);
    }

    void namesDrawnAsLabelsAndLongOnesCut()
    {
        QList<QByteArray> names = gridNames();
        const QString longName = QStringLiteral("A name far too long to be shown in full before deck 1");
        names[6] = "|" + longName.toLatin1() + "|";
        names[8] = "C9"; // row 9 as row 7 would be with a short name
        writeBytes("names.txt", cardFile("Grid Test", names));
        writeBytes("deck.dat", gridDecks());
        auto form = openWindow();
        GridView* view = form->grid();

        // A name is drawn as a label of its text over its band draws it; an
        // "&" is shown, not taken as a mnemonic; a long name (its bars only
        // mark it off) as a label of it cut to its room.
        for (int row : {4, 5, 6, 7}) {
            QLabel plain(view);
            plain.setText(
                row == 7 ? view->fontMetrics().elidedText(longName, Qt::ElideRight, 190)
                         : QString::fromUtf8(deck::platform::decodeForDisplay(names[row - 1].toStdString())));
            QPalette band = plain.palette();
            band.setColor(QPalette::Window, row % 2 ? OddBand : EvenBand);
            plain.setPalette(band);
            plain.setAutoFillBackground(true);
            plain.resize(190, plain.sizeHint().height());
            QCOMPARE(viewPart(*form, QRect(QPoint(5, 15 * row + 90), plain.size())),
                     drawnOver(plain, band.color(QPalette::Window), QWidget::DrawWindowBackground));
        }
        // A pixmap has the screen's resolution, as the view has.
        const int lineHeight = QLabel(QStringLiteral("Fire&Ice"), view).sizeHint().height();
        QPixmap literal(60, lineHeight);
        literal.fill(EvenBand);
        {
            QPainter painter(&literal);
            painter.setFont(view->font());
            painter.setPen(view->palette().color(QPalette::WindowText));
            painter.drawText(literal.rect(), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Fire&Ice"));
        }
        QCOMPARE(viewPart(*form, QRect(5, 150, 60, lineHeight)),
                 literal.toImage().convertToFormat(QImage::Format_RGB32));

        // A long name stops before deck 1: its row looks like a short-named
        // row of the same band from there on, and its tooltip has it in full.
        const QImage longRow = viewPart(*form, QRect(195, 195, view->width() - 195, 13));
        const QImage shortRow = viewPart(*form, QRect(195, 225, view->width() - 195, 13));
        QCOMPARE(longRow, shortRow);
        QCursor::setPos(view->mapToGlobal(QPoint(100, 200)));
        QHelpEvent help(QEvent::ToolTip, QPoint(100, 200), view->mapToGlobal(QPoint(100, 200)));
        QCoreApplication::sendEvent(view, &help);
        QCOMPARE(QToolTip::text(), longName);
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QHelpEvent shortHelp(QEvent::ToolTip, QPoint(20, 108), view->mapToGlobal(QPoint(20, 108)));
        QCoreApplication::sendEvent(view, &shortHelp);
        QVERIFY(!QToolTip::isVisible());
    }

    void gridPartsLookLikePlainControls()
    {
        auto form = openGrid();
        GridView* view = form->grid();

        // At rest, and pressed, a grid button shows what a push button with
        // the same caption and size shows over the row's band.
        struct Case {
            QPoint place;
            const char* caption;
            QColor band;
        };
        for (const Case& c : {Case{plusAt(1, 1), "+", OddBand}, Case{minusAt(4, 7), "-", EvenBand},
                              Case{plusAt(30, 14), "+", EvenBand}}) {
            QPushButton plain(QString::fromLatin1(c.caption), view);
            plain.setGeometry(QRect(c.place, QSize(10, 10)));
            const QRect place(c.place, QSize(10, 10));
            QCOMPARE(viewPart(*form, place), drawnOver(plain, c.band));
            QTest::mousePress(view, Qt::LeftButton, {}, c.place + QPoint(5, 5));
            plain.setDown(true);
            QCOMPARE(viewPart(*form, place), drawnOver(plain, c.band));
            // Released away from it: nothing happens and it is up again.
            QTest::mouseRelease(view, Qt::LeftButton, {}, c.place + QPoint(30, 5));
        }
        QCOMPARE(form->deckTable(), deck::decodeDeckFile(gridDecks().toStdString()));

        // A count looks as a label of its text does.
        for (QPoint place : {countAt(1, 14), countAt(4, 4), countAt(7, 1)}) {
            const QString text = cellUnder(*form, place)->text(QAccessible::Value);
            QLabel plain(text, view);
            plain.resize(plain.sizeHint());
            const QColor band = (place.y() - 90) / 15 % 2 ? OddBand : EvenBand;
            QCOMPARE(viewPart(*form, QRect(place, plain.size())), drawnOver(plain, band));
        }
    }

    void emptyButtonsAndLabelsLookLikePlainControls()
    {
        auto form = openGrid();
        const QColor window = form->palette().color(QPalette::Window);
        const auto shown = [&](const QWidget* widget) {
            return form->grab(placeOf(*form, widget)).toImage().convertToFormat(QImage::Format_RGB32);
        };

        // Each "Empty" button shows what a push button of its caption and
        // size shows over the window: at rest, under the mouse, and at rest
        // again once the mouse has left.
        DButton* first = form->emptyButtons[1];
        QPushButton plain(first->text(), first->parentWidget());
        plain.setGeometry(first->geometry());
        const QImage atRest = drawnOver(plain, window);
        for (int deck : {1, 2, 14})
            QCOMPARE(shown(form->emptyButtons[deck]), atRest);
        DButton* hovered = form->emptyButtons[2];
        QTest::mouseMove(hovered, hovered->rect().center());
        QTRY_VERIFY(hovered->underMouse());
        plain.setAttribute(Qt::WA_UnderMouse, true);
        QCOMPARE(shown(hovered), drawnOver(plain, window));
        QTest::mouseMove(form->grid(), QPoint(20, 300));
        QTRY_VERIFY(!hovered->underMouse());
        QCOMPARE(shown(hovered), atRest);
        QCOMPARE(shown(form->emptyButtons[3]), atRest);

        // The rules line, the headers and the status bar's summary ask for
        // the sizes plain labels of their texts ask for, a header marked in
        // bold too.
        QList<const QLabel*> labels{form->Label1, summaryLabel(*form)};
        for (int i = 1; i <= deck::DeckCount + 1; ++i)
            labels << form->headerLabels[i];
        bool bold = false;
        for (const QLabel* label : labels) {
            QLabel sized(label->text(), label->parentWidget());
            sized.setFont(label->font());
            QCOMPARE(label->sizeHint(), sized.sizeHint());
            QCOMPARE(label->minimumSizeHint(), sized.minimumSizeHint());
            bold = bold || label->font().bold();
        }
        QVERIFY(bold);
    }

    void rowAtRestLooksAsDrawnCellByCell()
    {
        auto form = openGrid();
        GridView* view = form->grid();

        // A row with none of its buttons held, framed or under the mouse
        // shows just what it shows drawn a cell at a time, as it is while
        // one of them is held: the same bevels, captions, counts and band,
        // but for the held button and its frame.
        for (int row : {4, 5}) {
            const QRect line =
                QRect(plusAt(row, 1), QPoint(minusAt(row, 14).x() + 9, plusAt(row, 1).y() + 14)) &
                view->rect();
            const QImage atRest = viewPart(*form, line);
            const QPoint held = minusAt(row, 7);
            QTest::mousePress(view, Qt::LeftButton, {}, held + QPoint(5, 5));
            const QImage byCell = viewPart(*form, line);
            QTest::mouseRelease(view, Qt::LeftButton, {}, held + QPoint(5, 30));
            const QRect heldFrame = QRect(held - line.topLeft(), QSize(10, 10)).adjusted(-2, -2, 2, 2);
            int differing = 0;
            for (int y = 0; y < line.height(); ++y)
                for (int x = 0; x < line.width(); ++x)
                    if (!heldFrame.contains(x, y) && atRest.pixel(x, y) != byCell.pixel(x, y))
                        ++differing;
            QCOMPARE(differing, 0);
            QVERIFY(atRest.copy(heldFrame) != byCell.copy(heldFrame));
        }
    }

    void gridButtonsFollowPaletteAndStyle()
    {
        auto form = openGrid();
        GridView* view = form->grid();
        const QString before = QApplication::style()->name();
        const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });

        // Once shown, a grid button still looks as a push button of the
        // same caption does after the window's colours change, and after
        // the application's style does (the style's test below says what
        // "looks as" is where the style clips a push button's caption).
        const QRect place(plusAt(1, 1), QSize(10, 10));
        QPalette colours = form->palette();
        colours.setColor(QPalette::Button, QColor(0x30, 0x60, 0xA0));
        colours.setColor(QPalette::ButtonText, Qt::white);
        const std::function<void()> changes[] = {
            [&] { form->setPalette(colours); },
            [&] { QApplication::setStyle(QStyleFactory::create(QStringLiteral("windows"))); },
        };
        for (const auto& change : changes) {
            (void)viewPart(*form, place);
            change();
            QCoreApplication::processEvents();
            QPushButton plain(QStringLiteral("+"), view);
            plain.setGeometry(place);
            const QImage shown = viewPart(*form, place);
            const QImage reference = drawnOver(plain, OddBand);
            // A style that clips a push button's caption away keeps the
            // caption on the grid's buttons, as above: there the bevel.
            if (styleFitsCaption(plain))
                QCOMPARE(shown, reference);
            else
                QCOMPARE(ring(shown, 1), ring(reference, 1));
        }
    }

    void smallButtonsReadableInEveryStyle_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("fusion") << QStringLiteral("fusion");
        QTest::newRow("windows") << QStringLiteral("windows");
    }

    void smallButtonsReadableInEveryStyle()
    {
        QFETCH(QString, style);
        const QString before = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create(style));
        const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });
        auto form = openGrid();
        GridView* view = form->grid();

        // Some styles keep so wide a margin that a 10 x 10 push button
        // clips its caption away. The grid's buttons keep the style's bevel
        // and show their captions all the same; where the style leaves a
        // push button its caption, they look just like one.
        for (const char* caption : {"+", "-"}) {
            const QPoint place = caption[0] == '+' ? plusAt(1, 1) : minusAt(1, 1);
            QPushButton plain(QString::fromLatin1(caption), view);
            plain.setGeometry(QRect(place, QSize(10, 10)));
            for (bool down : {false, true}) {
                if (down)
                    QTest::mousePress(view, Qt::LeftButton, {}, place + QPoint(5, 5));
                plain.setDown(down);
                const QImage reference = drawnOver(plain, OddBand);
                const QImage shown = viewPart(*form, QRect(place, QSize(10, 10)));
                QVERIFY2(darkPixels(shown, QRect(2, 2, 6, 6)) >= 2, caption);
                if (styleFitsCaption(plain))
                    QCOMPARE(shown, reference);
                else
                    QCOMPARE(ring(shown, 1), ring(reference, 1));
                if (down)
                    QTest::mouseRelease(view, Qt::LeftButton, {}, place + QPoint(40, 5));
            }
        }
    }

    void firstPaintShowsWhatARenderShows()
    {
        auto form = openGrid();

        // The screen hands back what the window painted when first shown,
        // the status bar under the client area included.
        const QImage painted =
            form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage rendered = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(painted.size(), form->size());
        QCOMPARE(painted, rendered);
    }

    void frozenPanesScrollRowsAndDecks()
    {
        auto form = openGrid();
        FrozenPanes* panes = form->panes();
        GridView* view = form->grid();
        QScrollBar* down = panes->verticalScrollBar();
        QScrollBar* across = panes->horizontalScrollBar();

        // At the start-up size the decks fit and the rows do not.
        QVERIFY(down->isVisible());
        QVERIFY(!across->isVisible());
        QCOMPARE(down->maximum(), 15 * 50 + 90 + QLabel("0", view).sizeHint().height() - view->height());

        // Scrolled down: the part above row 1 stays, the rows move up and
        // pass under it.
        down->setValue(150);
        QCOMPARE(placeOf(*form, form->Button1), QRect(8, 8, 75, 25));
        QCOMPARE(placeOf(*form, form->emptyButtons[3]), QRect(315, 50, 60, 30));
        QCOMPARE(placeOf(*form, form->headerLabels[2]).topLeft(), QPoint(205, 90));
        QAccessibleInterface* row11 = cellUnder(*form, plusAt(11, 2) - QPoint(0, 150));
        QCOMPARE(addText(row11), "Add one C11 to PAL 1");
        QCOMPARE(row11->rect().topLeft(), view->mapToGlobal(plusAt(11, 2) - QPoint(0, 150)));
        QVERIFY(!row11->state().invisible);
        QAccessibleInterface* row1 = cellOf(*form, 1, 2);
        QCOMPARE(row1->rect().topLeft(), view->mapToGlobal(plusAt(1, 2) - QPoint(0, 150)));
        QVERIFY(cellUnder(*form, plusAt(1, 2) - QPoint(0, 150)) == nullptr);
        QVERIFY(row1->state().invisible);
        QCOMPARE(QColor(view->grab().toImage().pixel(175, 100)), form->palette().color(QPalette::Window));
        // A press on the hidden button does nothing; one on a moved one acts.
        clickAt(*form, plusAt(1, 2) - QPoint(0, 150));
        clickAt(*form, plusAt(11, 2) - QPoint(0, 150));
        down->setValue(0);
        QCOMPARE(shownCount(*form, 1, 2), QStringLiteral("2"));
        QCOMPARE(shownCount(*form, 11, 2), QStringLiteral("1"));

        // Narrower than the decks: scrolled right, the names stay while the
        // decks, their headers and "Empty" buttons move and pass under the
        // corner; the commands move along.
        down->setValue(0);
        form->resize(600, 500);
        QCoreApplication::processEvents();
        QVERIFY(across->isVisible());
        QCOMPARE(across->maximum(), 1035 - view->width());
        const QImage names = viewPart(*form, QRect(0, 105, 195, 200));
        across->setValue(120);
        QCOMPARE(viewPart(*form, QRect(0, 105, 195, 200)), names);
        QCOMPARE(addText(cellUnder(*form, plusAt(1, 4) - QPoint(120, 0))), "Add one Alpha to PAL 3");
        QCOMPARE(placeOf(*form, form->headerLabels[5]).topLeft(), QPoint(60 * 5 + 85 - 120, 90));
        QCOMPARE(placeOf(*form, form->emptyButtons[3]).topLeft(), QPoint(315 - 120, 50));
        QVERIFY(form->emptyButtons[1]->visibleRegion().isEmpty());
        QCOMPARE(placeOf(*form, form->Button3).topLeft(), QPoint(853 - 120, 8));
        QCOMPARE(cellOf(*form, 1, 1)->rect().topLeft(), view->mapToGlobal(plusAt(1, 1) - QPoint(120, 0)));
        QVERIFY(cellOf(*form, 1, 1)->state().invisible);
    }

    void barredNamesDimmedWithTheirReasonAndStillEdited_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QColor>("disabledText");
        QTest::newRow("fusion") << QStringLiteral("fusion") << QColor();
        QTest::newRow("windows") << QStringLiteral("windows") << QColor();
        QTest::newRow("dark grey disabled text") << QStringLiteral("fusion") << QColor(0x60, 0x60, 0x60);
    }

    void barredNamesDimmedWithTheirReasonAndStillEdited()
    {
        QFETCH(QString, style);
        QFETCH(QColor, disabledText);
        const QString before = QApplication::style()->name();
        const QPalette palette = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create(style));
        if (disabledText.isValid()) {
            QPalette changed = QApplication::palette();
            changed.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
            QApplication::setPalette(changed);
        }
        const auto restore = qScopeGuard([&] {
            QApplication::setStyle(before);
            QApplication::setPalette(palette);
        });
        const QString longName = QStringLiteral("*A barred name far too long to be shown before deck 1");
        QList<QByteArray> names = {"Alpha", "*Beta", "|" + longName.toLatin1() + "|"};
        while (names.size() < 50)
            names << "";
        writeBytes("names.txt", cardFile("T", names));
        writeBytes("deck.dat", QByteArray());
        auto form = openWindow();
        GridView* view = form->grid();

        // Drawn as a disabled label of the name over its band, where the
        // style's disabled colour stands out from the band; always fainter
        // than a name that is not barred, and still readable.
        QLabel plain(QStringLiteral("*Beta"), view);
        QPalette band = plain.palette();
        band.setColor(QPalette::Window, EvenBand);
        plain.setPalette(band);
        plain.setAutoFillBackground(true);
        plain.resize(190, plain.sizeHint().height());
        const QImage enabledLook = drawnOver(plain, EvenBand, QWidget::DrawWindowBackground);
        plain.setEnabled(false);
        const QImage disabledLook = drawnOver(plain, EvenBand, QWidget::DrawWindowBackground);
        const QImage shown = viewPart(*form, QRect(QPoint(5, 120), plain.size()));
        const auto strongestContrast = [](const QImage& image) {
            double strongest = 1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    strongest = std::max(strongest, contrastRatio(QColor(image.pixel(x, y)), EvenBand));
            return strongest;
        };
        if (contrastRatio(band.color(QPalette::Disabled, QPalette::WindowText), EvenBand) >= 2)
            QCOMPARE(shown, disabledLook);
        QVERIFY2(strongestContrast(shown) >= 2, qPrintable(QString::number(strongestContrast(shown))));
        QVERIFY(strongestContrast(shown) < strongestContrast(enabledLook));

        const auto toolTipAt = [&](const QPoint& place) {
            QHelpEvent help(QEvent::ToolTip, place, view->mapToGlobal(place));
            QCoreApplication::sendEvent(view, &help);
            const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
            QToolTip::hideText();
            return QTest::qWaitFor([] { return !QToolTip::isVisible(); }) ? text : QStringLiteral("<stays>");
        };
        QCOMPARE(toolTipAt(QPoint(20, 123)), QStringLiteral("Barred: always saved as 0"));
        QCOMPARE(toolTipAt(QPoint(20, 138)), longName + QStringLiteral("\nBarred: always saved as 0"));
        QCOMPARE(toolTipAt(QPoint(20, 108)), QString());

        // Its counts still edit; Save zeroes them, and resets the Default
        // deck that then holds nothing else.
        QCOMPARE(summaryText(*form), QStringLiteral("Save keeps every deck that holds cards"));
        clickAt(*form, plusAt(2, 1));
        QCOMPARE(shownCount(*form, 2, 1), QStringLiteral("1"));
        QCOMPARE(statusText(*form),
                 QStringLiteral("Default: 0 cards, 0 different. Save will reset it to one copy of each card "
                                "that is not barred: a deck needs at least 5 different cards. Every palette "
                                "without a deck of its own plays it."));
        form->Button1->setFocus(Qt::TabFocusReason);
        QCOMPARE(summaryText(*form), QStringLiteral("Save will reset Default"));
    }
};

QTEST_MAIN(WindowLookTest)
#include "window_look_test.moc"
