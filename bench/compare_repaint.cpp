// The CPU of a full repaint of the grid while comparing decks, against one
// without: every count of 13 decks with its difference drawn beside it.
// Prints milliseconds per repaint, without and with, their ratio and the
// differing cells.
#include "Unit1.h"
#include "editor_shown.h"
#include "first_paint.h"
#include "window_setup.h"

#include <algorithm>
#include <cstdio>

namespace {

double repaintMs(GridView* grid, int rounds)
{
    QApplication::processEvents();
    const double before = processCpuMs();
    for (int i = 0; i < rounds; ++i)
        grid->repaint();
    return (processCpuMs() - before) / rounds;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!enterFixtureFolder(argc, argv, "compare_repaint"))
        return 2;
    QApplication application(argc, argv);
    editor::setUpProgram();
    TForm1 Form1;
    if (!showEditorForInput(application, Form1, "compare_repaint"))
        return 1;
    GridView* grid = Form1.grid();
    // The fixture's decks are alike: compared with PAL 1 emptied, every
    // count of the other decks differs, the most differences there can be.
    Form1.delclick(Form1.emptyButtons[deck::DefaultDeck + 1]);
    const int comparedDeck = deck::DefaultDeck + 1;
    // In turns, the least of each kept, as other work on the machine only
    // ever adds.
    constexpr int Rounds = 200;
    constexpr int Turns = 7;
    double plain = 1e9;
    double compared = 1e9;
    int differing = 0;
    for (int turn = 0; turn < Turns; ++turn) {
        grid->setComparedDeck(0);
        repaintMs(grid, 1);
        plain = std::min(plain, repaintMs(grid, Rounds));
        grid->setComparedDeck(comparedDeck);
        repaintMs(grid, 1);
        compared = std::min(compared, repaintMs(grid, Rounds));
    }
    for (int d = 1; d <= deck::DeckCount; ++d)
        differing += grid->differingRows(d);
    std::printf("%.3f %.3f %.2f %d\n", plain, compared, compared / plain, differing);
    return 0;
}
