#pragma once

// What the window tests share: files written into the scratch folder, the
// designed places of the grid, and what the window shows read through its
// accessible interface.

#include "Unit1.h"

#include "contrast.h"
#include "message_box.h"
#include "scripted_random.h"
#include "state_file_bytes.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace window_driver {

constexpr int EndedByProgram = 0;
constexpr int StillRunning = 99;

inline QByteArray readBytes(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

inline void writeBytes(const QString& name, const QByteArray& bytes)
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
inline QByteArray deckFile(const QList<Count>& counts)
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
inline QByteArray cardFile(const QByteArray& title, const QList<QByteArray>& names)
{
    QByteArray bytes = "|" + title + "|\r\n";
    for (const QByteArray& name : names)
        bytes += (name.isEmpty() ? QByteArray("||") : name) + "\r\n";
    return bytes;
}

inline QList<QByteArray> gridNames()
{
    QList<QByteArray> names = {"Alpha", "", "", "Fire&Ice", "Caf\xE9", "Ni\xF1o"};
    for (int row = 7; row <= 50; ++row)
        names << "C" + QByteArray::number(row);
    return names;
}

inline QByteArray gridDecks()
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
inline QByteArray alphaBetaCards()
{
    QList<QByteArray> names = {"Alpha", "*Beta"};
    while (names.size() < 50)
        names << "";
    return cardFile("T", names);
}

// Rows 1 to 50 all with a card: "Alpha", "*Beta" (barred), then C3 to C50.
inline QByteArray allRowsCards()
{
    QList<QByteArray> names = {"Alpha", "*Beta"};
    for (int row = 3; row <= 50; ++row)
        names << "C" + QByteArray::number(row);
    return cardFile("Look", names);
}

// "Fire Ball", Slash and Kick, then C4 to C50.
inline QByteArray fireBallCards()
{
    QList<QByteArray> names = {"|Fire Ball|", "Slash", "Kick"};
    for (int row = 4; row <= 50; ++row)
        names << "C" + QByteArray::number(row);
    return cardFile("Fire Ball", names);
}

// PAL 1 holds too few kinds and Default too few cards; PAL 2 is kept.
inline QByteArray someDecks()
{
    return deckFile({{1, 1, 2},
                     {3, 1, 1},
                     {1, 2, 3},
                     {3, 2, 1},
                     {1, 3, 1},
                     {3, 3, 1},
                     {4, 3, 1},
                     {5, 3, 1},
                     {6, 3, 1},
                     {1, 14, 12}});
}

inline QByteArray stateFileHead()
{
    return deck::test::StateHead;
}
inline QByteArray stateFileTail()
{
    return deck::test::StateTail;
}

inline QByteArray stateBlock(const QByteArray& trigger, int row, int count, const QByteArray& name)
{
    return "[State 7900]\r\nType=VarSet\r\nTrigger1=(time=0)" + trigger + "\r\nvar(" +
           QByteArray::number(row) + ")=" + QByteArray::number(count) + " ; " + name + "\r\n\r\n";
}

// Designed places in the client area, unscrolled.
inline QPoint plusAt(int row, int deck)
{
    return QPoint(60 * deck + 135, 15 * row + 90);
}
inline QPoint countAt(int row, int deck)
{
    return QPoint(60 * deck + 155, 15 * row + 90);
}
inline QPoint minusAt(int row, int deck)
{
    return QPoint(60 * deck + 175, 15 * row + 90);
}

inline const QColor OddBand(0xDD, 0xDD, 0xDD);
inline const QColor EvenBand(0xBB, 0xBB, 0xBB);

// Where a widget is in the client area.
inline QRect placeOf(const TForm1& form, const QWidget* widget)
{
    return QRect(widget->mapTo(form.centralWidget(), QPoint(0, 0)), widget->size());
}

// A widget's look drawn over the colour beneath it, as the grid draws its
// parts over their row's band.
inline QImage drawnOver(QWidget& widget, const QColor& beneath,
                        QWidget::RenderFlags flags = QWidget::DrawChildren)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(beneath);
    widget.render(&image, QPoint(), QRegion(), flags);
    return image;
}

inline QImage viewPart(const TForm1& form, const QRect& place)
{
    return form.grid()->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of an image within width of its edge.
inline QList<QRgb> ring(const QImage& image, int width)
{
    QList<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (x < width || y < width || x >= image.width() - width || y >= image.height() - width)
                pixels << image.pixel(x, y);
    return pixels;
}

// A dark desktop theme as Fusion shows it.
inline QPalette darkPalette()
{
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35);
    const QColor text(0xEE, 0xEE, 0xEE);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::ToolTipBase, window);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Link, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(0x7F, 0x7F, 0x7F));
    return dark;
}

// The strongest contrast of any pixel of that part of an image with the
// colour beneath: the text's own colour, where anti-aliasing leaves its
// edges fainter.
inline double textContrast(const QImage& image, const QRect& area, const QColor& beneath)
{
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, editor::contrastRatio(QColor(image.pixel(x, y)), beneath));
    return strongest;
}

inline QAccessibleInterface* gridInterface(const TForm1& form)
{
    return QAccessible::queryAccessibleInterface(form.grid());
}

// The grid's table cell of a card row and deck, found by row and column as
// a screen reader finds it; null for a row without a card.
inline QAccessibleInterface* cellOf(const TForm1& form, int row, int deck)
{
    const int index = form.grid()->shownRowIndex(row);
    return index < 0 ? nullptr : gridInterface(form)->tableInterface()->cellAt(index, deck - 1);
}

// The header of a card row: its name.
inline QAccessibleInterface* rowHeaderOf(const TForm1& form, int row)
{
    QAccessibleInterface* cell = cellOf(form, row, 1);
    return cell ? cell->tableCellInterface()->rowHeaderCells().value(0) : nullptr;
}

// The grid's header or cell at a place of the view, as a screen reader
// finds what lies under the pointer.
inline QAccessibleInterface* cellUnder(const TForm1& form, const QPoint& place)
{
    const QPoint onScreen = form.grid()->mapToGlobal(place);
    return gridInterface(form)->childAt(onScreen.x(), onScreen.y());
}

// What a cell's "+" and "-" do, as its actions say.
inline QString addText(QAccessibleInterface* cell)
{
    return cell ? cell->actionInterface()->localizedActionDescription(
                      QAccessibleActionInterface::increaseAction())
                : QStringLiteral("<none>");
}
inline QString removeText(QAccessibleInterface* cell)
{
    return cell ? cell->actionInterface()->localizedActionDescription(
                      QAccessibleActionInterface::decreaseAction())
                : QStringLiteral("<none>");
}

inline QString shownCount(const TForm1& form, int row, int deck)
{
    QAccessibleInterface* cell = cellOf(form, row, deck);
    return cell ? cell->text(QAccessible::Value) : QStringLiteral("<none>");
}

inline QString nameOf(QAccessibleInterface* part)
{
    return part ? part->text(QAccessible::Name) : QStringLiteral("<none>");
}

// What has the keyboard focus: the framed grid button, named as its action
// is where the focused cell's description starts with it, or a widget's
// text.
inline QString focused(const TForm1& form)
{
    QWidget* widget = QApplication::focusWidget();
    if (widget == form.grid()) {
        QAccessibleInterface* cell = gridInterface(form)->focusChild();
        if (cell == nullptr)
            return QStringLiteral("<none>");
        const QString description = cell->text(QAccessible::Description);
        for (const QString& action : {addText(cell), removeText(cell)})
            if (description.startsWith(action))
                return action;
        return description;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return widget ? widget->objectName() : QStringLiteral("<no focus>");
}

// What the status bar's left part says, as a screen reader reads it.
inline QString statusText(const TForm1& form)
{
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form.statusBar());
    return bar ? bar->text(QAccessible::Name) : QStringLiteral("<none>");
}

// Its right part, the summary of what Save will do, and what that says.
inline QLabel* summaryLabel(const TForm1& form)
{
    return form.statusBar()->findChild<QLabel*>(QStringLiteral("saveSummary"));
}

inline QString summaryText(const TForm1& form)
{
    QAccessibleInterface* part = QAccessible::queryAccessibleInterface(summaryLabel(form));
    return part ? part->text(QAccessible::Name) : QStringLiteral("<none>");
}

// The product's own measure of contrast, pinned to known values in
// windowless_test.cpp.
using editor::contrastRatio;

inline QString toolTipOf(const QWidget* widget)
{
    QAccessibleInterface* part = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
    return part ? part->text(QAccessible::Description) : QStringLiteral("<none>");
}

// The tooltip a hover at that place of the view shows: its text, font, the
// pixels it shows and its background.
struct ShownTip {
    QString text;
    QFont font;
    QImage image;
    QColor background;
};

inline ShownTip toolTipAt(QWidget* view, const QPoint& place)
{
    QHelpEvent help(QEvent::ToolTip, place, view->mapToGlobal(place));
    QCoreApplication::sendEvent(view, &help);
    ShownTip tip;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            tip.text = QToolTip::text();
            tip.font = widget->font();
            tip.image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
            tip.background = widget->palette().color(widget->backgroundRole());
        }
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        qWarning("tooltip stays");
    return tip;
}

// The state file Save writes for alphaBetaCards() once Default is reset to
// one Alpha and every other deck is empty or cleared: its 50 blocks alone.
inline QByteArray alphaSavedState()
{
    QByteArray state = stateFileHead();
    state += stateBlock("", 1, 1, "Alpha");
    state += stateBlock("", 2, 0, "*Beta");
    for (int row = 3; row <= 50; ++row)
        state += stateBlock("", row, 0, "");
    return state + stateFileTail();
}

// Runs the event loop as the program does and does action in it; tells
// whether the program ended the loop or it was still running later.
inline int runLoop(const std::function<void()>& action, int waitMs = 300)
{
    QTimer::singleShot(0, action);
    // Its own timer, stopped with the loop: a limit left over from a loop the
    // program ended would end a later one early.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(StillRunning); });
    limit.start(waitMs);
    return QCoreApplication::exec();
}

// The error box of a card list short of rows: the status bar's advice of
// what to write, then how to go on.
inline QString shortListReport(const QString& advice)
{
    return advice + QStringLiteral(". Then press F5 to read the folder again: your changes are kept.");
}

// A file of the working folder as messages name it.
inline QString inFolder(const QString& name)
{
    return QDir::toNativeSeparators(QDir::currentPath() + u'/' + name);
}

// The window as the program opens it, in the working folder or the one
// given, shown.
inline std::unique_ptr<TForm1> openWindow(const QString& folder = QString())
{
#ifdef _WIN32
    auto form = std::make_unique<TForm1>(folder.toStdWString());
#else
    auto form = std::make_unique<TForm1>(QFile::encodeName(folder).toStdString());
#endif
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("window not exposed");
    QCoreApplication::processEvents();
    return form;
}

// On that card list and, where withDecks, those decks.
inline std::unique_ptr<TForm1> openWindow(const QByteArray& cards, const QByteArray& decks,
                                          bool withDecks = true)
{
    writeBytes("names.txt", cards);
    if (withDecks)
        writeBytes("deck.dat", decks);
    return openWindow();
}

// On the grid test's card list and decks.
inline std::unique_ptr<TForm1> openGrid()
{
    writeBytes("names.txt", cardFile("Grid Test", gridNames()));
    writeBytes("deck.dat", gridDecks());
    return openWindow();
}

// Six cards A to F, the AI deck holding 2 of F, and a folder in the place of
// "cfg.txt", so that Save fails. AI Randomdeck's draws then give rows 1 to 4
// below 5 and then 0 to 3, row 5 draws 7, row 6 draws 4 and then 0: the AI
// deck becomes 1, 2, 3, 4, 0, 1.
inline std::unique_ptr<TForm1> openDrawWhoseSaveFails()
{
    QList<QByteArray> names = {"A", "B", "C", "D", "E", "F"};
    while (names.size() < 50)
        names << "";
    writeBytes("names.txt", cardFile("Six", names));
    writeBytes("deck.dat", deckFile({{6, 14, 2}}));
    if (!QDir().mkdir("cfg.txt"))
        qWarning("cannot make the folder cfg.txt");
    auto form = openWindow();
    form->replaceRandomSource(
        std::make_unique<deck::ScriptedRandom>(std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 7, 4, 0}));
    return form;
}

// Opens the context menu at a place of a widget, as a right click there
// asks for it, and hands back the menu that opened.
inline QMenu* contextMenuAt(QWidget* widget, const QPoint& place)
{
    QContextMenuEvent asked(QContextMenuEvent::Mouse, place, widget->mapToGlobal(place));
    QCoreApplication::sendEvent(widget, &asked);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The entries of a menu as a screen reader reads them, "-" for a separator,
// "(off)" after one that cannot be chosen.
inline QStringList entries(QMenu* menu)
{
    QStringList names;
    if (menu == nullptr)
        return {QStringLiteral("<no menu>")};
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; i < shown->childCount(); ++i) {
        QAccessibleInterface* entry = shown->child(i);
        if (entry->role() == QAccessible::Separator)
            names << QStringLiteral("-");
        else
            names << entry->text(QAccessible::Name) + (entry->state().disabled ? " (off)" : "");
    }
    return names;
}

// Clicks the menu's entry of that name.
inline void choose(QMenu* menu, const QString& name)
{
    QVERIFY(menu != nullptr);
    for (QAction* action : menu->actions()) {
        if (QString(action->text()).replace(QStringLiteral("&&"), QStringLiteral("&")) == name) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    }
    QFAIL(qPrintable("no entry " + name));
}

inline void closeMenu(QMenu* menu)
{
    if (menu != nullptr)
        QTest::keyClick(menu, Qt::Key_Escape);
}

// Keys pressed where the focus is, or on the window when nothing in it has
// the focus. The offscreen platform does not give the window back its
// activation when a menu closes, as a desktop does.
inline void pressKeys(TForm1& form, const QKeySequence& keys)
{
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    if (QApplication::activeWindow() != &form) {
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
    QWidget* focus = QApplication::focusWidget();
    QTest::keySequence(focus != nullptr && focus->window() == &form ? focus : &form, keys);
}

} // namespace window_driver
