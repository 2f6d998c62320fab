// Start-up of the real window on a fixture folder: create, show, first paint,
// quit. Measured against startup_bare by bench/run.sh.
#include "Unit1.h"
#include "first_paint.h"
#include "window_setup.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (!enterFixtureFolder(argc, argv, "startup_editor"))
        return 2;
    QApplication application(argc, argv);
    // As the program sets itself up.
    editor::setUpProgram();
    markPhase("application");
    TForm1 Form1;
    markPhase("window built");
    const int result = showUntilFirstPaint(application, Form1);
    markPhase("first paint");
    // A start-up that stopped early would be fast for the wrong reason.
    if (Form1.emptyButtons[14] == nullptr || !Form1.grid()->hasRow(50)) {
        std::fprintf(stderr, "startup_editor: the grid was not built\n");
        return 1;
    }
    if (qEnvironmentVariableIsSet("STARTUP_SIZE"))
        std::printf("%dx%d\n", Form1.frameGeometry().width(), Form1.frameGeometry().height());
    return result;
}
