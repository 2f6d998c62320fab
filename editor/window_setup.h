#pragma once

// What the program and its window are set up with before any control
// exists: the program-wide settings, the window's font, title and icon.

#include <QFont>
#include <QIcon>
#include <QString>

class QSettings;
class QWidget;

namespace editor {

// The settings that hold for the whole program, made once its application
// object exists and before the window: among them the language, the one
// asked for (--language) or else the system's.
void setUpProgram(const QString& askedLanguage = {});

// The user's own settings (the zoom, the folders opened lately), never in a
// character's folder: on Linux an ini file in the user's folder for them (a
// test points it elsewhere with QSettings::setPath), on Windows the registry
// key of the program's name (a test gives itself a name of its own).
QSettings userSettings();

// Tahoma 8 pt: the system's, or else a copy in the system's font folder
// (on Linux the one Wine's fonts bring), loaded for this program alone.
// Without either, the system's sans-serif user-interface font, never a
// serif, whose 11-pixel characters keep each row within its 15-pixel pitch.
// In Japanese, the characters Tahoma lacks come from the system's Japanese
// user-interface font.
QFont windowFont();

// Tooltips in the window's font and its colours, their text readable on
// their background (4.5:1) whatever the theme gave them.
void setToolTipLook(const QWidget* window);

// The window system is given at most this many UTF-16 units of a title:
// more than any title bar or task bar shows, and far below what a single
// request to the window system may carry (an X server closes the connection
// over one of 16 MiB, the program with it).
constexpr qsizetype MaxShownTitle = 4096;

// The text cut to MaxShownTitle units with "…" after, where it is longer.
QString shownTitle(const QString& text);

// The title that makes Qt show shownTitle(text) as it stands: Qt takes "[*]" as the
// place of its unsaved-changes mark and drops it, and shows "[*][*]" as
// "[*]".
QString literalTitle(const QString& text);

// Sets the window's title to text as it stands. An empty title stays empty
// in the title bar too, where the window system plugins would show the
// program's name instead.
void setLiteralTitle(QWidget* window, const QString& text);

// The program's icon, the images built into the program: the window shows
// it in its title bar and the task bar.
QIcon programIcon();

} // namespace editor
