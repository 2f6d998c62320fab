// The command line as the program reads it: a table of argument lists.

#include "command_line.h"

#include <QtTest>

using Request = editor::CommandLine::Request;
Q_DECLARE_METATYPE(Request)

namespace {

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

        const editor::CommandLine commandLine = editor::parseCommandLine(arguments);
        QCOMPARE(commandLine.request, request);
        QCOMPARE(commandLine.folder, folder);
        QCOMPARE(commandLine.text.left(textStart.size()), textStart);
        QCOMPARE(commandLine.text.isEmpty(), textStart.isEmpty());
    }

    void versionIsThreeLinesAndNothingElse()
    {
        const QString text = editor::parseCommandLine({"deckedit", "--version"}).text;
        QCOMPARE(text, versionText());
    }

    void helpNamesTheOptionsAndTheFolder()
    {
        const QString help = editor::parseCommandLine({"deckedit", "--help"}).text;
        for (const char* part : {"-h, --help", "-v, --version", "FOLDER", "the working folder"})
            QVERIFY2(help.contains(QLatin1String(part)), part);
    }
};

QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
