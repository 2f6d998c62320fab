#pragma once

// The program's two message boxes, an error with one OK button and a
// question with Yes and No, and the one seam through which tests answer
// both.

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

// Shows a critical message box with one OK button.
void reportError(const QString& message, QWidget* parent = nullptr);

// Every question the window asks goes through askQuestion: a box with Yes
// and No (No the default, as it changes nothing). True for Yes.
bool askQuestion(const QString& text, QWidget* parent = nullptr);

enum class BoxKind { Error, Question };
// What tests put in place of the boxes: it is handed each box's kind, title
// and text, and answers a question (true for Yes; an error's answer is not
// used).
using BoxAnswerer = std::function<bool(BoxKind kind, const QString& title, const QString& text)>;
// An empty answerer brings the boxes back.
void setBoxAnswerer(BoxAnswerer answerer);

} // namespace editor
