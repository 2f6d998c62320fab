// The window driven as a user drives it: the mouse and keys pressed at the
// designed places in a scratch folder, the grid read and pressed through its
// accessible interface, error boxes caught through the replaced reporting
// function.

#include "Unit1.h"
#include "error_box.h"
#include "frozen_panes.h"
#include "platform.h"
#include "program_icon.h"
#include "question_box.h"
#include "shift_jis_card_file.h"
#include "shown_message.h"
#include "system_texts.h"
#include "window_driver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <QtTest>

#if defined(DECKEDIT_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#ifdef _WIN32
#include "windows_api.h"
#endif

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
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

// A widget's look drawn over the colour beneath it, as the grid draws its
// parts over their row's band.
QImage drawnOver(QWidget& widget, const QColor& beneath, QWidget::RenderFlags flags = QWidget::DrawChildren)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(beneath);
    widget.render(&image, QPoint(), QRegion(), flags);
    return image;
}

QImage viewPart(const TForm1& form, const QRect& place)
{
    return form.grid()->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of an image within width of its edge.
QList<QRgb> ring(const QImage& image, int width)
{
    QList<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (x < width || y < width || x >= image.width() - width || y >= image.height() - width)
                pixels << image.pixel(x, y);
    return pixels;
}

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

int darkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    return dark;
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder;
    QString startFolder;
    QStringList reports;
    // The questions asked, and the answer each gets.
    QStringList questions;
    bool answerYes = false;
    QStringList reportTitles;
    QList<bool> shownAtReport;

    void activate(TForm1& form)
    {
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    // Top 10, left -4, outer size 1100 x 600, as far as the screen's
    // available area holds it. The offscreen platform gives windows a frame
    // but keeps the client area from reaching left of the screen, so the
    // left edge may end up a little to the right.
    void checkStartupPlace(const TForm1& form)
    {
        const QRect available = form.screen()->availableGeometry();
        const QRect outer = form.frameGeometry();
        QCOMPARE(outer.size(), QSize(std::min(1100, available.width()), std::min(600, available.height())));
        QCOMPARE(outer.top(), std::min(10, available.bottom() + 1 - outer.height()));
        QVERIFY2(outer.left() >= -4 && outer.left() <= 0, qPrintable(QString::number(outer.left())));
    }

    // Presses each key where the focus is and compares what has it then.
    void checkFocusMoves(const TForm1& form, const QList<std::pair<Qt::Key, const char*>>& moves)
    {
        for (const auto& [key, expected] : moves) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(focused(form), QString::fromUtf8(expected));
        }
    }

    void click(QAbstractButton* button)
    {
        QVERIFY(button != nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // A left click in the middle of the grid button whose top left is at
    // that designed place.
    void clickAt(TForm1& form, const QPoint& place)
    {
        QTest::mouseClick(form.grid(), Qt::LeftButton, {}, place + QPoint(5, 5));
    }

private slots:
    void init()
    {
        startFolder = QDir::currentPath();
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        QVERIFY(QDir::setCurrent(folder->path()));
        reports.clear();
        reportTitles.clear();
        shownAtReport.clear();
        questions.clear();
        answerYes = false;
        editor::setQuestionAnswerer([this](const QString&, const QString& text) {
            questions << text;
            return answerYes;
        });
        editor::setErrorReporter([this](const QString& title, const QString& text) {
            reportTitles << title;
            reports << text;
            const QWidgetList windows = QApplication::topLevelWidgets();
            shownAtReport << std::any_of(windows.begin(), windows.end(),
                                         [](QWidget* w) { return w->isVisible(); });
        });
    }

    void cleanup()
    {
        editor::setQuestionAnswerer({});
        editor::setErrorReporter({});
        QDir::setCurrent(startFolder);
        folder.reset();
    }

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

        // 48 rows with a card, each with a "+", a count and a "-" per deck.
        QCOMPARE(gridInterface(*form)->childCount(), 48 * (1 + 14 * 3));
        // Rows 2 and 3 have no card: nothing there, and row 4 keeps its place.
        for (int row : {2, 3})
            for (int d = 1; d <= 14; ++d)
                QVERIFY(partAt(*form, plusAt(row, d), QAccessible::Button) == nullptr);
        QCOMPARE(nameOf(partAt(*form, plusAt(1, 1), QAccessible::Button)), "Add one Alpha to Default");
        QCOMPARE(nameOf(partAt(*form, minusAt(4, 14), QAccessible::Button)), "Remove one Fire&Ice from AI");
        QCOMPARE(nameOf(partAt(*form, plusAt(50, 14), QAccessible::Button)), "Add one C50 to AI");
        QCOMPARE(nameOf(partAt(*form, minusAt(5, 4), QAccessible::Button)),
                 QStringLiteral("Remove one Caf\u00E9 from PAL 3"));
        QCOMPARE(partAt(*form, plusAt(1, 1), QAccessible::Button)->rect().size(), QSize(10, 10));

        // Counts in plain decimal, each sized to its text.
        QCOMPARE(shownCount(*form, 1, 1), QStringLiteral("2"));
        QCOMPARE(shownCount(*form, 1, 14), QStringLiteral("-1"));
        QCOMPARE(shownCount(*form, 4, 4), QStringLiteral("20"));
        QCOMPARE(shownCount(*form, 50, 7), QStringLiteral("0"));
        QLabel sized(QStringLiteral("-1"), form->grid());
        QCOMPARE(partAt(*form, countAt(1, 14), QAccessible::StaticText)->rect().size(), sized.sizeHint());
    }

    void windowCarriesTheProgramIconInEverySize()
    {
        auto form = openGrid();
        const QIcon icon = form->windowIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {256, 256}}));
        for (int size : {16, 32, 48, 256})
            QCOMPARE(icon.pixmap(QSize(size, size), 1.0).size(), QSize(size, size));
    }

    void programIconGivesWhatAnIconOfAllItsFilesGives()
    {
        // Its files are read only as they are asked for; what it gives, and
        // paints, is still what Qt's own icon of all four files gives.
        const QIcon icon = editor::programIcon();
        QIcon allFiles;
        for (int size : {16, 32, 48, 256})
            allFiles.addFile(QStringLiteral(":/icons/deckedit-%1.png").arg(size), QSize(size, size));
        const auto painted = [](const QIcon& from, const QSize& size, QIcon::Mode mode) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            from.paint(&painter, image.rect(), Qt::AlignCenter, mode);
            return image;
        };
        for (const QSize& asked : {QSize(8, 8), QSize(16, 16), QSize(24, 24), QSize(40, 20), QSize(48, 48),
                                   QSize(100, 100), QSize(256, 256), QSize(512, 512)}) {
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                QCOMPARE(icon.actualSize(asked, mode), allFiles.actualSize(asked, mode));
                for (qreal ratio : {1.0, 2.0}) {
                    const QPixmap given = icon.pixmap(asked, ratio, mode);
                    const QPixmap expected = allFiles.pixmap(asked, ratio, mode);
                    QCOMPARE(given.devicePixelRatio(), expected.devicePixelRatio());
                    QCOMPARE(given.toImage(), expected.toImage());
                }
                QCOMPARE(painted(icon, asked, mode), painted(allFiles, asked, mode));
            }
        }
    }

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
        // "&" is shown, not taken as a mnemonic.
        for (int row : {4, 5, 6}) {
            QLabel plain(view);
            plain.setText(QString::fromUtf8(deck::platform::decodeForDisplay(names[row - 1].toStdString())));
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
            const QString text = partAt(*form, place, QAccessible::StaticText)->text(QAccessible::Value);
            QLabel plain(text, view);
            plain.resize(plain.sizeHint());
            const QColor band = (place.y() - 90) / 15 % 2 ? OddBand : EvenBand;
            QCOMPARE(viewPart(*form, QRect(place, plain.size())), drawnOver(plain, band));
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
        QAccessibleInterface* row11 = partAt(*form, plusAt(11, 2) - QPoint(0, 150), QAccessible::Button);
        QCOMPARE(nameOf(row11), "Add one C11 to PAL 1");
        QVERIFY(!row11->state().invisible);
        QAccessibleInterface* row1 = partAt(*form, plusAt(1, 2) - QPoint(0, 150), QAccessible::Button);
        QCOMPARE(nameOf(row1), "Add one Alpha to PAL 1");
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
        QCOMPARE(nameOf(partAt(*form, plusAt(1, 4) - QPoint(120, 0), QAccessible::Button)),
                 "Add one Alpha to PAL 3");
        QCOMPARE(placeOf(*form, form->headerLabels[5]).topLeft(), QPoint(60 * 5 + 85 - 120, 90));
        QCOMPARE(placeOf(*form, form->emptyButtons[3]).topLeft(), QPoint(315 - 120, 50));
        QVERIFY(form->emptyButtons[1]->visibleRegion().isEmpty());
        QCOMPARE(placeOf(*form, form->Button3).topLeft(), QPoint(853 - 120, 8));
        QVERIFY(partAt(*form, plusAt(1, 1) - QPoint(120, 0), QAccessible::Button)->state().invisible);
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

    void tabOrderRunsThroughTheGrid()
    {
        auto form = openGrid();
        activate(*form);
        form->Button1->setFocus(Qt::OtherFocusReason);

        QCOMPARE(focused(*form), "Save");
        checkFocusMoves(*form, {{Qt::Key_Tab, "Exit"},
                                {Qt::Key_Tab, "AI Randomdeck"},
                                {Qt::Key_Tab, "Add one Alpha to Default"},
                                {Qt::Key_Tab, "Remove one Alpha from Default"},
                                {Qt::Key_Tab, "Add one Alpha to PAL 1"},
                                {Qt::Key_Backtab, "Remove one Alpha from Default"},
                                {Qt::Key_Backtab, "Add one Alpha to Default"},
                                {Qt::Key_Backtab, "AI Randomdeck"}});

        form->emptyButtons[1]->setFocus(Qt::OtherFocusReason);
        checkFocusMoves(
            *form, {{Qt::Key_Backtab, "Remove one C50 from AI"}, {Qt::Key_Backtab, "Add one C50 to AI"}});
        // Focusing row 50 scrolled it into view.
        QAccessibleInterface* last = gridInterface(*form)->focusChild();
        QVERIFY(!last->state().invisible);
        QVERIFY(last->state().focused);
        QVERIFY(form->grid()->rect().contains(
            QRect(form->grid()->mapFromGlobal(last->rect().topLeft()), last->rect().size())));
        checkFocusMoves(*form, {{Qt::Key_Tab, "Remove one C50 from AI"}, {Qt::Key_Tab, "Empty"}});
        QCOMPARE(QApplication::focusWidget(), form->emptyButtons[1]);
        checkFocusMoves(*form, {{Qt::Key_Tab, "Empty"}});
        QCOMPARE(QApplication::focusWidget(), form->emptyButtons[2]);
    }

    void arrowsMoveByCellAndKeysPress()
    {
        auto form = openGrid();
        activate(*form);
        GridView* view = form->grid();
        const QImage unfocused = viewPart(*form, QRect(plusAt(1, 1) - QPoint(3, 3), QSize(16, 16)));
        form->Button3->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form->Button3, Qt::Key_Tab);
        QCOMPARE(focused(*form), "Add one Alpha to Default");
        // The focus is framed around the button.
        const QImage framed = viewPart(*form, QRect(plusAt(1, 1) - QPoint(3, 3), QSize(16, 16)));
        QVERIFY(ring(framed, 3) != ring(unfocused, 3));

        // Rows 2 and 3 have no card.
        checkFocusMoves(*form, {{Qt::Key_Down, "Add one Fire&Ice to Default"},
                                {Qt::Key_Right, "Remove one Fire&Ice from Default"},
                                {Qt::Key_Right, "Add one Fire&Ice to PAL 1"},
                                {Qt::Key_Left, "Remove one Fire&Ice from Default"},
                                {Qt::Key_Up, "Remove one Alpha from Default"},
                                {Qt::Key_Up, "Remove one Alpha from Default"},
                                {Qt::Key_Left, "Add one Alpha to Default"},
                                {Qt::Key_Left, "Add one Alpha to Default"}});

        // Space presses on release, Enter at once: row 6, deck 3 is empty.
        checkFocusMoves(*form, {{Qt::Key_Down, "Add one Fire&Ice to Default"},
                                {Qt::Key_Down, "Add one Caf\u00E9 to Default"},
                                {Qt::Key_Down, "Add one Ni\u00F1o to Default"},
                                {Qt::Key_Right, "Remove one Ni\u00F1o from Default"},
                                {Qt::Key_Right, "Add one Ni\u00F1o to PAL 1"},
                                {Qt::Key_Right, "Remove one Ni\u00F1o from PAL 1"},
                                {Qt::Key_Right, "Add one Ni\u00F1o to PAL 2"}});
        QTest::keyPress(view, Qt::Key_Space);
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("0"));
        QTest::keyRelease(view, Qt::Key_Space);
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("1"));
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("0"));
        // Escape lets go of a button Space holds, with no press.
        QTest::keyClick(view, Qt::Key_Left);
        QTest::keyPress(view, Qt::Key_Space);
        QTest::keyClick(view, Qt::Key_Escape);
        QTest::keyRelease(view, Qt::Key_Space);
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("0"));
        QTest::keyClick(view, Qt::Key_Right);

        // Down to the last row scrolls it into view.
        for (int i = 0; i < 50; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(focused(*form), "Remove one C50 from PAL 2");
        QVERIFY(form->panes()->verticalScrollBar()->value() > 0);
        QVERIFY(!gridInterface(*form)->focusChild()->state().invisible);
        QCOMPARE(reports, QStringList());
    }

    void buttonsActOnReleaseInsideWithTheLeftButton()
    {
        auto form = openGrid();
        GridView* view = form->grid();
        const QPoint inside = plusAt(6, 3) + QPoint(5, 5);

        QTest::mouseClick(view, Qt::RightButton, {}, inside);
        QTest::mouseClick(view, Qt::MiddleButton, {}, inside);
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("0"));
        // Out and back in before the release still counts.
        QTest::mousePress(view, Qt::LeftButton, {}, inside);
        QTest::mouseMove(view, inside + QPoint(20, 0));
        QTest::mouseMove(view, inside);
        QTest::mouseRelease(view, Qt::LeftButton, {}, inside);
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("1"));
        // Released over another button, neither acts.
        QTest::mousePress(view, Qt::LeftButton, {}, minusAt(6, 3) + QPoint(5, 5));
        QTest::mouseRelease(view, Qt::LeftButton, {}, plusAt(6, 4) + QPoint(5, 5));
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("1"));
        QCOMPARE(shownCount(*form, 6, 4), QStringLiteral("0"));
        // Between the buttons nothing is pressed.
        QTest::mouseClick(view, Qt::LeftButton, {}, countAt(6, 3) + QPoint(2, 2));
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("1"));
    }

    void accessibleButtonsPressAsAClickDoes()
    {
        auto form = openGrid();
        QAccessibleInterface* plus = partAt(*form, plusAt(6, 3), QAccessible::Button);
        QVERIFY(plus != nullptr);
        QCOMPARE(nameOf(plus), QStringLiteral("Add one Ni\u00F1o to PAL 2"));
        QCOMPARE(plus->rect(), QRect(form->grid()->mapToGlobal(plusAt(6, 3)), QSize(10, 10)));
        QVERIFY(plus->state().focusable);
        QCOMPARE(plus->parent(), gridInterface(*form));
        QCOMPARE(gridInterface(*form)->indexOfChild(plus) >= 0, true);
        QCOMPARE(gridInterface(*form)->child(gridInterface(*form)->indexOfChild(plus)), plus);
        QCOMPARE(gridInterface(*form)->childAt(plus->rect().center().x(), plus->rect().center().y()), plus);

        QAccessibleActionInterface* action = plus->actionInterface();
        QVERIFY(action != nullptr);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        QAccessibleInterface* count = partAt(*form, countAt(6, 3), QAccessible::StaticText);
        QCOMPARE(count->text(QAccessible::Value), QStringLiteral("1"));
        QVERIFY(count->actionInterface() == nullptr);
        QCOMPARE(gridInterface(*form)->childAt(count->rect().x() + 1, count->rect().y() + 1), count);

        QAccessibleInterface* minus = partAt(*form, minusAt(6, 3), QAccessible::Button);
        QCOMPARE(nameOf(minus), QStringLiteral("Remove one Ni\u00F1o from PAL 2"));
        minus->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(count->text(QAccessible::Value), QStringLiteral("0"));
        QCOMPARE(form->deckTable().count(6, 3), 0);
    }

    // A card list made on Japanese Windows: there under code page 932, here
    // by the code page found in it, the window splits it by character and
    // shows its own letters.
    void shiftJisCardListShowsItsOwnLetters()
    {
#ifdef _WIN32
        if (GetACP() != 932) {
            if (qEnvironmentVariableIsSet("CP932_EXPECTED"))
                QFAIL("the ANSI code page is not 932");
            QSKIP("needs the ANSI code page 932");
        }
#endif
        const std::string file = deck::test::shiftJisCardFile();
        writeBytes("names.txt", QByteArray(file.data(), qsizetype(file.size())));
        writeBytes("deck.dat", deckFile({{2, 3, 4}}));
        auto form = openWindow();
        QCOMPARE(form->windowTitle(),
                 QString::fromUtf8(u8"\u30DD\u30FC\u30AB\u30FC\u30FB\u30D5\u30A1\u30A4\u30BF\u30FC"));
        QCOMPARE(nameOf(partAt(*form, plusAt(1, 3), QAccessible::Button)),
                 QString::fromUtf8(u8"Add one \u30DD\u30A4\u30BA\u30F3 \u30DC\u30E0 to PAL 2"));
        QCOMPARE(nameOf(partAt(*form, minusAt(2, 1), QAccessible::Button)),
                 QString::fromUtf8(u8"Remove one *\u7F60 from Default"));
        QCOMPARE(partAt(*form, countAt(2, 3), QAccessible::StaticText)->text(QAccessible::Value),
                 QStringLiteral("4"));
        QCOMPARE(nameOf(partAt(*form, plusAt(9, 1), QAccessible::Button)),
                 QString::fromUtf8(u8"Add one *\u5C01\u5370 to Default"));
        QVERIFY(partAt(*form, plusAt(10, 1), QAccessible::Button) == nullptr);
    }

    void gridButtonsChangeTheShownCounts()
    {
        auto form = openGrid();

        // An empty deck takes a first copy, but not a second.
        clickAt(*form, plusAt(6, 3));
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("1"));
        clickAt(*form, plusAt(6, 3));
        QCOMPARE(shownCount(*form, 6, 3), QStringLiteral("1"));

        // 2, 1, 1: "-" on the third leaves total 3, and the first is cut to 1.
        clickAt(*form, minusAt(5, 2));
        QCOMPARE(shownCount(*form, 1, 2), QStringLiteral("1"));
        QCOMPARE(shownCount(*form, 4, 2), QStringLiteral("1"));
        QCOMPARE(shownCount(*form, 5, 2), QStringLiteral("0"));

        // A wider number is drawn wider, and only the changed cell anew.
        const QRect narrow = partAt(*form, countAt(1, 4), QAccessible::StaticText)->rect();
        const QImage before = viewPart(*form, QRect(0, 105, 1035, 13));
        clickAt(*form, plusAt(1, 4));
        QCOMPARE(shownCount(*form, 1, 4), QStringLiteral("10"));
        QVERIFY(partAt(*form, countAt(1, 4), QAccessible::StaticText)->rect().width() > narrow.width());
        const QImage after = viewPart(*form, QRect(0, 105, 1035, 13));
        QCOMPARE(after.copy(0, 0, 390, 13), before.copy(0, 0, 390, 13));
        QVERIFY(after.copy(395, 0, 20, 13) != before.copy(395, 0, 20, 13));
        QCOMPARE(after.copy(415, 0, 620, 13), before.copy(415, 0, 620, 13));

        // Empty clears the rows with a card; the 6 held by row 2, which has
        // none, still counts, so Alpha may grow past a second copy.
        click(form->emptyButtons[1]);
        for (int row : {1, 4, 5, 6, 7, 50})
            QCOMPARE(shownCount(*form, row, 1), QStringLiteral("0"));
        QCOMPARE(shownCount(*form, 1, 2), QStringLiteral("1"));
        for (const char* expected : {"1", "2", "3", "4", "5", "6", "6"}) {
            clickAt(*form, plusAt(1, 1));
            QCOMPARE(shownCount(*form, 1, 1), QString::fromLatin1(expected));
        }
        QCOMPARE(reports, QStringList());
    }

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
        editor::setErrorReporter([&](const QString&, const QString& text) {
            reports << text;
            for (int row = 1; row <= 6; ++row)
                shownWhenReported << shownCount(*form, row, 14);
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

    void statusNamesTheDeckUnderTheMouseOrWithTheFocus()
    {
        auto form = openGrid();
        activate(*form);
        GridView* view = form->grid();
        const QString summary = QStringLiteral("Save will clear PAL 1, PAL 3, AI; Default will be reset");
        const QString defaultDeck =
            QStringLiteral("Default: 4 cards, 3 different. Save will reset it to one copy of each card "
                           "that is not barred: a deck needs at least 5 different cards.");
        const QString pal1 =
            QStringLiteral("PAL 1: 4 cards, 3 different. Save will clear it: a deck needs at least 5 "
                           "different cards.");
        const QString pal2 = QStringLiteral("PAL 2: 0 cards, 0 different. Save leaves it empty.");
        const QString pal3 =
            QStringLiteral("PAL 3: 29 cards, 2 different. Save will clear it: a deck needs at least 5 "
                           "different cards.");
        const QString ai = QStringLiteral(
            "AI: -1 cards, 0 different. Save will clear it: a deck needs at least 5 different cards.");
        // The summary at the right, always; nothing at the left until a
        // deck is pointed at or focused.
        QCOMPARE(summaryText(*form), summary);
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
        QCOMPARE(toolTipOf(pal1), QString());
        QVERIFY(marked(ai));
        QCOMPARE(toolTipOf(ai), QStringLiteral("1 different card: a deck needs at least 5"));
        QVERIFY(looks(form->headerLabels[2], QPalette::WindowText));
        QVERIFY(looks(form->headerLabels[4], QPalette::WindowText));
        // Headers keep their places and sizes.
        for (int i = 2; i <= 15; ++i) {
            QCOMPARE(placeOf(*form, form->headerLabels[i]).topLeft(), QPoint(60 * i + 85, 90));
            QCOMPARE(form->headerLabels[i]->size(), form->headerLabels[i]->sizeHint());
        }

        // Down to four kinds, pressed as a screen reader does.
        partAt(*form, minusAt(7, 2), QAccessible::Button)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(marked(pal1));
        QCOMPARE(toolTipOf(pal1), QStringLiteral("4 different cards: a deck needs at least 5"));
        QCOMPARE(summaryText(*form), QStringLiteral("Save will clear PAL 1, AI"));
        QTest::mouseMove(form->grid(), countAt(7, 2));
        QCOMPARE(statusText(*form), QStringLiteral("PAL 1: 4 cards, 4 different. Save will clear it: a "
                                                   "deck needs at least 5 different cards."));

        // Back to five, with the mouse.
        clickAt(*form, plusAt(7, 2));
        QCOMPARE(shownCount(*form, 7, 2), QStringLiteral("1"));
        QCOMPARE(statusText(*form), QStringLiteral("PAL 1: 5 cards, 5 different. Save keeps it."));
        QVERIFY(looks(pal1, QPalette::WindowText));
        QCOMPARE(toolTipOf(pal1), QString());

        // An emptied AI deck loses nothing more; its "Empty" button keeps
        // the focus until Save takes it.
        click(form->emptyButtons[14]);
        QTest::mouseMove(form->Label1, QPoint(2, 2));
        QCOMPARE(statusText(*form), QStringLiteral("AI: 0 cards, 0 different. Save leaves it empty."));
        form->Button1->setFocus(Qt::TabFocusReason);
        QCOMPARE(statusText(*form), QString());
        QCOMPARE(summaryText(*form), QStringLiteral("Save keeps every deck that holds cards"));
        QVERIFY(looks(ai, QPalette::WindowText));
        QCOMPARE(toolTipOf(ai), QString());
        QCOMPARE(reports, QStringList());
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
                                "that is not barred: a deck needs at least 5 different cards."));
        form->Button1->setFocus(Qt::TabFocusReason);
        QCOMPARE(summaryText(*form), QStringLiteral("Save will reset Default"));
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
        QCOMPARE(statusText(*form), QStringLiteral("PAL 2: 0 cards, 0 different. Save leaves it empty."));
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
        QCOMPARE(statusText(*form), QStringLiteral("PAL 1: 5 cards, 3 different. Save will clear it: a "
                                                   "deck needs at least 5 different cards."));
        QCOMPARE(reports, QStringList());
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

        // Save and AI Randomdeck fail at card row 1; Exit still ends.
        reports.clear();
        QCOMPARE(runLoop([&] { click(form->Button1); }), StillRunning);
        QCOMPARE(runLoop([&] { click(form->Button3); }), StillRunning);
        QCOMPARE(reports, (QStringList{QStringLiteral("List index out of bounds (1)"),
                                       QStringLiteral("List index out of bounds (1)")}));
        QVERIFY(!QFile::exists("deck.dat"));
        QVERIFY(!QFile::exists("cfg.txt"));
        QCOMPARE(runLoop([&] { click(form->Button2); }, 5000), EndedByProgram);
    }

    // A title of megabytes goes to the window system cut, after 4096 units,
    // with "…"; the grid is built as for any title.
    void aHugeTitleIsCutForTheWindowSystem()
    {
        QByteArray file = "|" + QByteArray(16 * 1024 * 1024, 'T') + "|";
        for (int row = 1; row <= 50; ++row)
            file += " R" + QByteArray::number(row);
        writeBytes("names.txt", file);
        writeBytes("deck.dat", gridDecks());
        auto form = openWindow();
        QCOMPARE(reports, QStringList());
        QCOMPARE(form->windowTitle(), QString(4096, u'T') + QChar(0x2026));
        QVERIFY(partAt(*form, plusAt(50, 14), QAccessible::Button) != nullptr);
    }

    void emptyCardFileFailsAtTheTitle()
    {
        writeBytes("names.txt", " \r\n\t ");
        auto form = openWindow();
        QCOMPARE(reports, QStringList{QStringLiteral("List index out of bounds (0)")});
        QCOMPARE(form->windowTitle(), QStringLiteral("Character Configuration : Ostrid"));
        QCOMPARE(form->panes()->deckHeaderPane()->findChildren<QWidget*>().size(), 0);
    }

    void shortCardListBuildsRowsBeforeTheMissingEntry()
    {
        writeBytes("names.txt", "|Short| A B || D");
        writeBytes("deck.dat", gridDecks());
        auto form = openWindow();

        QCOMPARE(reports, QStringList{QStringLiteral("List index out of bounds (5)")});
        QCOMPARE(form->windowTitle(), QStringLiteral("Short"));
        checkStartupPlace(*form);
        QVERIFY(form->headerLabels[15] != nullptr);
        QCOMPARE(gridInterface(*form)->childCount(), 3 * (1 + 14 * 3));
        for (int row : {1, 2, 4})
            QVERIFY(partAt(*form, minusAt(row, 14), QAccessible::Button) != nullptr);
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
        QCOMPARE(reports, QStringList{QStringLiteral("List index out of bounds (5)")});
        QCOMPARE(readBytes("deck.dat"), gridDecks());
        QVERIFY(!QFile::exists("cfg.txt"));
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

    void messagesShowPathsInTheSystemCodePage()
    {
#ifdef _WIN32
        // A folder named in letters of the ANSI code page beyond ASCII.
        const QString folderName =
            GetACP() == 932 ? QString::fromUtf8(u8"\u30C7\u30C3\u30AD") : QStringLiteral("caf\u00E9");
        QVERIFY(QDir().mkdir(folderName));
        QVERIFY(QDir::setCurrent(folderName));
        const QString shownPath = inFolder(QStringLiteral("names.txt"));
        auto form = openWindow();
        QVERIFY(QDir::setCurrent(QStringLiteral("..")));
        QCOMPARE(reports,
                 QStringList{
                     shownMessage("Cannot open file \"%1\". %2", deck::test::NoSuchFileText).arg(shownPath)});
#else
        // A folder whose name is not UTF-8: "caf" and a Windows-1252 e acute.
        QVERIFY(::mkdir("caf\xE9", 0700) == 0);
        QVERIFY(::chdir("caf\xE9") == 0);
        const QString folderPath = QDir::currentPath().chopped(4);
        auto form = openWindow();
        QVERIFY(::chdir("..") == 0);
        QVERIFY(::rmdir("caf\xE9") == 0);
        QCOMPARE(reports, QStringList{shownMessage("Cannot open file \"%1caf\u00E9/names.txt\". %2",
                                                   deck::test::NoSuchFileText)
                                          .arg(folderPath)});
#endif
    }

    void titleShowsTheEntryAsItStands_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QByteArray("|Ostrid|") << QStringLiteral("Ostrid");
        QTest::newRow("changes mark") << QByteArray("|Deck [*] one|") << QStringLiteral("Deck [*] one");
        QTest::newRow("two marks") << QByteArray("[*][*]") << QStringLiteral("[*][*]");
        QTest::newRow("empty") << QByteArray("||") << QString();
    }

    void titleShowsTheEntryAsItStands()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, shown);
        writeBytes("names.txt", entry + " A");
        auto form = openWindow();
        QCOMPARE(form->windowHandle()->title(), shown);
#if defined(DECKEDIT_HAVE_XCB)
        // What the window manager reads for the title bar.
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (QGuiApplication::platformName() == u"xcb" && x11 != nullptr && x11->connection() != nullptr) {
            QCoreApplication::processEvents();
            xcb_connection_t* connection = x11->connection();
            const QByteArray atomName = "_NET_WM_NAME";
            xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, uint16_t(atomName.size()), atomName.constData()),
                nullptr);
            QVERIFY(atom != nullptr);
            xcb_get_property_reply_t* property =
                xcb_get_property_reply(connection,
                                       xcb_get_property(connection, 0, xcb_window_t(form->winId()),
                                                        atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                       nullptr);
            free(atom);
            QVERIFY(property != nullptr);
            const QString onScreen =
                QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(property)),
                                  xcb_get_property_value_length(property));
            free(property);
            QCOMPARE(onScreen, shown);
        }
#endif
    }

    void messageGetsFullStopAfterCharactersAboveIt_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Stream read error"
                                << "Stream read error.";
        QTest::newRow("parenthesis") << "List index out of bounds (3)"
                                     << "List index out of bounds (3)";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("hyphen, below the stop") << "a-"
                                                << "a-";
        QTest::newRow("slash, above the stop") << "a/"
                                               << "a/.";
        QTest::newRow("non-ASCII") << QStringLiteral("caf\u00E9") << QStringLiteral("caf\u00E9.");
        QTest::newRow("empty") << ""
                               << "";
    }

    void messageGetsFullStopAfterCharactersAboveIt()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(editor::messageText(message), shown);
    }

    void programTitleComesFromTheExecutableName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/deckedit"
                               << "deckedit";
        QTest::newRow("capitals") << "C:/Games/DeckEdit.exe"
                                  << "Deckedit";
        QTest::newRow("cut at the first dot") << "/opt/a.b/MY.PROG.X"
                                              << "My";
        QTest::newRow("one letter") << "/x/Q"
                                    << "Q";
    }

    void programTitleComesFromTheExecutableName()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(editor::programTitleFromPath(path), title);
    }

    void unreplacedReportIsACriticalBoxWithOneOk()
    {
        editor::setErrorReporter({});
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

QTEST_MAIN(WindowTest)
#include "window_test.moc"
