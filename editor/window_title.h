#pragma once

#include <QString>

class QWidget;

namespace editor {

// The title that makes Qt show text as it stands: Qt takes "[*]" as the
// place of its unsaved-changes mark and drops it, and shows "[*][*]" as
// "[*]".
QString literalTitle(const QString& text);

// Sets the window's title to text as it stands. An empty title stays empty
// in the title bar too, where the window system plugins would show the
// program's name instead.
void setLiteralTitle(QWidget* window, const QString& text);

} // namespace editor
