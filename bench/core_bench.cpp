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
#include <string>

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

} // namespace

BENCHMARK_MAIN();
