// The command line as the program reads it: a table of argument lists.

#include "command_line.h"
#include "language.h"
#include "native_arguments.h"

#include <QtTest>

#include <string>
#include <vector>

using Request = editor::CommandLine::Request;
Q_DECLARE_METATYPE(Request)

namespace {

QString shown(const editor::NativeArgument& argument)
{
#ifdef _WIN32
    return QString::fromStdWString(argument);
#else
    return QString::fromStdString(argument);
#endif
}

// The program's version, the Qt it runs on, and its licence.
QString versionText()
{
    return QStringLiteral("deckedit " DECKEDIT_VERSION "\nQt ") + QLatin1String(qVersion()) +
           QStringLiteral(
               "\ndeckedit is free software under the MIT licence; it uses Qt under the LGPL-3.0.\n");
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("textStart");

        const QString usage = QStringLiteral("Usage: deckedit [options] [FOLDER]\n");
        const QString version = versionText();
        QTest::newRow("no argument: the working folder")
            << QStringList{"deckedit"} << Request::OpenFolder << ""
            << "";
        QTest::newRow("a folder") << QStringList{"/usr/bin/deckedit", "/games/Ostrid"} << Request::OpenFolder
                                  << "/games/Ostrid"
                                  << "";
        QTest::newRow("a folder with spaces") << QStringList{"deckedit", "My Chars/Kung Fu Man"}
                                              << Request::OpenFolder << "My Chars/Kung Fu Man"
                                              << "";
        QTest::newRow("a folder named like an option, after --")
            << QStringList{"deckedit", "--", "--help"} << Request::OpenFolder << "--help"
            << "";
        QTest::newRow("a folder named --, after --")
            << QStringList{"deckedit", "--", "--"} << Request::OpenFolder << "--"
            << "";
        QTest::newRow("a folder named -") << QStringList{"deckedit", "-"} << Request::OpenFolder << "-"
                                          << "";
        QTest::newRow("an empty folder: the working folder")
            << QStringList{"deckedit", ""} << Request::OpenFolder << ""
            << "";
        QTest::newRow("--help") << QStringList{"deckedit", "--help"} << Request::Help << "" << usage;
        QTest::newRow("-h") << QStringList{"deckedit", "-h"} << Request::Help << "" << usage;
        QTest::newRow("help beside a folder")
            << QStringList{"deckedit", "Ostrid", "--help"} << Request::Help << "" << usage;
        QTest::newRow("--version") << QStringList{"deckedit", "--version"} << Request::Version << ""
                                   << version;
        QTest::newRow("-v") << QStringList{"deckedit", "-v"} << Request::Version << "" << version;
        QTest::newRow("an unknown option") << QStringList{"deckedit", "--frob"} << Request::Mistake << ""
                                           << "deckedit: Unknown option 'frob'.\n" + usage;
        QTest::newRow("two folders") << QStringList{"deckedit", "A", "B"} << Request::Mistake << ""
                                     << "deckedit: Give one FOLDER at most.\n" + usage;
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QFETCH(QString, folder);
        QFETCH(QString, textStart);

        const editor::CommandLine commandLine = editor::parseCommandLine(native(arguments));
        QCOMPARE(commandLine.request, request);
        QCOMPARE(shown(commandLine.folder), folder);
        QCOMPARE(commandLine.text.left(textStart.size()), textStart);
        QCOMPARE(commandLine.text.isEmpty(), textStart.isEmpty());
    }

    void versionIsThreeLinesAndNothingElse()
    {
        const QString text = editor::parseCommandLine(native({"deckedit", "--version"})).text;
        QCOMPARE(text, versionText());
    }

    void helpNamesTheOptionsAndTheFolder()
    {
        // Read as one line: the parser wraps the descriptions to its width.
        const QString help = editor::parseCommandLine(native({"deckedit", "--help"})).text.simplified();
        for (const char* part :
             {"-h, --help", "-v, --version", "FOLDER", "the working folder", "-l, --language <LANGUAGE>",
              "LANGUAGE: en, ja.", "the system's display language"})
            QVERIFY2(help.contains(QLatin1String(part)), part);
    }

    // In the language chosen, the program's texts and the parser's own.
    void helpAndVersionInTheChosenLanguage()
    {
        // As the program has one while it answers.
        int argc = 1;
        char name[] = "deckedit";
        char* argv[] = {name, nullptr};
        const QCoreApplication answering(argc, argv);
        editor::useLanguage(QStringLiteral("ja"));
        const QString help =
            editor::parseCommandLine(native({"deckedit", "-l", "ja", "--help"})).text.simplified();
        const QString version = editor::parseCommandLine(native({"deckedit", "--version"})).text;
        editor::useLanguage(QStringLiteral("en"));
        QVERIFY2(help.startsWith(
                     QStringLiteral("使い方: deckedit [options] [FOLDER] MUGEN キャラクターのカードデッキ")),
                 qPrintable(help));
        for (const char* part : {"オプション:", "-h, --help このヘルプを表示して終了します。",
                                 "-l, --language <LANGUAGE> ウィンドウを LANGUAGE（en, ja）で表示します。",
                                 "FOLDER キャラクターのフォルダー。"})
            QVERIFY2(help.contains(QString::fromUtf8(part)), part);
        QVERIFY(version.endsWith(QStringLiteral("\ndeckedit は MIT ライセンスのフリーソフトウェアです。Qt を "
                                                "LGPL-3.0 の下で使用しています。\n")));
    }

#ifdef _WIN32
    // The wide command line split as the system splits it, the folder kept
    // in UTF-16: letters outside the ANSI code page (1252, or 932) stay.
    void folderOutsideTheAnsiCodePageIsKept()
    {
        const std::wstring name = L"caf\u00E9 \u30C7\u30C3\u30AD";
        const editor::CommandLine commandLine =
            editor::parseCommandLine(editor::splitCommandLine((L"deckedit.exe \"" + name + L"\"").c_str()));
        QCOMPARE(commandLine.request, Request::OpenFolder);
        QVERIFY(commandLine.folder == name);
    }

    void quotedEmptyFolderIsTheWorkingFolder()
    {
        const editor::CommandLine commandLine =
            editor::parseCommandLine(editor::splitCommandLine(L"deckedit.exe \"\""));
        QCOMPARE(commandLine.request, Request::OpenFolder);
        QVERIFY(commandLine.folder.empty());
    }
#else
    // argv's bytes kept as they are, also where they are not UTF-8, the
    // locale's character set: the e acute of Latin-1, "kyara" in Shift_JIS.
    void folderInBytesOfAnotherSystemIsKept_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("Latin-1") << QByteArrayList{"deckedit", "caf\xE9"} << Request::OpenFolder
                                 << QByteArray("caf\xE9");
        QTest::newRow("Shift_JIS") << QByteArrayList{"deckedit", "\x83\x4C\x83\x83\x83\x89"}
                                   << Request::OpenFolder << QByteArray("\x83\x4C\x83\x83\x83\x89");
        QTest::newRow("after --") << QByteArrayList{"deckedit", "--", "-caf\xE9"} << Request::OpenFolder
                                  << QByteArray("-caf\xE9");
        QTest::newRow("two folders that read alike")
            << QByteArrayList{"deckedit", "caf\xE9", "caf\xE8"} << Request::Mistake << QByteArray();
    }

    void folderInBytesOfAnotherSystemIsKept()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(Request, request);
        QFETCH(QByteArray, folder);
        std::vector<char*> argv;
        for (QByteArray& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const editor::CommandLine commandLine =
            editor::parseCommandLine(editor::programArguments(int(arguments.size()), argv.data()));
        QCOMPARE(commandLine.request, request);
        QCOMPARE(QByteArray::fromStdString(commandLine.folder), folder);
    }
#endif
};

QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
