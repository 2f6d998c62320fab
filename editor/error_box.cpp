#include "error_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace editor {

namespace {

ErrorReporter& currentReporter()
{
    static ErrorReporter reporter;
    return reporter;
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
    if (currentReporter()) {
        currentReporter()(title, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void setErrorReporter(ErrorReporter reporter)
{
    currentReporter() = std::move(reporter);
}

} // namespace editor
