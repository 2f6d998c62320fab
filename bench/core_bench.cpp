// The core's work per user action, on the fixture's 50 cards and 14 full
// decks. bench/run.sh checks the figures against their targets.
#include "card_list.h"
#include "deck_table.h"
#include "edit_step.h"
#include "rules.h"
#include "save.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

std::string fixtureFile(const char* name)
{
    const std::string path = std::string(DECKEDIT_FIXTURE_DIR) + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(1);
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const std::string& cardText()
{
    static const std::string text = fixtureFile("names.txt");
    return text;
}

const deck::CardList& cards()
{
    static const deck::CardList list = [] {
        deck::CardList split;
        deck::splitCardList(cardText(), split, deck::CodePage());
        return split;
    }();
    return list;
}

const deck::DeckTable& fullDecks()
{
    static const deck::DeckTable table = deck::decodeDeckFile(fixtureFile("deck.dat"));
    return table;
}

void SplitCardList(benchmark::State& state)
{
    const deck::CodePage codePage = state.range(0) ? deck::CodePage::fromNumber(932) : deck::CodePage();
    deck::CardList list;
    for (auto _ : state) {
        deck::splitCardList(cardText(), list, codePage);
        benchmark::DoNotOptimize(list);
    }
    state.SetLabel(state.range(0) ? "cp932" : "single-byte");
}
BENCHMARK(SplitCardList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void DecodeDeckFile(benchmark::State& state)
{
    const std::string bytes = deck::encodeDeckFile(fullDecks());
    for (auto _ : state) {
        deck::DeckTable table = deck::decodeDeckFile(bytes);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(DecodeDeckFile)->Unit(benchmark::kMicrosecond);

void EncodeDeckFile(benchmark::State& state)
{
    for (auto _ : state) {
        std::string bytes = deck::encodeDeckFile(fullDecks());
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(EncodeDeckFile)->Unit(benchmark::kMicrosecond);

// Save without the disk: validation and the state text, on a fresh copy of
// the table each time as Save gets it.
void SaveCoreWork(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        deck::DeckTable table = fullDecks();
        deck::validateDecks(cards(), table);
        std::string text = deck::buildStateText(cards(), table);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["state_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveCoreWork)->Unit(benchmark::kMicrosecond);

void ValidateDecks(benchmark::State& state)
{
    for (auto _ : state) {
        deck::DeckTable table = fullDecks();
        deck::validateDecks(cards(), table);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(ValidateDecks)->Unit(benchmark::kMicrosecond);

void BuildStateText(benchmark::State& state)
{
    deck::DeckTable table = fullDecks();
    deck::validateDecks(cards(), table);
    for (auto _ : state) {
        std::string text = deck::buildStateText(cards(), table);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BuildStateText)->Unit(benchmark::kMicrosecond);

// Add and Remove run on every cell in turn; the deck's column is put back
// after each call so every call meets a full deck.
template <deck::CellList (*rule)(deck::DeckTable&, int, int)> void EditFullDeck(benchmark::State& state)
{
    deck::DeckTable table = fullDecks();
    int row = 1, d = 1;
    for (auto _ : state) {
        deck::CellList cells = rule(table, row, d);
        benchmark::DoNotOptimize(cells);
        for (int k = 1; k <= deck::CardRowCount; ++k)
            table.setCount(k, d, fullDecks().count(k, d));
        if (++row > deck::CardRowCount) {
            row = 1;
            d = d % deck::DeckCount + 1;
        }
    }
}

void AddCopy(benchmark::State& state)
{
    EditFullDeck<deck::addCopy>(state);
}
BENCHMARK(AddCopy)->Unit(benchmark::kNanosecond);

void RemoveCopy(benchmark::State& state)
{
    EditFullDeck<deck::removeCopy>(state);
}
BENCHMARK(RemoveCopy)->Unit(benchmark::kNanosecond);

// What the column restore of AddCopy and RemoveCopy costs on its own.
void RestoreColumn(benchmark::State& state)
{
    deck::DeckTable table = fullDecks();
    int d = 1;
    for (auto _ : state) {
        for (int k = 1; k <= deck::CardRowCount; ++k)
            table.setCount(k, d, fullDecks().count(k, d));
        benchmark::DoNotOptimize(table);
        d = d % deck::DeckCount + 1;
    }
}
BENCHMARK(RestoreColumn)->Unit(benchmark::kNanosecond);

// Undo and Redo of an "Empty" of a full deck: the step's 50 cells set back
// or forward, and the list of cells the window then shows. Each call leaves
// the table as the next one needs it.
template <deck::CellList (*act)(deck::DeckTable&, const deck::EditStep&)>
void StepOfEmpty(benchmark::State& state)
{
    deck::DeckTable emptied = fullDecks();
    const deck::CellList reported = deck::emptyDeck(cards(), emptied, 3);
    const deck::EditStep step = deck::recordStep(fullDecks(), emptied, reported);
    deck::DeckTable table = act == deck::revertStep ? emptied : fullDecks();
    for (auto _ : state) {
        deck::CellList cells = act(table, step);
        benchmark::DoNotOptimize(cells);
        benchmark::DoNotOptimize(table);
    }
    state.counters["cells"] = static_cast<double>(step.cells().size());
}

void UndoEmpty(benchmark::State& state)
{
    StepOfEmpty<deck::revertStep>(state);
}
BENCHMARK(UndoEmpty)->Unit(benchmark::kNanosecond);

void RedoEmpty(benchmark::State& state)
{
    StepOfEmpty<deck::applyStep>(state);
}
BENCHMARK(RedoEmpty)->Unit(benchmark::kNanosecond);

// What the window adds to every "Empty" to make it a step: the table kept
// from before, and the step recorded from the 50 reported cells.
void RecordEmptyStep(benchmark::State& state)
{
    deck::DeckTable table = fullDecks();
    for (auto _ : state) {
        const deck::DeckTable before = table;
        const deck::CellList reported = deck::emptyDeck(cards(), table, 3);
        deck::EditStep step = deck::recordStep(before, table, reported);
        benchmark::DoNotOptimize(step);
        table = before;
    }
}
BENCHMARK(RecordEmptyStep)->Unit(benchmark::kNanosecond);

// A paste of the whole grid and a fill of Default across the twelve
// palettes, as the window hands them to the core: every deck's counts set at
// once and the step recorded; and their Undo. The pasted counts are the
// fixture's, one row down, so that every cell meets a full deck and most
// change; for the fill, Default is the fixture's one row down.
using WantedDecks = std::map<int, std::vector<deck::WantedCount>>;

WantedDecks wholeGridPaste()
{
    WantedDecks decks;
    for (int d = 1; d <= deck::DeckCount; ++d)
        for (int row = 1; row <= deck::CardRowCount; ++row)
            decks[d].push_back(deck::WantedCount{row, fullDecks().count(row % deck::CardRowCount + 1, d)});
    return decks;
}

int shiftedDefault(int row)
{
    return fullDecks().count(row % deck::CardRowCount + 1, deck::DefaultDeck);
}

const deck::DeckTable& unlikeDefault()
{
    static const deck::DeckTable table = [] {
        deck::DeckTable shifted = fullDecks();
        for (int row = 1; row <= deck::CardRowCount; ++row)
            shifted.setCount(row, deck::DefaultDeck, shiftedDefault(row));
        return shifted;
    }();
    return table;
}

WantedDecks defaultAcrossPalettes()
{
    WantedDecks decks;
    for (int d = deck::DefaultDeck + 1; d < deck::AiDeck; ++d)
        for (int row = 1; row <= deck::CardRowCount; ++row)
            decks[d].push_back(deck::WantedCount{row, shiftedDefault(row)});
    return decks;
}

deck::EditStep setAndRecord(deck::DeckTable& table,
                            const std::map<int, std::vector<deck::WantedCount>>& decks)
{
    const deck::DeckTable before = table;
    deck::CellList changed;
    for (const auto& [d, wanted] : decks) {
        deck::CountsSet set = deck::setCounts(table, d, wanted);
        changed.insert(changed.end(), set.changed.begin(), set.changed.end());
    }
    return deck::recordStep(before, table, changed);
}

template <WantedDecks (*counts)(), const deck::DeckTable& (*start)()> void SetMany(benchmark::State& state)
{
    const auto decks = counts();
    deck::DeckTable table = start();
    std::size_t cells = 0;
    for (auto _ : state) {
        deck::EditStep step = setAndRecord(table, decks);
        cells = step.cells().size();
        benchmark::DoNotOptimize(step);
        state.PauseTiming();
        table = start();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(cells);
}

template <WantedDecks (*counts)(), const deck::DeckTable& (*start)()> void UndoMany(benchmark::State& state)
{
    deck::DeckTable table = start();
    const deck::EditStep step = setAndRecord(table, counts());
    for (auto _ : state) {
        deck::CellList cells = deck::revertStep(table, step);
        benchmark::DoNotOptimize(cells);
        cells = deck::applyStep(table, step);
        benchmark::DoNotOptimize(cells);
    }
    state.counters["cells"] = static_cast<double>(step.cells().size());
}

void PasteWholeGrid(benchmark::State& state)
{
    SetMany<wholeGridPaste, fullDecks>(state);
}
BENCHMARK(PasteWholeGrid)->Unit(benchmark::kMicrosecond);

void FillDefaultRight(benchmark::State& state)
{
    SetMany<defaultAcrossPalettes, unlikeDefault>(state);
}
BENCHMARK(FillDefaultRight)->Unit(benchmark::kMicrosecond);

// Each round is the Undo and the Redo after it.
void UndoRedoPaste(benchmark::State& state)
{
    UndoMany<wholeGridPaste, fullDecks>(state);
}
BENCHMARK(UndoRedoPaste)->Unit(benchmark::kMicrosecond);

void UndoRedoFill(benchmark::State& state)
{
    UndoMany<defaultAcrossPalettes, unlikeDefault>(state);
}
BENCHMARK(UndoRedoFill)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
