// What 10,000 steps of the window's history hold on the heap: "+" steps (one
// cell), "-" steps that also cut another card (two cells), and "Empty" of a
// full deck (50 cells), each kind pushed 10,000 times as the window pushes
// them, named as the window names them. bench/run.sh checks the figures.
#include "edit_command.h"
#include "edit_step.h"
#include "rules.h"
#include "sentences.h"

#include <QCoreApplication>
#include <QUndoStack>

#include <cstdio>
#include <malloc.h>

namespace {

constexpr int Steps = 10000;

std::size_t heapInUse()
{
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

// One step of a kind, on a table where every card of every deck holds 1 to
// 4 copies, as the benchmark fixture's full decks do.
deck::EditStep stepOf(char kind, int n, QString& what)
{
    deck::DeckTable before;
    for (int row = 1; row <= deck::CardRowCount; ++row)
        for (int d = 1; d <= deck::DeckCount; ++d)
            before.setCount(row, d, 1 + (row + d) % 4);
    const int row = n % deck::CardRowCount + 1;
    const int d = n / deck::CardRowCount % deck::DeckCount + 1;
    const QString name = QStringLiteral("Card ") + QString::number(row);
    deck::DeckTable after = before;
    deck::CellList cells;
    switch (kind) {
    case '+':
        after.setCount(row, d, before.count(row, d) + 1);
        cells = {{row, d}};
        what = editor::addStepText(name, d);
        break;
    case '-':
        after.setCount(row, d, before.count(row, d) - 1);
        after.setCount(row % deck::CardRowCount + 1, d, 0);
        cells = {{row % deck::CardRowCount + 1, d}, {row, d}};
        what = editor::removeStepText(name, d);
        break;
    default:
        for (int k = 1; k <= deck::CardRowCount; ++k)
            after.setCount(k, d, 0);
        cells = deck::deckCells(d);
        what = editor::emptyStepText(d);
        break;
    }
    return deck::recordStep(before, after, cells);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    deck::DeckTable table;
    const EditTarget target{table, [](const deck::CellList&, const QString&) {}};
    for (char kind : {'+', '-', 'E'}) {
        QUndoStack history;
        const std::size_t before = heapInUse();
        for (int n = 0; n < Steps; ++n) {
            QString what;
            deck::EditStep step = stepOf(kind, n, what);
            history.push(new EditCommand(target, std::move(step), what));
        }
        const std::size_t after = heapInUse();
        const double mib = double(after - before) / (1024.0 * 1024.0);
        std::printf("HistoryMemory %s %d steps %.2f MiB %.0f bytes/step\n",
                    kind == '+'   ? "plus"
                    : kind == '-' ? "minus"
                                  : "empty",
                    Steps, mib, double(after - before) / Steps);
    }
    return 0;
}
