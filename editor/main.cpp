#include "Unit1.h"
#include "command_line.h"
#include "window_setup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const editor::CommandLine commandLine = editor::parseCommandLine(editor::programArguments(argc, argv));
    if (commandLine.request != editor::CommandLine::Request::OpenFolder)
        return editor::printAnswer(commandLine);

    QApplication application(argc, argv);
    editor::setUpProgram(commandLine.language);
    TForm1 Form1(commandLine.folder);
    Form1.show();
    return application.exec();
}
