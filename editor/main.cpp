#include "Unit1.h"
#include "command_line.h"
#include "window_setup.h"

#include "language.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    const editor::CommandLine commandLine = editor::parseCommandLine(editor::programArguments(argc, argv));
    if (commandLine.request != editor::CommandLine::Request::OpenFolder) {
        // Said in the window's language: a translation needs an application
        // object, and the texts are made again once it is loaded.
        QCoreApplication answering(argc, argv);
        editor::useLanguage(editor::chooseLanguage(commandLine.language, QLocale::system().uiLanguages()));
        return editor::printAnswer(editor::parseCommandLine(editor::programArguments(argc, argv)));
    }

    QApplication application(argc, argv);
    editor::setUpProgram(commandLine.language);
    TForm1 Form1(commandLine.folder);
    Form1.show();
    return application.exec();
}
