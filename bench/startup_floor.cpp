// The floors for start-up, shown the same way as startup_editor, with the
// same Qt: a bare top-level window of the editor's place and outer size
// (startup_bare), and the same window with one label showing the rules line
// (startup_text, built with STARTUP_WITH_TEXT), which pays what any window
// showing text pays (the font database, fontconfig, the first glyphs) and
// nothing of the editor.
#include "first_paint.h"

#ifdef STARTUP_WITH_TEXT
#include <QLabel>
#endif

#include <cstdio>

int main(int argc, char* argv[])
{
    if (!enterFixtureFolder(argc, argv, argv[0]))
        return 2;
    QApplication application(argc, argv);
    markPhase("application");
    QWidget window;
    placeLikeTheEditor(window);
#ifdef STARTUP_WITH_TEXT
    QLabel rules(QStringLiteral("Each deck must include at least five different cards. No card can take "
                                "up more than half of the deck."),
                 &window);
    rules.setTextFormat(Qt::PlainText);
    rules.move(312, 16);
    rules.adjustSize();
#endif
    markPhase("window built");
    const int result = showUntilFirstPaint(application, window);
    markPhase("first paint");
    if (qEnvironmentVariableIsSet("STARTUP_SIZE"))
        std::printf("%dx%d\n", window.frameGeometry().width(), window.frameGeometry().height());
    return result;
}
