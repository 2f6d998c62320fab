// The window started on a folder other than the working one, as
// "deckedit FOLDER" starts it: the command line read as main() reads it.
// On Windows also run under the ANSI code page 932.

#include "Unit1.h"
#include "command_line.h"
#include "message_box.h"
#include "shown_message.h"
#include "system_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A folder as the tests write its name: on POSIX the name's bytes, on
// Windows its UTF-8; as the system names it.
deck::platform::FolderName systemName(const QByteArray& folder)
{
#ifdef _WIN32
    return QString::fromUtf8(folder).toStdWString();
#else
    return folder.toStdString();
#endif
}

// The folder that main() gives the window for "deckedit FOLDER": on POSIX
// from argv, on Windows from the wide command line.
deck::platform::FolderName folderGiven(const QByteArray& folder)
{
#ifdef _WIN32
    const std::wstring commandLine = L"deckedit.exe \"" + systemName(folder) + L"\"";
    return editor::parseCommandLine(editor::splitCommandLine(commandLine.c_str())).folder;
#else
    std::string program = "deckedit";
    std::string name = systemName(folder);
    char* argv[] = {program.data(), name.data(), nullptr};
    return editor::parseCommandLine(editor::programArguments(2, argv)).folder;
#endif
}

// The name the grid shows on a row, as a screen reader reads it.
QString shownName(const TForm1& form, int row)
{
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(form.grid());
    QAccessibleInterface* cell = grid->tableInterface()->cellAt(form.grid()->shownRowIndex(row), 0);
    QAccessibleInterface* name = cell ? cell->tableCellInterface()->rowHeaderCells().value(0) : nullptr;
    return name ? name->text(QAccessible::Name) : QStringLiteral("<none>");
}

// The card list of a character: its title and the rows A to E.
QByteArray cardList(const QByteArray& title)
{
    QByteArray cards = "|" + title + "| A B C D E";
    for (int row = 6; row <= 50; ++row)
        cards += " ||";
    return cards;
}

void writeBytes(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

bool anyWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); });
}

} // namespace

class StartFolderTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir work;
    // The user's settings, where the window keeps the folders it opened.
    QTemporaryDir settings;
    QString startFolder;
    QStringList reports;
    QList<bool> shownAtReport;

private slots:
    void init()
    {
        QVERIFY(work.isValid());
        QVERIFY(settings.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
        startFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        // The working folder has a card list of its own, which must not be
        // the one read.
        writeBytes("names.txt", "|Working folder|");
        QVERIFY(QDir().mkpath("Kung Fu Man"));
        writeBytes("Kung Fu Man/names.txt", cardList("Kung Fu Man"));
        writeBytes("Kung Fu Man/deck.dat", QByteArray(2800, '\0'));
        reports.clear();
        shownAtReport.clear();
        editor::setBoxAnswerer([this](editor::BoxKind, const QString&, const QString& text) {
            reports << text;
            shownAtReport << anyWindowShown();
            return false;
        });
    }

    void cleanup()
    {
        editor::setBoxAnswerer({});
        QDir::setCurrent(startFolder);
    }

    void opensTheGivenFolderAndSavesThere()
    {
        TForm1 form(folderGiven("Kung Fu Man"));
        form.show();
        QCOMPARE(reports, QStringList());
        QCOMPARE(form.windowTitle(), QStringLiteral("Kung Fu Man"));

        QTimer::singleShot(0, [&] { QTest::mouseClick(form.Button1, Qt::LeftButton); });
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        limit.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(QFile::exists(work.filePath("Kung Fu Man/cfg.txt")));
        QVERIFY(QFile::exists(work.filePath("Kung Fu Man/deck.dat")));
        QVERIFY(!QFile::exists(work.filePath("cfg.txt")));
    }

    // Names that the system's character set lacks: on POSIX bytes that are
    // not UTF-8, the locale's (as archives from Japanese Windows unpack
    // here), on Windows letters outside the ANSI code page (Japanese outside
    // 1252, an e acute outside 932), which the ANSI calls would mangle.
    void folderNamedOutsideTheSystemsCharacterSetOpens_data()
    {
        QTest::addColumn<QByteArray>("folder");
#ifdef _WIN32
        QTest::newRow("outside the ANSI code page") << QByteArray(u8"caf\u00E9 \u30C7\u30C3\u30AD");
#else
        QTest::newRow("Latin-1") << QByteArray("caf\xE9");
        QTest::newRow("Shift_JIS") << QByteArray("\x83\x4C\x83\x83\x83\x89");
#endif
        QTest::newRow("empty: the working folder") << QByteArray();
    }

    void folderNamedOutsideTheSystemsCharacterSetOpens()
    {
        QFETCH(QByteArray, folder);
        // Qt's calls would not find a POSIX name that is not UTF-8.
        const std::filesystem::path path = std::filesystem::path(systemName(folder));
        const auto removeFolder = qScopeGuard([&] {
            QDir::setCurrent(work.path());
            if (!folder.isEmpty())
                std::filesystem::remove_all(path);
        });
        if (!folder.isEmpty()) {
            QVERIFY(std::filesystem::create_directory(path));
            const QByteArray cards = cardList("A folder of its own");
            std::ofstream(path / "names.txt", std::ios::binary).write(cards.constData(), cards.size());
            std::ofstream(path / "deck.dat", std::ios::binary)
                .write(QByteArray(2800, '\0').constData(), 2800);
        } else {
            QVERIFY(QDir::setCurrent(QStringLiteral("Kung Fu Man")));
            writeBytes("names.txt", cardList("A folder of its own"));
        }
        const std::filesystem::path entered =
            folder.isEmpty() ? std::filesystem::current_path() : std::filesystem::current_path() / path;

        TForm1 form(folderGiven(folder));
        form.show();
        QCOMPARE(reports, QStringList());
        QCOMPARE(form.windowTitle(), QStringLiteral("A folder of its own"));
        QCOMPARE(shownName(form, 5), QStringLiteral("E"));
        QVERIFY(std::filesystem::equivalent(std::filesystem::current_path(), entered));
    }

    // The message names the folder decoded for display as best it can be:
    // on POSIX bytes that are not the locale's as Windows-1252, on Windows
    // in the ANSI code page, a letter outside it as the system writes it.
    void missingFolderIsNamedAndTheDesignedWindowOpens_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("No Such Folder") << QStringLiteral("No Such Folder");
#ifdef _WIN32
        const QString name = QString::fromUtf8(u8"caf\u00E9 \u30C7\u30C3\u30AD missing");
        QTest::newRow("outside the ANSI code page")
            << name.toUtf8() << QString::fromLocal8Bit(name.toLocal8Bit());
#else
        QTest::newRow("Latin-1") << QByteArray("caf\xE9 missing") << QStringLiteral("caf\u00E9 missing");
#endif
    }

    void missingFolderIsNamedAndTheDesignedWindowOpens()
    {
        QFETCH(QByteArray, folder);
        QFETCH(QString, shown);
        TForm1 form(folderGiven(folder));
        QCOMPARE(reports,
                 QStringList{
                     shownMessage("Cannot open folder \"%1\". %2", deck::test::NoSuchFileText).arg(shown)});
        QCOMPARE(shownAtReport, QList<bool>{false});
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("Character Configuration : Ostrid"));
        QCOMPARE(form.size(), QSize(952, 613));
        QCOMPARE(QDir::currentPath(), QDir(work.path()).canonicalPath());
    }
};

QTEST_MAIN(StartFolderTest)
#include "start_folder_test.moc"
