// The floor for start-up: a bare top-level window of the editor's outer size,
// shown the same way as startup_editor, with the same Qt.
#include "first_paint.h"

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc != 2 || ::chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: startup_bare FIXTURE_FOLDER\n");
        return 2;
    }
    QApplication application(argc, argv);
    QWidget window;
    window.move(-4, 10);
    window.resize(1100, 600);
    const int result = showUntilFirstPaint(application, window);
    if (qEnvironmentVariableIsSet("STARTUP_SIZE"))
        std::printf("%dx%d\n", window.frameGeometry().width(), window.frameGeometry().height());
    return result;
}
