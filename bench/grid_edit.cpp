// The CPU that a paste of the whole grid (700 counts) and a fill of Default
// across the twelve palettes cost in the real window, and the Undo of each:
// the handling of the key (the counts set, the step kept, the cells told)
// measured apart from the repaint of the grid that follows. Prints
// milliseconds per action: paste, its repaint, its Undo, that repaint, then
// the same for the fill.
#include "Unit1.h"
#include "editor_shown.h"
#include "first_paint.h"
#include "window_setup.h"

#include <QAction>
#include <QClipboard>
#include <QKeyEvent>

#include <array>
#include <cstdio>

namespace {

void sendKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

// The window's CPU for an action, then for the repaint of what it asked to
// be painted again, added to the totals given. What was waiting is painted
// first, untimed.
template <typename Action> void measure(Action action, double& acted, double& painted)
{
    QApplication::processEvents();
    const double before = processCpuMs();
    action();
    const double done = processCpuMs();
    QApplication::processEvents();
    acted += done - before;
    painted += processCpuMs() - done;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!enterFixtureFolder(argc, argv, "grid_edit"))
        return 2;
    QApplication application(argc, argv);
    editor::setUpProgram();
    TForm1 Form1;
    if (!showEditorForInput(application, Form1, "grid_edit"))
        return 1;
    GridView* grid = Form1.grid();

    // The fixture's counts one row down, into every deck.
    QString pasted;
    QString defaultColumn;
    for (int row = 1; row <= deck::CardRowCount; ++row) {
        for (int d = 1; d <= deck::DeckCount; ++d)
            pasted += QString::number(Form1.deckTable().count(row % deck::CardRowCount + 1, d)) +
                      (d < deck::DeckCount ? u'\t' : u'\n');
        defaultColumn += QString::number(Form1.deckTable().count(row % deck::CardRowCount + 1, 1)) + u'\n';
    }

    constexpr int Rounds = 20;
    std::array<double, 8> ms{};
    const deck::DeckTable loaded = Form1.deckTable();
    for (int i = 0; i < Rounds; ++i) {
        grid->focusButton(GridButton{1, 1, false});
        QGuiApplication::clipboard()->setText(pasted);
        measure([&] { sendKey(grid, Qt::Key_V, Qt::ControlModifier); }, ms[0], ms[1]);
        if (Form1.deckTable() == loaded) {
            std::fprintf(stderr, "grid_edit: the paste changed nothing\n");
            return 1;
        }
        measure([&] { Form1.undoAction->trigger(); }, ms[2], ms[3]);

        // Default one row down first, so that the fill changes the palettes.
        QGuiApplication::clipboard()->setText(defaultColumn);
        sendKey(grid, Qt::Key_V, Qt::ControlModifier);
        grid->selectTo(deck::CardRowCount, deck::AiDeck - 1);
        measure([&] { sendKey(grid, Qt::Key_R, Qt::ControlModifier); }, ms[4], ms[5]);
        measure([&] { Form1.undoAction->trigger(); }, ms[6], ms[7]);
        Form1.undoAction->trigger();
        grid->clearSelection();
        if (Form1.deckTable() != loaded) {
            std::fprintf(stderr, "grid_edit: Undo did not bring the loaded counts back\n");
            return 1;
        }
    }
    for (double total : ms)
        std::printf("%.3f ", total / Rounds);
    std::printf("\n");
    return 0;
}
