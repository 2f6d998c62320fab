// A real Save, in a process of its own, ended for good before each of its
// file-system steps in turn: on POSIX stopped there and killed with SIGKILL
// from outside, on Windows ending itself there with TerminateProcess. After
// each the next start must leave one pair, old or new, and nothing else,
// and the next Save must write its bytes.
#include "card_list.h"
#include "deck_error.h"
#include "deck_table.h"
#include "save.h"
#include "save_journal.h"
#include "scripted_save_hooks.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include "system_api_windows.h"
#else
#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#endif

using namespace deck;

namespace {

const std::string OldDeck(2800, '\x05');
const std::string OldState = "old state\r";
const std::vector<std::string> Names = {"A", "B", "C", "D", "E"};

CardList fiveCards()
{
    std::vector<std::string> rows = Names;
    rows.resize(50);
    rows.insert(rows.begin(), "Five");
    return CardList(rows);
}

// The Default deck with that many of each of the five cards.
DeckTable defaultDeckOf(int copies)
{
    DeckTable table;
    for (int k = 1; k <= 5; ++k)
        table.setCount(k, DefaultDeck, copies);
    return table;
}

std::string deckFileOf(int copies)
{
    std::string bytes(2800, '\0');
    for (std::size_t k = 0; k < 5; ++k)
        bytes.replace(k * 14 * 4, 4, test::le32(static_cast<std::uint32_t>(copies)));
    return bytes;
}

std::string stateFileOf(int copies)
{
    std::string text = test::StateHead;
    for (int k = 1; k <= 50; ++k)
        text += test::stateBlock("Trigger1=(time=0)", k, k <= 5 ? std::to_string(copies) : "0",
                                 k <= 5 ? Names[static_cast<std::size_t>(k - 1)] : "");
    return text + test::StateTail;
}

// The Save that is killed writes 2 of each card, the one after the repair 3.
constexpr int KilledCopies = 2;
constexpr int NextCopies = 3;

enum class Ended { AtStep, Completed, Failed };

#ifdef _WIN32
constexpr UINT KilledExitCode = 99;
const char* const StepVariable = "DECK_KILL_STEP";

Ended saveEndedAt(int step)
{
    wchar_t program[MAX_PATH + 1] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring commandLine =
        L"\"" + std::wstring(program) + L"\" --gtest_filter=KilledSave.SavesUntilItsStep";
    SetEnvironmentVariableA(StepVariable, std::to_string(step).c_str());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    const BOOL started = CreateProcessW(program, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                                        nullptr, &startup, &child);
    SetEnvironmentVariableA(StepVariable, nullptr);
    if (!started) {
        ADD_FAILURE() << "cannot start the saving process: error " << GetLastError();
        return Ended::Failed;
    }
    WaitForSingleObject(child.hProcess, 120000);
    DWORD code = 0;
    GetExitCodeProcess(child.hProcess, &code);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return code == KilledExitCode ? Ended::AtStep : code == 0 ? Ended::Completed : Ended::Failed;
}

// The saving process: run by saveEndedAt only.
TEST(KilledSave, SavesUntilItsStep)
{
    const char* step = std::getenv(StepVariable);
    if (step == nullptr)
        GTEST_SKIP() << "run only as the process that is ended";
    const int stopAt = std::atoi(step);
    test::ScriptedSaveHooks hooks;
    hooks.watchSteps([stopAt](int n, const std::string&) {
        if (n == stopAt)
            TerminateProcess(GetCurrentProcess(), KilledExitCode);
    });
    saveDecks(fiveCards(), defaultDeckOf(KilledCopies));
}
#else
Ended saveEndedAt(int step)
{
    std::cout.flush();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Stopped before the step, so that the kill comes from outside.
        test::ScriptedSaveHooks hooks;
        hooks.watchSteps([step](int n, const std::string&) {
            if (n == step)
                ::raise(SIGSTOP);
        });
        try {
            saveDecks(fiveCards(), defaultDeckOf(KilledCopies));
        } catch (const DeckError&) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, WUNTRACED);
    if (WIFSTOPPED(status)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        return Ended::AtStep;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ended::Completed : Ended::Failed;
}

// Two editors' Saves as two real processes, the renames of one slowed by
// strace so that the other comes in the middle of them.
const char* const CopiesVariable = "DECK_SAVE_COPIES";
const char* const WaitVariable = "DECK_FOLDER_WAIT_MS";
// Where a refused Save writes its message: beside its folder, not in it.
const char* const MessageVariable = "DECK_SAVE_MESSAGE";
constexpr int RefusedExitCode = 3;

// The saving process: run by startSave only.
TEST(OverlappingSave, SavesOnce)
{
    const char* copies = std::getenv(CopiesVariable);
    if (copies == nullptr)
        GTEST_SKIP() << "run only as a process of its own";
    test::ScriptedSaveHooks hooks;
    if (const char* wait = std::getenv(WaitVariable))
        hooks.waitForFolder(std::atoi(wait));
    try {
        saveDecks(fiveCards(), defaultDeckOf(std::atoi(copies)));
    } catch (const DeckError& e) {
        test::writeFile(std::getenv(MessageVariable), e.what());
        ::_exit(RefusedExitCode);
    }
    ::_exit(0);
}

// Starts a Save of that many copies; each of its renames waits delayMs first.
pid_t startSaveProcess(int copies, int delayMs, int folderWaitMs, const std::string& messageFile)
{
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::cout.flush();
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    ::setenv(CopiesVariable, std::to_string(copies).c_str(), 1);
    ::setenv(WaitVariable, std::to_string(folderWaitMs).c_str(), 1);
    ::setenv(MessageVariable, messageFile.c_str(), 1);
    const std::string inject =
        "inject=rename,renameat,renameat2:delay_enter=" + std::to_string(delayMs * 1000);
    ::execlp("strace", "strace", "-f", "-o", "/dev/null", "-e", "trace=rename,renameat,renameat2", "-e",
             inject.c_str(), self.c_str(), "--gtest_filter=OverlappingSave.SavesOnce", nullptr);
    ::_exit(127);
}

// Which Save each file is from: "old", or the copies it holds.
std::string pairNow()
{
    const auto one = [](const std::string& bytes, const std::string& old, const auto& made) {
        for (int copies : {KilledCopies, NextCopies})
            if (bytes == made(copies))
                return std::to_string(copies);
        return std::string(bytes == old ? "old" : "other");
    };
    return "deck.dat " + one(test::readFile("deck.dat"), OldDeck, deckFileOf) + ", cfg.txt " +
           one(test::readFile("cfg.txt"), OldState, stateFileOf);
}

int exitCodeOf(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class OverlappingSaves : public test::InTempFolder {
protected:
    void SetUp() override
    {
        test::InTempFolder::SetUp();
        test::writeFile("deck.dat", OldDeck);
        test::writeFile("cfg.txt", OldState);
    }
    void TearDown() override
    {
        std::filesystem::remove(messageFile());
        test::InTempFolder::TearDown();
    }
    std::string messageFile() const { return folder() + ".message"; }
    pid_t startSave(int copies, int delayMs, int folderWaitMs)
    {
        return startSaveProcess(copies, delayMs, folderWaitMs, messageFile());
    }

    // Starts the first Save and returns once its deck.dat is in place, with
    // its cfg.txt still to come in delayMs.
    pid_t startFirstSave(int delayMs)
    {
        const pid_t first = startSave(KilledCopies, delayMs, 5000);
        for (int tick = 0; tick < 1000 && pairNow() != "deck.dat 2, cfg.txt old"; ++tick)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(pairNow(), "deck.dat 2, cfg.txt old");
        return first;
    }
};

TEST_F(OverlappingSaves, ASecondSaveWaitsForTheFirstAndWritesAWholePair)
{
    const pid_t first = startFirstSave(1500);
    const pid_t second = startSave(NextCopies, 0, 5000);
    EXPECT_EQ(exitCodeOf(first), 0);
    EXPECT_EQ(exitCodeOf(second), 0);
    EXPECT_EQ(pairNow(), "deck.dat 3, cfg.txt 3");
    EXPECT_EQ(test::folderEntries(), (std::vector<std::string>{"cfg.txt", "deck.dat"}));
}

TEST_F(OverlappingSaves, ASecondSaveThatWaitsTooLongSaysSoAndChangesNothing)
{
    // Long enough for the second process to start and give up on a busy
    // machine.
    const pid_t first = startFirstSave(5000);
    const pid_t second = startSave(NextCopies, 0, 200);
    EXPECT_EQ(exitCodeOf(second), RefusedExitCode);
    EXPECT_EQ(exitCodeOf(first), 0);
    EXPECT_EQ(test::readFile(messageFile()), "Another deckedit is saving in this folder. Try again.");
    EXPECT_EQ(pairNow(), "deck.dat 2, cfg.txt 2");
    EXPECT_EQ(test::folderEntries(), (std::vector<std::string>{"cfg.txt", "deck.dat"}));
}
#endif

class KillPoints : public test::InTempFolder {
protected:
    void startOver()
    {
        for (const std::string& name : test::folderEntries())
            std::filesystem::remove_all(name);
        test::writeFile("deck.dat", OldDeck);
        test::writeFile("cfg.txt", OldState);
    }

    // The steps of a Save, as the hook names them.
    std::vector<std::string> stepsOfASave()
    {
        std::vector<std::string> steps;
        startOver();
        hooks.watchSteps([&steps](int, const std::string& what) { steps.push_back(what); });
        saveDecks(fiveCards(), defaultDeckOf(KilledCopies));
        hooks.watchSteps(nullptr);
        return steps;
    }

    test::ScriptedSaveHooks hooks;
};

std::string pairName(const std::string& deckFile, const std::string& stateFile)
{
    const auto one = [](const std::string& bytes, const std::string& old, const std::string& made) {
        return bytes == old ? "old" : bytes == made ? "new" : "other";
    };
    return std::string("deck.dat ") + one(deckFile, OldDeck, deckFileOf(KilledCopies)) + ", cfg.txt " +
           one(stateFile, OldState, stateFileOf(KilledCopies));
}

const char* outcomeName(RepairOutcome outcome)
{
    switch (outcome) {
    case RepairOutcome::Completed:
        return "completed";
    case RepairOutcome::Undone:
        return "undone";
    case RepairOutcome::Nothing:
        break;
    }
    return "nothing to do";
}

TEST_F(KillPoints, EveryStepLeavesAFolderThatTheNextStartPutsRight)
{
    const std::vector<std::string> steps = stepsOfASave();
    const auto stepNumber = [&steps](const std::string& what) {
        return static_cast<int>(std::find(steps.begin(), steps.end(), what) - steps.begin()) + 1;
    };
    const int marked = stepNumber("journal marked complete");
    const int removed = stepNumber("journal removed");
    ASSERT_LE(marked, static_cast<int>(steps.size()));
    ASSERT_LE(removed, static_cast<int>(steps.size()));

    for (int step = 1; step <= static_cast<int>(steps.size()) + 1; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        startOver();
        const bool killed = step <= static_cast<int>(steps.size());
        ASSERT_EQ(saveEndedAt(step), killed ? Ended::AtStep : Ended::Completed);

        std::string left;
        for (const std::string& name : test::folderEntries())
            left += (left.empty() ? "" : " ") + name;
        const std::string pairLeft = pairName(test::readFile("deck.dat"), test::readFile("cfg.txt"));
        // Neither file is ever absent.
        ASSERT_TRUE(test::fileExists("deck.dat"));
        ASSERT_TRUE(test::fileExists("cfg.txt"));

        const RepairOutcome outcome = repairInterruptedSave();
        const bool newPair = step > marked;
        const RepairOutcome expected = step == 1 || step > removed ? RepairOutcome::Nothing
                                       : newPair                   ? RepairOutcome::Completed
                                                                   : RepairOutcome::Undone;
        EXPECT_EQ(outcome, expected);
        EXPECT_EQ(test::readFile("deck.dat"), newPair ? deckFileOf(KilledCopies) : OldDeck);
        EXPECT_EQ(test::readFile("cfg.txt"), newPair ? stateFileOf(KilledCopies) : OldState);
        EXPECT_EQ(test::folderEntries(), (std::vector<std::string>{"cfg.txt", "deck.dat"}));

        saveDecks(fiveCards(), defaultDeckOf(NextCopies));
        EXPECT_EQ(test::readFile("deck.dat"), deckFileOf(NextCopies));
        EXPECT_EQ(test::readFile("cfg.txt"), stateFileOf(NextCopies));
        EXPECT_EQ(test::folderEntries(), (std::vector<std::string>{"cfg.txt", "deck.dat"}));

        // The kill-point table.
        std::cout << "| " << step << " | "
                  << (killed ? steps[static_cast<std::size_t>(step - 1)] : "(none: Save ran through)")
                  << " | " << left << "; " << pairLeft << " | " << outcomeName(outcome) << " |\n";
    }
}

} // namespace
