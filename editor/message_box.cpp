#include "message_box.h"

#include "sentences.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace editor {

namespace {

BoxAnswerer& currentAnswerer()
{
    static BoxAnswerer answerer;
    return answerer;
}

} // namespace

QString messageText(const QString& message)
{
    // A translation's own full stops end a message too.
    if (message.isEmpty() || message.back().unicode() <= u'.' || message.back() == u'\u3002' ||
        message.back() == u'\uFF01' || message.back() == u'\uFF1F')
        return message;
    return Sentences::tr("%1.", "a message and its full stop").arg(message);
}

QString programTitleFromPath(const QString& executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString programTitle()
{
    return programTitleFromPath(QCoreApplication::applicationFilePath());
}

namespace {

// A box with one OK button, or the answerer in its place.
void showWithOk(BoxKind kind, QMessageBox::Icon icon, const QString& text, QWidget* parent)
{
    const QString title = programTitle();
    if (currentAnswerer()) {
        currentAnswerer()(kind, title, text);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void reportError(const QString& message, QWidget* parent)
{
    showWithOk(BoxKind::Error, QMessageBox::Critical, messageText(message), parent);
}

bool askQuestion(const QString& text, QWidget* parent)
{
    const QString title = programTitle();
    if (currentAnswerer())
        return currentAnswerer()(BoxKind::Question, title, text);
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void showNotice(const QString& text, QWidget* parent)
{
    showWithOk(BoxKind::Notice, QMessageBox::Warning, text, parent);
}

bool askToQuit(const QString& text, QWidget* parent)
{
    const QString title = programTitle();
    if (currentAnswerer())
        return currentAnswerer()(BoxKind::Quit, title, text);
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    QPushButton* quit = box.addButton(quitAnswerText(), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == quit;
}

void setBoxAnswerer(BoxAnswerer answerer)
{
    currentAnswerer() = std::move(answerer);
}

} // namespace editor
