#pragma once

#include "Unit1.h"
#include "first_paint.h"

#include <QElapsedTimer>
#include <QWindow>

#include <cstdio>

// Shows the editor's window until its first paint, then again, as quitting
// the loop closed it, and waits until it is on the screen: from then on it
// takes clicks and keys as a user gives them. False after saying why not.
inline bool showEditorForInput(QApplication& application, TForm1& form, const char* program)
{
    if (showUntilFirstPaint(application, form) != 0 || !form.grid()->hasRow(1)) {
        std::fprintf(stderr, "%s: the grid was not built\n", program);
        return false;
    }
    form.show();
    QElapsedTimer waited;
    waited.start();
    while (!(form.windowHandle() != nullptr && form.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!form.grid()->isVisible()) {
        std::fprintf(stderr, "%s: the window is not shown\n", program);
        return false;
    }
    return true;
}
