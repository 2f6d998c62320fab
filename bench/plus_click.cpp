// The CPU that a "+" or "-" click costs in the real window, clicked at its
// place on the grid, on the folder given: with the fixture's names and with a
// name of megabytes in row 1 the figures should be alike. Prints milliseconds
// per click; bench/long_inputs.sh runs it on both.
#include "Unit1.h"
#include "editor_shown.h"
#include "first_paint.h"
#include "window_setup.h"

#include <QMouseEvent>

#include <cstdio>

namespace {

// A press and a release, then the repaint of the clicked row that the window
// system asks for a few milliseconds later, done here at once.
void click(QWidget* target, const QPoint& place)
{
    const QPointF local(place);
    const QPointF global(target->mapToGlobal(place));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
    target->repaint(QRect(place.x() - 30, place.y() - 8, 60, 16));
}

} // namespace

int main(int argc, char* argv[])
{
    if (!enterFixtureFolder(argc, argv, "plus_click"))
        return 2;
    QApplication application(argc, argv);
    // As the program sets itself up.
    editor::setUpProgram();
    TForm1 Form1;
    if (!showEditorForInput(application, Form1, "plus_click"))
        return 1;
    // Row 1 in deck 2 (PAL 1), at the grid's designed places: 40 "+" clicks,
    // the first raising the count to half of the deck and the rest refused
    // with a status text that names the card, then 40 "-" clicks.
    const QPoint plus(60 * 2 + 140, 15 * 1 + 95);
    const QPoint minus(60 * 2 + 180, 15 * 1 + 95);
    const int count = Form1.deckTable().count(1, 2);
    constexpr int Clicks = 40;
    const double before = processCpuMs();
    for (int i = 0; i < Clicks; ++i)
        click(Form1.grid(), plus);
    const double plusMs = processCpuMs() - before;
    if (Form1.deckTable().count(1, 2) == count) {
        std::fprintf(stderr, "plus_click: the clicks did not reach the \"+\" button\n");
        return 1;
    }
    for (int i = 0; i < Clicks; ++i)
        click(Form1.grid(), minus);
    const double minusMs = processCpuMs() - before - plusMs;
    std::printf("%.3f %.3f\n", plusMs / Clicks, minusMs / Clicks);
    return 0;
}
