#include "message_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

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
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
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

void reportError(const QString& message, QWidget* parent)
{
    const QString title = programTitle();
    const QString text = messageText(message);
    if (currentAnswerer()) {
        currentAnswerer()(BoxKind::Error, title, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.exec();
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

void setBoxAnswerer(BoxAnswerer answerer)
{
    currentAnswerer() = std::move(answerer);
}

} // namespace editor
