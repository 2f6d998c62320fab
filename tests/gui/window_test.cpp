// The window driven as a user drives it: real buttons clicked with QTest in a
// scratch folder, error boxes caught through the replaced reporting function.

#include "Unit1.h"
#include "error_box.h"
#include "platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr int EndedByProgram = 0;
constexpr int StillRunning = 99;

QByteArray readBytes(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

void writeBytes(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

struct Count {
    int row;
    int deck;
    qint32 value;
};

// 2800 bytes, card by card and deck by deck, little-endian.
QByteArray deckFile(const QList<Count>& counts)
{
    QByteArray bytes(2800, '\0');
    for (const Count& c : counts) {
        const int at = ((c.row - 1) * 14 + (c.deck - 1)) * 4;
        const quint32 v = quint32(c.value);
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((v >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// Rows 1 to 50 in order; an empty name is written as "||".
QByteArray cardFile(const QByteArray& title, const QList<QByteArray>& names)
{
    QByteArray bytes = "|" + title + "|\r\n";
    for (const QByteArray& name : names)
        bytes += (name.isEmpty() ? QByteArray("||") : name) + "\r\n";
    return bytes;
}

QList<QByteArray> gridNames()
{
    QList<QByteArray> names = {"Alpha", "", "", "Fire&Ice", "Caf\xE9", "Ni\xC3\xB1o"};
    for (int row = 7; row <= 50; ++row)
        names << "C" + QByteArray::number(row);
    return names;
}

QByteArray gridDecks()
{
    return deckFile({{1, 1, 2},
                     {2, 1, 6}, // a row without a card still counts toward the deck
                     {4, 1, 1},
                     {5, 1, 1},
                     {1, 2, 2},
                     {4, 2, 1},
                     {5, 2, 1},
                     {1, 4, 9},
                     {4, 4, 20},
                     {1, 14, -1}});
}

// Alpha, the barred *Beta and 48 rows without a card.
QByteArray alphaBetaCards()
{
    QList<QByteArray> names = {"Alpha", "*Beta"};
    while (names.size() < 50)
        names << "";
    return cardFile("T", names);
}

QByteArray stateFileHead()
{
    return "[Statedef 7900]\r\nPhysics=N\r\nAnim=9999\r\n\r\n";
}
QByteArray stateFileTail()
{
    return "[State 7900]\r\nType=ChangeState\r\nTrigger1=Time>0\r\nValue=7901\r";
}

QByteArray stateBlock(const QByteArray& trigger, int row, int count, const QByteArray& name)
{
    return "[State 7900]\r\nType=VarSet\r\nTrigger1=(time=0)" + trigger + "\r\nvar(" +
           QByteArray::number(row) + ")=" + QByteArray::number(count) + " ; " + name + "\r\n\r\n";
}

QString label(QLabel* l)
{
    return l ? l->text() : QStringLiteral("<none>");
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder;
    QString startFolder;
    QStringList reports;
    QStringList reportTitles;
    QList<bool> shownAtReport;

    QString inFolder(const QString& name) const { return QDir::currentPath() + u'/' + name; }

    std::unique_ptr<TForm1> openWindow()
    {
        auto form = std::make_unique<TForm1>();
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qWarning("window not exposed");
        QCoreApplication::processEvents();
        return form;
    }

    // Runs the event loop as the program does and does action in it; tells
    // whether the program ended the loop or it was still running later.
    int runLoop(const std::function<void()>& action, int waitMs = 300)
    {
        QTimer::singleShot(0, action);
        QTimer::singleShot(waitMs, [] { QCoreApplication::exit(StillRunning); });
        return QCoreApplication::exec();
    }

    // Top 10, left -4, outer size 1100 x 600. The offscreen platform gives
    // windows a frame but keeps the client area from reaching left of the
    // screen, so the left edge may end up a little to the right.
    void checkStartupPlace(const TForm1& form)
    {
        const QRect outer = form.frameGeometry();
        QCOMPARE(outer.size(), QSize(1100, 600));
        QCOMPARE(outer.top(), 10);
        QVERIFY2(outer.left() >= -4 && outer.left() <= 0, qPrintable(QString::number(outer.left())));
    }

    void click(QAbstractButton* button)
    {
        QVERIFY(button != nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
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
        editor::setErrorReporter({});
        QDir::setCurrent(startFolder);
        folder.reset();
    }

    void startupBuildsGridAtDesignedPlaces()
    {
        writeBytes("names.txt", cardFile("Grid Test", gridNames()));
        writeBytes("deck.dat", gridDecks());
        auto form = openWindow();

        QCOMPARE(reports, QStringList());
        QCOMPARE(form->windowTitle(), QStringLiteral("Grid Test"));
        checkStartupPlace(*form);

        QCOMPARE(form->Label1->pos(), QPoint(312, 16));
        QCOMPARE(form->Label1->text(),
                 QStringLiteral("Each deck must include at least five different cards. No "
                                "card can take up more than half of the deck."));
        QCOMPARE(form->Button1->geometry(), QRect(8, 8, 75, 25));
        QCOMPARE(form->Button1->text(), QStringLiteral("Save"));
        QCOMPARE(form->Button2->geometry(), QRect(168, 8, 75, 25));
        QCOMPARE(form->Button2->text(), QStringLiteral("Exit"));
        QCOMPARE(form->Button3->geometry(), QRect(853, 8, 91, 25));
        QCOMPARE(form->Button3->text(), QStringLiteral("AI Randomdeck"));

        const QStringList headers = {"     ", "Default", "PAL 1",  "PAL 2",  "PAL 3",
                                     "PAL 4", "PAL 5",   "PAL 6",  "PAL 7",  "PAL 8",
                                     "PAL 9", "PAL 10",  "PAL 11", "PAL 12", " AI"};
        for (int i = 1; i <= 15; ++i) {
            QCOMPARE(form->headerLabels[i]->text(), headers[i - 1]);
            QCOMPARE(form->headerLabels[i]->pos(), QPoint(i == 1 ? 5 : 60 * i + 85, 90));
        }

        // Rows 2 and 3 have no card: nothing is built and row 4 keeps its place.
        for (int row : {2, 3}) {
            QVERIFY(form->nameLabels[row] == nullptr);
            for (int d = 1; d <= 14; ++d) {
                QVERIFY(form->countLabels[row][d] == nullptr);
                QVERIFY(form->plusButtons[row][d] == nullptr);
                QVERIFY(form->minusButtons[row][d] == nullptr);
            }
        }
        QCOMPARE(form->nameLabels[1]->pos(), QPoint(5, 105));
        QCOMPARE(form->nameLabels[4]->pos(), QPoint(5, 150));
        QCOMPARE(form->nameLabels[50]->pos(), QPoint(5, 840));
        QCOMPARE(form->nameLabels[1]->text(), QStringLiteral("Alpha") + QString(368, u' '));

        // Counts in plain decimal, with the cell's buttons either side.
        QCOMPARE(form->countLabels[1][1]->pos(), QPoint(215, 105));
        QCOMPARE(form->countLabels[1][1]->text(), QStringLiteral("2"));
        QCOMPARE(form->countLabels[1][14]->pos(), QPoint(995, 105));
        QCOMPARE(form->countLabels[1][14]->text(), QStringLiteral("-1"));
        QCOMPARE(form->countLabels[4][4]->text(), QStringLiteral("20"));
        QCOMPARE(form->countLabels[50][7]->text(), QStringLiteral("0"));
        ZButton* plus = form->plusButtons[1][1];
        QCOMPARE(plus->geometry(), QRect(195, 105, 10, 10));
        QCOMPARE(plus->text(), QStringLiteral("+"));
        QCOMPARE(plus->row, 1);
        QCOMPARE(plus->column, 1);
        ZButton* minus = form->minusButtons[4][14];
        QCOMPARE(minus->geometry(), QRect(1015, 150, 10, 10));
        QCOMPARE(minus->text(), QStringLiteral("-"));
        QCOMPARE(minus->row, 4);
        QCOMPARE(minus->column, 14);
        QCOMPARE(form->plusButtons[50][14]->geometry(), QRect(975, 840, 10, 10));
        for (int d = 1; d <= 14; ++d) {
            QCOMPARE(form->emptyButtons[d]->geometry(), QRect(60 * d + 135, 50, 60, 30));
            QCOMPARE(form->emptyButtons[d]->text(), QStringLiteral("Empty"));
            QCOMPARE(form->emptyButtons[d]->column, d);
        }

        // Labels take the size of their text.
        for (int i = 1; i <= 15; ++i)
            QCOMPARE(form->headerLabels[i]->size(), form->headerLabels[i]->sizeHint());
        for (int row : {1, 4, 50})
            for (int d = 1; d <= 14; ++d)
                QCOMPARE(form->countLabels[row][d]->size(), form->countLabels[row][d]->sizeHint());
        for (int row : {1, 4, 5, 6, 50}) {
            const QSize own = form->nameLabels[row]->sizeHint();
            QCOMPARE(form->nameLabels[row]->height(), own.height());
            QVERIFY2(qAbs(form->nameLabels[row]->width() - own.width()) <= 1,
                     qPrintable(QString::number(row)));
        }
    }

    void nameBandsAlternateByRowNumber()
    {
        writeBytes("names.txt", cardFile("Grid Test", gridNames()));
        writeBytes("deck.dat", gridDecks());
        auto form = openWindow();

        QCOMPARE(form->nameLabels[1]->palette().color(QPalette::Window), QColor(0xDD, 0xDD, 0xDD));
        QCOMPARE(form->nameLabels[4]->palette().color(QPalette::Window), QColor(0xBB, 0xBB, 0xBB));
        QCOMPARE(form->nameLabels[5]->palette().color(QPalette::Window), QColor(0xDD, 0xDD, 0xDD));

        // What is painted: the band runs between the name and the first
        // button; row 2 has no card and shows the window's own colour.
        const QImage shown = form->content()->grab().toImage();
        QCOMPARE(QColor(shown.pixel(175, 110)), QColor(0xDD, 0xDD, 0xDD));
        QCOMPARE(QColor(shown.pixel(175, 155)), QColor(0xBB, 0xBB, 0xBB));
        QCOMPARE(QColor(shown.pixel(175, 125)), form->palette().color(QPalette::Window));
        QCOMPARE(QColor(shown.pixel(form->content()->width() - 2, 111)), QColor(0xDD, 0xDD, 0xDD));
    }

    void namesDecodedForDisplayAndAmpersandShown()
    {
        writeBytes("names.txt", cardFile("Grid Test", gridNames()));
        writeBytes("deck.dat", gridDecks());
        auto form = openWindow();

        QVERIFY(form->nameLabels[5]->text().startsWith(QStringLiteral("Caf\u00E9 ")));
        QVERIFY(form->nameLabels[6]->text().startsWith(QStringLiteral("Ni\u00F1o ")));

        // The band looks as a plain label with the same text does, and that
        // shows the "&" itself rather than underlining the next letter.
        NameLabel* band = form->nameLabels[4];
        QVERIFY(band->text().startsWith(QStringLiteral("Fire&Ice ")));
        QLabel plain;
        plain.setFont(band->font());
        plain.setPalette(band->palette());
        plain.setAutoFillBackground(true);
        plain.setText(band->text());
        plain.resize(band->size());
        const QImage shown = band->grab().toImage();
        QCOMPARE(shown, plain.grab().toImage());

        QImage literal(shown.size(), shown.format());
        literal.fill(QColor(0xBB, 0xBB, 0xBB));
        {
            QPainter painter(&literal);
            painter.setFont(band->font());
            painter.setPen(band->palette().color(QPalette::WindowText));
            painter.drawText(literal.rect(), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Fire&Ice"));
        }
        QCOMPARE(shown.copy(0, 0, 80, shown.height()), literal.copy(0, 0, 80, shown.height()));
    }

    void gridControlsLookLikePlainOnes()
    {
        writeBytes("names.txt", cardFile("Grid Test", gridNames()));
        writeBytes("deck.dat", gridDecks());
        auto form = openWindow();

        // At rest, and again pressed, a grid button shows what a plain push
        // button with the same caption on the same row shows; a count shows
        // what a plain label does.
        for (ZButton* button :
             {form->plusButtons[1][1], form->minusButtons[4][7], form->plusButtons[50][14]}) {
            QPushButton plain(button->text(), form->content());
            plain.setGeometry(button->geometry());
            plain.stackUnder(button);
            QCOMPARE(button->grab().toImage(), plain.grab().toImage());
            button->setDown(true);
            plain.setDown(true);
            QCOMPARE(button->grab().toImage(), plain.grab().toImage());
            button->setDown(false);
        }
        for (CountLabel* count :
             {form->countLabels[1][14], form->countLabels[4][4], form->countLabels[7][1]}) {
            QLabel plain(count->text(), form->content());
            plain.setGeometry(count->geometry());
            QCOMPARE(count->grab().toImage(), plain.grab().toImage());
        }
    }

    void firstPaintShowsWhatARenderShows()
    {
        writeBytes("names.txt", cardFile("Grid Test", gridNames()));
        writeBytes("deck.dat", gridDecks());
        auto form = openWindow();

        // The offscreen screen hands back what the window painted when first
        // shown, while the controls drew their looks for the first time.
        const QSize visible(form->content()->width(), form->scrollArea()->viewport()->height());
        const QImage painted = form->screen()
                                   ->grabWindow(form->winId(), 0, 0, visible.width(), visible.height())
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
        const QImage rendered = form->content()
                                    ->grab(QRect(QPoint(0, 0), visible))
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(painted.size(), visible);
        QCOMPARE(painted, rendered);
    }

    void contentScrollsAndFitsTheControls()
    {
        writeBytes("names.txt", cardFile("Grid Test", gridNames()));
        writeBytes("deck.dat", gridDecks());
        auto form = openWindow();

        QScrollArea* area = form->scrollArea();
        QCOMPARE(area->viewport()->mapTo(form.get(), QPoint(0, 0)), QPoint(0, 0));
        QCOMPARE(form->content()->pos(), QPoint(0, 0));
        // From the left of the window to the end of deck 14's "Empty"
        // button, and down to the foot of row 50.
        int bottom = form->nameLabels[50]->geometry().bottom() + 1;
        for (int d = 1; d <= 14; ++d)
            bottom = std::max(bottom, form->countLabels[50][d]->geometry().bottom() + 1);
        QCOMPARE(form->content()->size(), QSize(1035, bottom));
        QVERIFY(form->nameLabels[1]->geometry().right() >= 1035);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());

        // Row 50 can be brought into view and clicked.
        area->ensureWidgetVisible(form->plusButtons[50][1]);
        QVERIFY(area->verticalScrollBar()->value() > 0);
        const QPoint where = form->plusButtons[50][1]->mapTo(area->viewport(), QPoint(5, 5));
        QVERIFY(area->viewport()->rect().contains(where));
        QCOMPARE(area->viewport()->childAt(where), form->plusButtons[50][1]);
    }

    void tabOrderFollowsBuildOrder()
    {
        writeBytes("names.txt", cardFile("Grid Test", gridNames()));
        writeBytes("deck.dat", gridDecks());
        auto form = openWindow();

        QList<QWidget*> order;
        QWidget* widget = form->Button1;
        while (order.size() < 6) {
            if (widget->focusPolicy() & Qt::TabFocus)
                order << widget;
            widget = widget->nextInFocusChain();
        }
        const QList<QWidget*> expected = {form->Button1,
                                          form->Button2,
                                          form->Button3,
                                          form->plusButtons[1][1],
                                          form->minusButtons[1][1],
                                          form->plusButtons[1][2]};
        QCOMPARE(order, expected);

        widget = form->minusButtons[50][14]->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus))
            widget = widget->nextInFocusChain();
        QCOMPARE(widget, form->emptyButtons[1]);
    }

    void gridButtonsChangeTheShownCounts()
    {
        writeBytes("names.txt", cardFile("Grid Test", gridNames()));
        writeBytes("deck.dat", gridDecks());
        auto form = openWindow();
        auto& counts = form->countLabels;

        // An empty deck takes a first copy, but not a second.
        click(form->plusButtons[6][3]);
        QCOMPARE(label(counts[6][3]), QStringLiteral("1"));
        click(form->plusButtons[6][3]);
        QCOMPARE(label(counts[6][3]), QStringLiteral("1"));

        // 2, 1, 1: "-" on the third leaves total 3, and the first is cut to 1.
        click(form->minusButtons[5][2]);
        QCOMPARE(label(counts[1][2]), QStringLiteral("1"));
        QCOMPARE(label(counts[4][2]), QStringLiteral("1"));
        QCOMPARE(label(counts[5][2]), QStringLiteral("0"));

        // A wider number widens its label.
        const int narrow = counts[1][4]->width();
        click(form->plusButtons[1][4]);
        QCOMPARE(label(counts[1][4]), QStringLiteral("10"));
        QCOMPARE(counts[1][4]->size(), counts[1][4]->sizeHint());
        QVERIFY(counts[1][4]->width() > narrow);

        // Empty clears the rows with a card; the 6 held by row 2, which has
        // none, still counts, so Alpha may grow past a second copy.
        click(form->emptyButtons[1]);
        for (int row : {1, 4, 5, 6, 7, 50})
            QCOMPARE(label(counts[row][1]), QStringLiteral("0"));
        QCOMPARE(label(counts[1][2]), QStringLiteral("1"));
        for (const char* expected : {"1", "2", "3", "4", "5", "6", "6"}) {
            click(form->plusButtons[1][1]);
            QCOMPARE(label(counts[1][1]), QString::fromLatin1(expected));
        }
        QCOMPARE(reports, QStringList());
    }

    void saveWritesBothFilesAndEnds()
    {
        writeBytes("names.txt", alphaBetaCards());
        auto form = openWindow();

        // Without "deck.dat" start-up stops before the grid.
        QCOMPARE(reports, QStringList{QStringLiteral("Cannot open file \"%1\". No such file or directory.")
                                          .arg(inFolder("deck.dat"))});
        QCOMPARE(form->windowTitle(), QStringLiteral("T"));
        checkStartupPlace(*form);
        for (int i = 1; i <= 15; ++i)
            QVERIFY(form->headerLabels[i] == nullptr);
        QVERIFY(form->nameLabels[1] == nullptr);
        QVERIFY(form->countLabels[1][1] == nullptr);
        QVERIFY(form->emptyButtons[1] == nullptr);
        reports.clear();

        QCOMPARE(runLoop([&] { click(form->Button1); }, 5000), EndedByProgram);
        QCOMPARE(reports, QStringList());

        QByteArray deck(2800, '\0');
        deck[0] = '\x01';
        QCOMPARE(readBytes("deck.dat"), deck);
        QByteArray state = stateFileHead();
        state += stateBlock("", 1, 1, "Alpha");
        state += stateBlock("", 2, 0, "*Beta");
        for (int row = 3; row <= 50; ++row)
            state += stateBlock("", row, 0, "");
        state += stateFileTail();
        QCOMPARE(state.size(), 3202);
        QCOMPARE(readBytes("cfg.txt"), state);
    }

    void aiRandomdeckDrawsSavesAndEnds()
    {
        QList<QByteArray> names = {"A", "B", "C", "D", "E", "F"};
        while (names.size() < 50)
            names << "";
        writeBytes("names.txt", cardFile("Six", names));
        writeBytes("deck.dat", QByteArray());
        auto form = openWindow();
        QCOMPARE(reports, QStringList());
        // Rows 1 to 5 draw below 5 and then 3, giving 4 each; row 6 draws 9.
        form->replaceRandomSource(
            std::make_unique<deck::ScriptedRandom>(std::vector<int>{0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 9}));

        QCOMPARE(runLoop([&] { click(form->Button3); }, 5000), EndedByProgram);
        QCOMPARE(reports, QStringList());
        // The grid is not redrawn with the drawn counts.
        QCOMPARE(label(form->countLabels[1][14]), QStringLiteral("0"));

        QList<Count> counts;
        for (int row = 1; row <= 6; ++row)
            counts.append({row, 1, 1}); // the empty Default deck gets one of each card
        for (int row = 1; row <= 5; ++row)
            counts.append({row, 14, 4});
        QCOMPARE(readBytes("deck.dat"), deckFile(counts));

        QByteArray state = stateFileHead();
        for (int row = 1; row <= 50; ++row)
            state += stateBlock("", row, row <= 6 ? 1 : 0, names[row - 1]);
        for (int row = 1; row <= 50; ++row)
            state += stateBlock(" && (root,AILevel>0)", row, row <= 5 ? 4 : 0, names[row - 1]);
        state += stateFileTail();
        QCOMPARE(readBytes("cfg.txt"), state);
    }

    void exitAndCloseWriteNothing_data()
    {
        QTest::addColumn<bool>("byExitButton");
        QTest::newRow("Exit") << true;
        QTest::newRow("close box") << false;
    }

    void exitAndCloseWriteNothing()
    {
        QFETCH(bool, byExitButton);
        writeBytes("names.txt", cardFile("Grid Test", gridNames()));
        writeBytes("deck.dat", gridDecks());
        auto form = openWindow();
        click(form->plusButtons[6][3]);
        QCOMPARE(label(form->countLabels[6][3]), QStringLiteral("1"));

        QCOMPARE(runLoop(
                     [&] {
                         if (byExitButton)
                             click(form->Button2);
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
        QCOMPARE(reports, QStringList{QStringLiteral("Cannot open file \"%1\". No such file or directory.")
                                          .arg(inFolder("names.txt"))});
        // The error is shown before the window first appears.
        QCOMPARE(shownAtReport, QList<bool>{false});
        QCOMPARE(form->windowTitle(), QStringLiteral("Character Configuration : Ostrid"));
        QCOMPARE(form->size(), QSize(952, 613));
        const QList<QWidget*> shown = form->content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(shown.size(), 4);
        for (QWidget* w : {static_cast<QWidget*>(form->Label1), static_cast<QWidget*>(form->Button1),
                           static_cast<QWidget*>(form->Button2), static_cast<QWidget*>(form->Button3)})
            QVERIFY(shown.contains(w));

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

    void emptyCardFileFailsAtTheTitle()
    {
        writeBytes("names.txt", " \r\n\t ");
        auto form = openWindow();
        QCOMPARE(reports, QStringList{QStringLiteral("List index out of bounds (0)")});
        QCOMPARE(form->windowTitle(), QStringLiteral("Character Configuration : Ostrid"));
        QCOMPARE(form->content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 4);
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
        for (int row : {1, 2, 4})
            QVERIFY(form->countLabels[row][14] != nullptr);
        QVERIFY(form->nameLabels[3] == nullptr);
        QVERIFY(form->nameLabels[5] == nullptr);
        for (int d = 1; d <= 14; ++d)
            QVERIFY(form->emptyButtons[d] == nullptr);

        // The rows that were built still work; Save stops at the missing row.
        click(form->plusButtons[2][3]);
        QCOMPARE(label(form->countLabels[2][3]), QStringLiteral("1"));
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
                 QStringList{
                     QStringLiteral("Cannot create file \"%1\". Is a directory.").arg(inFolder("cfg.txt"))});
        QCOMPARE(reportTitles, QStringList{editor::programTitle()});
        // "deck.dat" was written before "cfg.txt" failed: validated, palette 1
        // is cleared and Default holds one Alpha.
        QCOMPARE(readBytes("deck.dat"), deckFile({{1, 1, 1}}));
        QVERIFY(QFileInfo("cfg.txt").isDir());
        // The grid still shows the counts from before the Save.
        QCOMPARE(label(form->countLabels[1][2]), QStringLiteral("3"));
        QCOMPARE(label(form->countLabels[1][1]), QStringLiteral("0"));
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
