#include "command_line.h"

#include "language.h"
#include "sentences.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

#ifdef _WIN32
#include "system_api_windows.h"

#include <shellapi.h>
#endif

namespace editor {

namespace {

const QString ProgramName = QStringLiteral("deckedit");

QString helpText(const QCommandLineParser& parser)
{
    // The parser names the program by its path, and without an application
    // object by a placeholder; the usage line names it plainly.
    QString text = parser.helpText();
    const qsizetype lineEnd = text.indexOf(u'\n');
    return Sentences::tr("Usage: %1 [options] [FOLDER]").arg(ProgramName) +
           text.mid(lineEnd < 0 ? text.size() : lineEnd);
}

// The argument as text, for the parser and messages only: on POSIX bytes
// that are not the locale's become replacement characters.
QString argumentText(const NativeArgument& argument)
{
#ifdef _WIN32
    return QString::fromStdWString(argument);
#else
    return QString::fromLocal8Bit(argument.data(), qsizetype(argument.size()));
#endif
}

} // namespace

QString versionText()
{
    // The Qt the program runs on, which on Linux may be newer than the one
    // it was built with.
    return ProgramName + u' ' + QStringLiteral(DECKEDIT_VERSION) + QStringLiteral("\nQt ") +
           QLatin1String(qVersion()) + u'\n' +
           Sentences::tr("deckedit is free software under the MIT licence; it uses Qt under the LGPL-3.0.") +
           u'\n';
}

CommandLine parseCommandLine(const std::vector<NativeArgument>& native)
{
    QStringList arguments;
    for (const NativeArgument& argument : native)
        arguments.append(argumentText(argument));

    QCommandLineParser parser;
    parser.setApplicationDescription(Sentences::tr(
        "Edits the card decks of a MUGEN character: the names.txt, deck.dat and cfg.txt in FOLDER."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Sentences::tr("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Sentences::tr("Print the version and exit."));
    const QCommandLineOption language(
        {QStringLiteral("l"), QStringLiteral("language")},
        Sentences::tr(
            "Show the window in LANGUAGE: %1. Without it, the system's display language, or English "
            "(en) where there is no translation into it.")
            .arg(shownLanguages().join(QStringLiteral(", "))),
        QStringLiteral("LANGUAGE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(language);
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 Sentences::tr("The character's folder. Without it, the working folder."),
                                 QStringLiteral("[FOLDER]"));

    CommandLine result;
    const bool parsed = parser.parse(arguments);
    if (parsed)
        result.language = parser.value(language);
    if (parsed && parser.isSet(help)) {
        result.request = CommandLine::Request::Help;
        result.text = helpText(parser);
    } else if (parsed && parser.isSet(version)) {
        result.request = CommandLine::Request::Version;
        result.text = versionText();
    } else if (!parsed || parser.positionalArguments().size() > 1) {
        result.request = CommandLine::Request::Mistake;
        const QString mistake = parsed ? Sentences::tr("Give one FOLDER at most.") : parser.errorText();
        result.text = ProgramName + QStringLiteral(": ") + mistake + u'\n' + helpText(parser);
    } else if (!parser.positionalArguments().isEmpty()) {
        // The parser reads text, in which two names that differ only in
        // bytes that are not the locale's read alike: the folder is taken
        // as the system gave it, from the last argument that reads as it
        // does. No later argument can read the same: it would be a second
        // FOLDER or an option, and a FOLDER looks like an option only after
        // "--", after which every argument is a FOLDER.
        result.folder = native[std::size_t(arguments.lastIndexOf(parser.positionalArguments().constFirst()))];
    }
    return result;
}

#ifdef _WIN32
std::vector<NativeArgument> splitCommandLine(const wchar_t* commandLine)
{
    std::vector<NativeArgument> arguments;
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(commandLine, &count)) {
        arguments.assign(wide, wide + count);
        LocalFree(wide);
    }
    return arguments;
}
#endif

std::vector<NativeArgument> programArguments(int argc, char* argv[])
{
#ifdef _WIN32
    // As the application object does: the wide command line carries any
    // folder name, also one outside the ANSI code page.
    (void)argc;
    (void)argv;
    return splitCommandLine(GetCommandLineW());
#else
    return std::vector<NativeArgument>(argv, argv + argc);
#endif
}

int printAnswer(const CommandLine& commandLine)
{
#ifdef _WIN32
    // A windowed program has no console of its own: started from one without
    // redirection, it prints there.
    if (GetStdHandle(STD_OUTPUT_HANDLE) == nullptr && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
#endif
    const bool mistake = commandLine.request == CommandLine::Request::Mistake;
    std::FILE* stream = mistake ? stderr : stdout;
    std::fputs(commandLine.text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return mistake ? 2 : 0;
}

} // namespace editor
