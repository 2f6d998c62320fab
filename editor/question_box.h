#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace editor {

// Every question the window asks goes through askQuestion: a box with Yes
// and No (No the default, as it changes nothing), or the answerer that tests
// put in its place. True for Yes.
bool askQuestion(const QString& text, QWidget* parent = nullptr);

using QuestionAnswerer = std::function<bool(const QString& title, const QString& text)>;
// An empty answerer brings the box back.
void setQuestionAnswerer(QuestionAnswerer answerer);

} // namespace editor
