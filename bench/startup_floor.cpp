// The floors for start-up, shown the same way as startup_editor, with the
// same Qt: a bare top-level window of the editor's place and outer size
// (startup_bare), and the same window with one label showing the rules line
// (startup_text, built with STARTUP_WITH_TEXT), in English or, where the
// system's language is Japanese, in Japanese, which pays what any window
// showing text in that language pays (the font database, fontconfig, the
// first glyphs) and nothing of the editor.
#include "first_paint.h"

#ifdef STARTUP_WITH_TEXT
#include <QLabel>
#include <QLocale>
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
    // In the language the editor then shows: Japanese text pays for the
    // system's Japanese font as well.
    const bool japanese = QLocale::system().uiLanguages().value(0).startsWith(QStringLiteral("ja"));
    QLabel rules(japanese ? QStringLiteral("各デッキには5種類以上のカードが必要です。"
                                           "どのカードもデッキの半分を超えることはできません。")
                          : QStringLiteral("Each deck must include at least five different cards. No card can "
                                           "take up more than half of the deck."),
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
