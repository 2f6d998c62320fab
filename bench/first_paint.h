#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

// Shows the window and runs the event loop until its first paint is done.
// The quit is queued from the first paint event of any of the window's
// widgets, so it runs once that whole paint pass has been drawn and flushed.
inline int showUntilFirstPaint(QApplication& application, QWidget& window)
{
    struct FirstPaint : QObject {
        QWidget* window = nullptr;
        bool seen = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (!seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->window() == window) {
                seen = true;
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            }
            return false;
        }
    } filter;
    filter.window = &window;
    application.installEventFilter(&filter);
    window.show();
    const int result = application.exec();
    application.removeEventFilter(&filter);
    return filter.seen ? result : 1;
}
