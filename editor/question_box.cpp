#include "question_box.h"

#include "error_box.h"

#include <QMessageBox>

namespace editor {

namespace {

QuestionAnswerer& currentAnswerer()
{
    static QuestionAnswerer answerer;
    return answerer;
}

} // namespace

bool askQuestion(const QString& text, QWidget* parent)
{
    const QString title = programTitle();
    if (currentAnswerer())
        return currentAnswerer()(title, text);
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void setQuestionAnswerer(QuestionAnswerer answerer)
{
    currentAnswerer() = std::move(answerer);
}

} // namespace editor
