// Run under a real X server by the session tests of CMakeLists.txt, and
// skipped elsewhere: the start-up place at 200% with a window manager's
// frame, and the events a screen reader hears on the accessibility bus.

#include "Unit1.h"
#include "window_driver.h"
#include "window_test_base.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QtTest>

using namespace window_driver;

class DesktopSessionTest : public WindowTestBase {
    Q_OBJECT

private slots:
    // Run under a window manager (openbox) at 200%: its frame must not push
    // the window, status bar included, off the screen's free area.
    void startupWithAFrameStaysOnTheScreen()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb") ||
            qEnvironmentVariableIsEmpty("DECKEDIT_EXPECT_FRAME"))
            QSKIP("needs X11 with a window manager");
        auto form = openWindow(allRowsCards(), someDecks());
        QVERIFY2(QTest::qWaitFor([&] { return form->frameGeometry() != form->geometry(); }, 10000),
                 "no window manager framed the window");
        // Past the time the window takes to settle in its frame.
        QTest::qWait(2500);
        const QRect available = form->screen()->availableGeometry();
        const QRect bar(form->statusBar()->mapToGlobal(QPoint(0, 0)), form->statusBar()->size());
        const auto shown = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        QVERIFY2(available.contains(form->frameGeometry()),
                 qPrintable(shown(form->frameGeometry()) + QStringLiteral(" in ") + shown(available)));
        QVERIFY2(available.contains(bar), qPrintable(shown(bar) + QStringLiteral(" in ") + shown(available)));
        QVERIFY(form->frameGeometry().height() >= available.height() - 20);
    }

    // Run by the AT-SPI test (atspi_events.py), which listens on the bus.
    void changesReachTheAccessibilityBus()
    {
        if (qEnvironmentVariableIsEmpty("DECKEDIT_ATSPI_LISTENER"))
            QSKIP("run by atspi_events.py");
        auto form = openWindow(allRowsCards(), someDecks());
        // The bridge registers once the event loop runs.
        QVERIFY(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000));
        QTest::qWait(1500);
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("window not active");
        // Each change given time to be heard while it stands, as the
        // listener asks the program for the part's name.
        clickAt(*form, plusAt(4, 2));
        QTest::qWait(700);
        QTest::mouseClick(form->emptyButtons[2], Qt::LeftButton);
        QCOMPARE(summaryText(*form), QStringLiteral("Save will clear AI; Default will be reset"));
        QTest::qWait(700);
        // The context menu over a cell, open while the listener walks down
        // from the desktop to it.
        QContextMenuEvent overCell(QContextMenuEvent::Mouse, plusAt(1, 4),
                                   form->grid()->mapToGlobal(plusAt(1, 4)));
        QCoreApplication::sendEvent(form->grid(), &overCell);
        auto* menu = form->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(menu != nullptr);
        QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000));
        QTest::qWait(1500);
        menu->close();
        QTest::qWait(300);
        // Tab into the grid last, and on to the cell's "-": the framed cell
        // is the last focus heard, describing its other button.
        form->Button3->setFocus(Qt::OtherFocusReason);
        QTest::qWait(300);
        QTest::keyClick(form->Button3, Qt::Key_Tab);
        QTest::qWait(700);
        QTest::keyClick(form->grid(), Qt::Key_Tab);
        QTest::qWait(1500);
    }
};

QTEST_MAIN(DesktopSessionTest)
#include "desktop_session_test.moc"
