// Another character opened from inside the window: the start panel where
// there is no names.txt, Ctrl+O through the folder dialog's seam, a folder
// or names.txt dropped on the window, the question before unsaved counts
// are left, F5 reading the folder again with the edits kept, and the
// folders opened lately.

#include "Unit1.h"
#include "window_driver.h"
#include "window_test_base.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWindow>
#include <QtTest>

using namespace window_driver;

namespace {

const QString OpenButton = QStringLiteral("Open a character folder\u2026");

// Rows A to E and 45 rows without a card.
QByteArray fiveCards(const QByteArray& title)
{
    QList<QByteArray> names = {"A", "B", "C", "D", "E"};
    while (names.size() < 50)
        names << "";
    return cardFile(title, names);
}

// One copy of each in Default: a deck Save keeps.
QList<Count> defaultOfEach()
{
    return {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}};
}

// A character's folder in the folder given, titled as named; its full name.
QString makeCharacter(const QString& in, const QString& name)
{
    const QString folder = QDir(in).absoluteFilePath(name);
    if (!QDir().mkpath(folder))
        qWarning("cannot make %s", qPrintable(folder));
    writeBytes(folder + "/names.txt", fiveCards(name.toUtf8()));
    writeBytes(folder + "/deck.dat", deckFile(defaultOfEach()));
    return QDir::toNativeSeparators(folder);
}

// The buttons shown in the window as a screen reader walks its tree.
void collectButtons(QAccessibleInterface* node, QList<QAccessibleInterface*>& found)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr || child->state().invisible)
            continue;
        if (child->role() == QAccessible::PushButton)
            found << child;
        collectButtons(child, found);
    }
}

QList<QAccessibleInterface*> shownButtons(const TForm1& form)
{
    QList<QAccessibleInterface*> found;
    collectButtons(QAccessible::queryAccessibleInterface(const_cast<TForm1*>(&form)), found);
    return found;
}

QAccessibleInterface* buttonNamed(const TForm1& form, const QString& name)
{
    for (QAccessibleInterface* button : shownButtons(form)) {
        if (button->text(QAccessible::Name) == name)
            return button;
    }
    return nullptr;
}

// The recent folders offered, as their buttons are named.
QStringList recentOffered(const TForm1& form)
{
    QStringList names;
    for (QAccessibleInterface* button : shownButtons(form)) {
        const QString name = button->text(QAccessible::Name);
        if (name.startsWith(QStringLiteral("Open ")) && name != OpenButton)
            names << name;
    }
    return names;
}

// A left click in the middle of the button a screen reader names so.
void clickButtonNamed(const TForm1& form, const QString& name)
{
    QAccessibleInterface* button = buttonNamed(form, name);
    QVERIFY2(button != nullptr, qPrintable("no button " + name));
    const QPoint middle = button->rect().center();
    QWidget* under = QApplication::widgetAt(middle);
    QVERIFY(under != nullptr);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(middle));
}

// Drags the URLs over the window to a place of the grid and drops them
// there, as the window system hands a drag to the window; whether the
// window took them.
bool dropOn(TForm1& form, const QPoint& place, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    QWindow* window = form.windowHandle();
    const QPoint at = form.grid()->mapTo(&form, place);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
        return false;
    }
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

QString firstMenuEntry(TForm1& form)
{
    QMenu* menu = contextMenuAt(form.grid(), countAt(1, 1));
    const QString first = entries(menu).value(0);
    closeMenu(menu);
    return first;
}

} // namespace

class OpenFolderTest : public WindowTestBase {
    Q_OBJECT

private slots:
    void startPanelOpensTheFolderChosen()
    {
        const QString scratch = QDir::currentPath();
        const QString ostrid = makeCharacter(scratch, QStringLiteral("Ostrid"));
        auto form = openWindow();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(summaryText(*form),
                 QStringLiteral("names.txt is missing from ") + inFolder(QString()).chopped(1));
        // The panel stands in the grid's place and the keyboard starts on it;
        // no folder was opened before.
        QCOMPARE(focused(*form), OpenButton);
        QAccessibleInterface* open = buttonNamed(*form, OpenButton);
        QVERIFY(open != nullptr);
        QCOMPARE(open->text(QAccessible::Description),
                 QStringLiteral("This editor needs a character folder holding names.txt and deck.dat."));
        QCOMPARE(recentOffered(*form), QStringList());

        folderAnswers << ostrid;
        clickButtonNamed(*form, OpenButton);
        // With no character open, the dialog starts in the working folder.
        QCOMPARE(folderStarts, QStringList{QDir::toNativeSeparators(scratch)});
        QCOMPARE(reports.size(), 1);
        QCOMPARE(form->windowTitle(), QStringLiteral("Ostrid"));
        QCOMPARE(buttonNamed(*form, OpenButton), nullptr);
        QCOMPARE(shownCount(*form, 5, 1), QStringLiteral("1"));
        QCOMPARE(summaryText(*form), QStringLiteral("Save keeps every deck that holds cards"));
        QCOMPARE(focused(*form), QStringLiteral("Add one A to Default"));
        checkStartupPlace(*form);

        // Save writes into the folder opened.
        QCOMPARE(runLoop([&] { pressKeys(*form, QKeySequence(Qt::CTRL | Qt::Key_S)); }), StillRunning);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(readBytes(ostrid + "/deck.dat"), deckFile(defaultOfEach()));
        QVERIFY(QFile::exists(ostrid + "/cfg.txt"));
        QVERIFY(!QFile::exists(scratch + "/deck.dat"));
    }

    void openingAnotherAsksFirstWhereCountsAreNotSaved_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<bool>("quit");
        QTest::addColumn<bool>("opens");
        QTest::newRow("nothing unsaved") << false << true << false << false << true;
        QTest::newRow("unsaved, Cancel") << true << true << false << false << false;
        QTest::newRow("unsaved, Quit without saving") << true << true << false << true << true;
        QTest::newRow("dialog cancelled") << true << false << false << true << false;
        QTest::newRow("dropped, unsaved, Cancel") << true << true << true << false << false;
        QTest::newRow("dropped, unsaved, Quit without saving") << true << true << true << true << true;
    }

    void openingAnotherAsksFirstWhereCountsAreNotSaved()
    {
        QFETCH(bool, edited);
        QFETCH(bool, chosen);
        QFETCH(bool, dropped);
        QFETCH(bool, quit);
        QFETCH(bool, opens);
        const QString scratch = QDir::currentPath();
        const QString first = makeCharacter(scratch, QStringLiteral("First"));
        const QString second = makeCharacter(scratch, QStringLiteral("Second"));
        auto form = openWindow(first);
        QCOMPARE(form->windowTitle(), QStringLiteral("First"));
        if (edited)
            clickAt(*form, plusAt(1, 4));
        answerYes = quit;
        if (dropped) {
            QVERIFY(dropOn(*form, countAt(3, 3), {QUrl::fromLocalFile(second)}));
            // The drop is over before the question comes.
            QCOMPARE(questions, QStringList());
            QTRY_COMPARE(questions.size(), edited ? 1 : 0);
        } else {
            if (chosen)
                folderAnswers << second;
            pressKeys(*form, QKeySequence(Qt::CTRL | Qt::Key_O));
            // Beside the open character, among the others.
            QCOMPARE(folderStarts, QStringList{QDir::toNativeSeparators(scratch)});
        }
        QCOMPARE(questions, edited && chosen
                                ? QStringList{QStringLiteral("Quit without saving? Your changes to "
                                                             "PAL 3 will be lost.")}
                                : QStringList());
        QCOMPARE(form->windowTitle(), opens ? QStringLiteral("Second") : QStringLiteral("First"));
        QCOMPARE(shownCount(*form, 1, 4), QString::fromLatin1(edited && !opens ? "1" : "0"));
        // The history starts afresh with the folder opened.
        QCOMPARE(firstMenuEntry(*form),
                 QString::fromLatin1(edited && !opens ? "Undo + A in PAL 3" : "Undo (off)"));
        QCOMPARE(reports, QStringList());
        QCOMPARE(readBytes(first + "/deck.dat"), deckFile(defaultOfEach()));
    }

    void dropTakesAFolderOrItsNamesTxt_data()
    {
        // A file or folder of the scratch folder, or else a web address.
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<bool>("local");
        QTest::addColumn<bool>("taken");
        QTest::newRow("the folder") << "Second" << true << true;
        QTest::newRow("its names.txt") << "Second/names.txt" << true << true;
        QTest::newRow("its deck.dat") << "Second/deck.dat" << true << false;
        QTest::newRow("a folder that is not there") << "Second/gone" << true << false;
        QTest::newRow("a web address") << "https://example.com/Second" << false << false;
    }

    void dropTakesAFolderOrItsNamesTxt()
    {
        QFETCH(QString, dropped);
        QFETCH(bool, local);
        QFETCH(bool, taken);
        const QString scratch = QDir::currentPath();
        makeCharacter(scratch, QStringLiteral("Second"));
        auto form = openWindow(makeCharacter(scratch, QStringLiteral("First")));
        const QUrl url = local ? QUrl::fromLocalFile(scratch + u'/' + dropped) : QUrl(dropped);
        QCOMPARE(dropOn(*form, countAt(3, 3), {url}), taken);
        if (taken)
            QTRY_COMPARE(form->windowTitle(), QStringLiteral("Second"));
        QCoreApplication::processEvents();
        QCOMPARE(form->windowTitle(), taken ? QStringLiteral("Second") : QStringLiteral("First"));
        QCOMPARE(reports, QStringList());
    }

    void readingAgainKeepsTheEditsOfTheRowsStillThere()
    {
        QList<QByteArray> thirty;
        for (int row = 1; row <= 30; ++row)
            thirty << "R" + QByteArray::number(row);
        // Default keeps its five; PAL 1 and AI hold four cards each, one short.
        const QList<Count> onDisk =
            defaultOfEach() + QList<Count>{{1, 2, 1},  {2, 2, 1},  {4, 2, 1},  {5, 2, 1},
                                           {1, 14, 1}, {2, 14, 1}, {3, 14, 1}, {4, 14, 1}};
        auto form = openWindow(cardFile("Short", thirty), deckFile(onDisk));
        const QString advice =
            QStringLiteral("names.txt has 30 card rows; write || for each row without a card, up to row 50");
        QCOMPARE(reports, QStringList{shortListReport(advice)});
        QCOMPARE(summaryText(*form), advice);

        // Edits the player would lose by starting again; Save says the same.
        clickAt(*form, plusAt(3, 2));
        clickAt(*form, plusAt(25, 14));
        QCOMPARE(runLoop([&] { click(form->Button1); }), StillRunning);
        QCOMPARE(reports, (QStringList{shortListReport(advice), shortListReport(advice)}));

        // names.txt mended in another editor, and deck.dat changed by
        // another program in a row not edited.
        QList<QByteArray> fifty;
        for (int row = 1; row <= 50; ++row)
            fifty << "N" + QByteArray::number(row);
        writeBytes("names.txt", cardFile("Mended", fifty));
        writeBytes("deck.dat", deckFile(onDisk + QList<Count>{{40, 1, 2}}));
        pressKeys(*form, QKeySequence(Qt::Key_F5));

        QCOMPARE(reports.size(), 2);
        QCOMPARE(form->windowTitle(), QStringLiteral("Mended"));
        QCOMPARE(statusText(*form),
                 QStringLiteral("Read the folder again, keeping your changes to PAL 1 and AI"));
        QCOMPARE(summaryText(*form), QStringLiteral("Save keeps every deck that holds cards"));
        QCOMPARE(shownCount(*form, 3, 2), QStringLiteral("1"));
        QCOMPARE(shownCount(*form, 25, 14), QStringLiteral("1"));
        QCOMPARE(shownCount(*form, 40, 1), QStringLiteral("2"));
        // The frame stays where it was, on the row's new name.
        QCOMPARE(focused(*form), QStringLiteral("Add one N25 to AI"));
        QCOMPARE(firstMenuEntry(*form), QStringLiteral("Undo (off)"));
        // The "Empty" buttons the short list had none of are there now.
        clickButtonNamed(*form, QStringLiteral("Empty PAL 12"));
        QCOMPARE(statusText(*form),
                 QStringLiteral("PAL 12: 0 cards, 0 different. Save leaves it empty. Palette "
                                "12 plays Default."));
        // The edits are still unsaved, and Save now writes them.
        QCOMPARE(runLoop([&] { pressKeys(*form, QKeySequence(Qt::CTRL | Qt::Key_S)); }), StillRunning);
        QCOMPARE(reports.size(), 2);
        QCOMPARE(questions, QStringList());
        QCOMPARE(readBytes("deck.dat"), deckFile(onDisk + QList<Count>{{40, 1, 2}, {3, 2, 1}, {25, 14, 1}}));

        // An edit of a row the card list no longer has is let go, here the
        // only one, so that nothing is left to lose; the menu's entry reads
        // again too.
        clickAt(*form, plusAt(26, 6));
        QCOMPARE(shownCount(*form, 26, 6), QStringLiteral("1"));
        writeBytes("names.txt", cardFile("Shorter", fifty.mid(0, 25)));
        choose(contextMenuAt(form->grid(), countAt(1, 1)), QStringLiteral("Read the folder again"));
        QTRY_COMPARE(form->windowTitle(), QStringLiteral("Shorter"));
        QCOMPARE(reports.mid(2),
                 QStringList{shortListReport(QStringLiteral(
                     "names.txt has 25 card rows; write || for each row without a card, up to row 50"))});
        QCOMPARE(statusText(*form), QStringLiteral("Read the folder again"));
        QCOMPARE(runLoop([&] { click(form->Button2); }, 5000), EndedByProgram);
        QCOMPARE(questions, QStringList());
    }

    void recentFoldersOfferThoseStillThereUpToEight()
    {
        const QString scratch = QDir::currentPath();
        QStringList characters;
        for (int i = 1; i <= 9; ++i)
            characters << makeCharacter(scratch, QStringLiteral("C%1").arg(i));
        const QString empty = QDir::toNativeSeparators(scratch + "/Empty");
        QVERIFY(QDir().mkdir(empty));

        auto form = openWindow(characters[0]);
        for (int i = 1; i < 9; ++i) {
            folderAnswers << characters[i];
            pressKeys(*form, QKeySequence(Qt::CTRL | Qt::Key_O));
            QCOMPARE(form->windowTitle(), QStringLiteral("C%1").arg(i + 1));
        }
        folderAnswers << empty;
        pressKeys(*form, QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(reports.size(), 1);
        // As a start there: the designed title, no grid, the panel.
        QCOMPARE(form->windowTitle(), QStringLiteral("Character Configuration : Ostrid"));
        QCOMPARE(gridInterface(*form)->childCount(), 0);
        QCOMPARE(summaryText(*form), QStringLiteral("names.txt is missing from ") + empty);
        QCOMPARE(focused(*form), OpenButton);
        const auto offered = [&](const QList<int>& numbers) {
            QStringList names;
            for (int number : numbers)
                names << QStringLiteral("Open ") + characters[number - 1];
            return names;
        };
        // The last eight, most recent first; the empty folder is none.
        QCOMPARE(recentOffered(*form), offered({9, 8, 7, 6, 5, 4, 3, 2}));

        // One gone, which its place then does not hold.
        QVERIFY(QDir(characters[4]).removeRecursively());
        pressKeys(*form, QKeySequence(Qt::Key_F5));
        QCOMPARE(recentOffered(*form), offered({9, 8, 7, 6, 4, 3, 2}));

        // The keys reach them after the commands, and F6 the panel.
        form->Button3->setFocus(Qt::TabFocusReason);
        checkFocusMoves(*form, {{Qt::Key_Tab, "Open a character folder\u2026"}});
        for (int number : {9, 8, 7})
            checkFocusMoves(*form, {{Qt::Key_Tab, qPrintable(characters[number - 1])}});
        form->Button1->setFocus(Qt::TabFocusReason);
        pressKeys(*form, QKeySequence(Qt::Key_F6));
        QCOMPARE(focused(*form), OpenButton);

        clickButtonNamed(*form, QStringLiteral("Open ") + characters[2]);
        QCOMPARE(form->windowTitle(), QStringLiteral("C3"));
        QCOMPARE(shownCount(*form, 1, 1), QStringLiteral("1"));
        // Its headers and "Empty" buttons shown, as at a start there.
        QCOMPARE(toolTipOf(form->headerLabels[2]),
                 QStringLiteral("Default: Save keeps it; every palette without a deck of its own plays it"));
        clickButtonNamed(*form, QStringLiteral("Empty Default"));
        QCOMPARE(shownCount(*form, 1, 1), QStringLiteral("0"));
        // Kept in the user's settings, never beside the character's files.
        QCOMPARE(QDir(characters[2]).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"deck.dat", "names.txt"}));
        // The empty folder's missing names.txt, once opened and once read
        // again.
        QCOMPARE(reports.size(), 2);
    }
};

QTEST_MAIN(OpenFolderTest)
#include "open_folder_test.moc"
