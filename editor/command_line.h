#pragma once

#include "file_system.h"

#include <QString>

#include <vector>

namespace editor {

// An argument as the system gives it: on Windows the UTF-16 of the wide
// command line, elsewhere argv's bytes, untouched. A folder is used as it
// is, so that one named outside the locale's character set (POSIX) or the
// ANSI code page (Windows) opens.
using NativeArgument = deck::platform::FolderName;

// What the program was asked to do: open a character's folder, or only
// answer on standard output without a window.
struct CommandLine {
    enum class Request { OpenFolder, Help, Version, Mistake };
    Request request = Request::OpenFolder;
    // The folder to open, as given; empty for the working folder, also
    // where an empty FOLDER was given.
    NativeArgument folder;
    // The language asked for with --language, as given; empty to follow
    // the system's.
    QString language;
    // What to print: the help, the version, or what was wrong and the help.
    QString text;
};

// What --version prints: the program's version, the Qt version it runs on
// and its licence, one line each.
QString versionText();

// arguments[0] is the program itself.
CommandLine parseCommandLine(const std::vector<NativeArgument>& arguments);

// The program's arguments, read before the application object exists, so
// that --help needs no window system. On Windows they are those of the wide
// command line, as the application object reads them, and argc and argv
// are not used.
std::vector<NativeArgument> programArguments(int argc, char* argv[]);

#ifdef _WIN32
// A wide command line split into its arguments as the system splits it.
std::vector<NativeArgument> splitCommandLine(const wchar_t* commandLine);
#endif

// Prints the text of a request that opens no window (the help and the
// version to standard output, a mistake to standard error) and returns the
// program's exit code.
int printAnswer(const CommandLine& commandLine);

} // namespace editor
