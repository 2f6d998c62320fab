// Text in the system's code page: a card list made on Japanese Windows shows
// its own letters, and messages show paths whose names are in the code page.
// On Windows also run under the ANSI code page 932.

#include "Unit1.h"
#include "shift_jis_card_file.h"
#include "shown_message.h"
#include "system_texts.h"
#include "window_driver.h"
#include "window_test_base.h"

#include <QAccessible>
#include <QDir>
#include <QtTest>

#include <string>

#ifdef _WIN32
#include "system_api_windows.h"
#endif

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace window_driver;

class SystemCodePageTest : public WindowTestBase {
    Q_OBJECT

private slots:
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
        QCOMPARE(addText(cellOf(*form, 1, 3)),
                 QString::fromUtf8(u8"Add one \u30DD\u30A4\u30BA\u30F3 \u30DC\u30E0 to PAL 2"));
        QCOMPARE(removeText(cellOf(*form, 2, 1)), QString::fromUtf8(u8"Remove one *\u7F60 from Default"));
        QCOMPARE(shownCount(*form, 2, 3), QStringLiteral("4"));
        QCOMPARE(addText(cellOf(*form, 9, 1)), QString::fromUtf8(u8"Add one *\u5C01\u5370 to Default"));
        QVERIFY(cellOf(*form, 10, 1) == nullptr);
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
};

QTEST_MAIN(SystemCodePageTest)
#include "system_code_page_test.moc"
