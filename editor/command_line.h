#pragma once

#include <QString>
#include <QStringList>

namespace editor {

// What the program was asked to do: open a character's folder, or only
// answer on standard output without a window.
struct CommandLine {
    enum class Request { OpenFolder, Help, Version, Mistake };
    Request request = Request::OpenFolder;
    // The folder to open; empty for the working folder.
    QString folder;
    // What to print: the help, the version, or what was wrong and the help.
    QString text;
};

// What --version prints: the program's version, the Qt version it runs on
// and its licence, one line each.
QString versionText();

// arguments[0] is the program itself.
CommandLine parseCommandLine(const QStringList& arguments);

// The arguments as the application object would give them, read before it
// exists, so that --help needs no window system.
QStringList programArguments(int argc, char* argv[]);

// Prints the text of a request that opens no window (the help and the
// version to standard output, a mistake to standard error) and returns the
// program's exit code.
int printAnswer(const CommandLine& commandLine);

} // namespace editor
