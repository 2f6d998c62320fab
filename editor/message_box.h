#pragma once

// The program's message boxes, an error and a notice with one OK button, a
// question with Yes and No and the question before quitting, and the one seam
// through which tests answer them all.

#include <QString>

#include <functional>

class QWidget;

namespace editor {

// Every error that reaches a handler's edge is shown through reportError.
// The message gains a full stop, the window's language's, when its last
// character's code is above that of "." and it ends in no full stop of a
// translation, so none follows a closing parenthesis.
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

// What the user should know of an edit that was done in part, as the lines
// of a pasted text that were not taken: a warning with one OK button.
void showNotice(const QString& text, QWidget* parent = nullptr);

// Asked before the window closes on unsaved counts: "Quit without saving"
// and "Cancel", Cancel the default and Escape's answer, as it loses
// nothing. True for quitting.
bool askToQuit(const QString& text, QWidget* parent = nullptr);

enum class BoxKind { Error, Question, Notice, Quit };
// What tests put in place of the boxes: it is handed each box's kind, title
// and text, and answers a question (true for Yes or for quitting; the answer
// to an error or a notice is not used).
using BoxAnswerer = std::function<bool(BoxKind kind, const QString& title, const QString& text)>;
// An empty answerer brings the boxes back.
void setBoxAnswerer(BoxAnswerer answerer);

} // namespace editor
