#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace editor {

// Every error that reaches a handler's edge is shown through reportError.
// The message gains a full stop when its last character's code is above that
// of ".", so none follows a closing parenthesis.
QString messageText(const QString& message);

// The executable's file name without its folder, cut at its first "." and
// lower-cased after its first character: the program's name in titles.
QString programTitleFromPath(const QString& executablePath);
QString programTitle();

// Shows a critical message box with one OK button, or hands the box's title
// and text to the reporter that tests put in its place.
void reportError(const QString& message, QWidget* parent = nullptr);

using ErrorReporter = std::function<void(const QString& title, const QString& text)>;
// An empty reporter brings the message box back.
void setErrorReporter(ErrorReporter reporter);

} // namespace editor
