// The floor for start-up: a bare top-level window of the editor's outer size,
// shown the same way as startup_editor, with the same Qt.
#include "first_paint.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (!enterFixtureFolder(argc, argv, "startup_bare"))
        return 2;
    QApplication application(argc, argv);
    markPhase("application");
    QWidget window;
    // The editor's place and outer size; the native window, which show()
    // would create anyway, is made first so the frame is known.
    window.winId();
    window.move(-4, 10);
    window.resize(QSize(1100, 600) - (window.frameGeometry().size() - window.size()));
    markPhase("window built");
    const int result = showUntilFirstPaint(application, window);
    markPhase("first paint");
    if (qEnvironmentVariableIsSet("STARTUP_SIZE"))
        std::printf("%dx%d\n", window.frameGeometry().width(), window.frameGeometry().height());
    return result;
}
