#pragma once

#include <QString>

class QWidget;

namespace editor {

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

} // namespace editor
