#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <ctime>
#ifdef _WIN32
#include <direct.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

// With STARTUP_PHASES set, prints the process's CPU time and peak memory so
// far at a mark, to see which phase of start-up costs what.
inline void markPhase(const char* name)
{
#ifdef _WIN32
    // Under Wine the measuring wrapper sees the whole process only.
    (void)name;
#else
    static const bool wanted = qEnvironmentVariableIsSet("STARTUP_PHASES");
    if (!wanted)
        return;
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "%-14s %8.2f ms %8ld KiB\n", name, now.tv_sec * 1e3 + now.tv_nsec / 1e6,
                 usage.ru_maxrss);
#endif
}

// The CPU the process has used so far.
inline double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Enters the fixture folder named first on the command line (Qt's own
// options may follow) and makes offscreen the default platform, where no
// display or compositor adds work; both programs of the pair start this way.
// False after printing the usage.
inline bool enterFixtureFolder(int argc, char* argv[], const char* program)
{
#ifdef _WIN32
    const bool entered = argc >= 2 && ::_chdir(argv[1]) == 0;
#else
    const bool entered = argc >= 2 && ::chdir(argv[1]) == 0;
#endif
    if (!entered) {
        std::fprintf(stderr, "usage: %s FIXTURE_FOLDER [QT_OPTIONS]\n", program);
        return false;
    }
    markPhase("process start");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

// Gives a bare window the editor's place and outer size; the native window,
// which show() would create anyway, is made first so the frame is known.
inline void placeLikeTheEditor(QWidget& window)
{
    window.winId();
    window.move(-4, 10);
    window.resize(QSize(1100, 600) - (window.frameGeometry().size() - window.size()));
}

// Where callgrind stops counting (bench/count-instructions.sh dumps its
// figures on entering it): after the first paint, before the teardown.
extern "C" inline void __attribute__((noinline)) startupFirstPaintDone()
{
    // Kept as a call of its own, which the compiler may not fold away.
    asm volatile("");
}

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
                markPhase("paint starts");
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            }
            return false;
        }
    } filter;
    filter.window = &window;
    application.installEventFilter(&filter);
    window.show();
    const int result = application.exec();
    startupFirstPaintDone();
    application.removeEventFilter(&filter);
    return filter.seen ? result : 1;
}
