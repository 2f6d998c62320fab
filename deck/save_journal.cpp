// The journal's order of steps and the repair at start-up, the same on
// every system.
#include "save_journal.h"

#include "deck_error.h"
#include "file_errors.h"
#include "file_names.h"
#include "file_operations.h"
#include "file_path.h"
#include "folder.h"
#include "held_file.h"
#include "replacement_file.h"
#include "save_hooks.h"

#include <optional>
#include <random>
#include <set>

namespace deck {

namespace platform {

namespace {

constexpr std::size_t TokenLength = 6;
const std::string JournalStart = "deckedit.";
const std::string JournalEnd = ".save";

std::string journalName(const std::string& token)
{
    return JournalStart + token + JournalEnd;
}

std::string newToken()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string token;
    for (std::size_t i = 0; i < TokenLength; ++i)
        token += letters[pick(engine)];
    return token;
}

bool isToken(const std::string& text)
{
    if (text.size() != TokenLength)
        return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// The token of a name that starts and ends so, or "".
std::string tokenBetween(const std::string& name, const std::string& start, const std::string& end)
{
    if (name.size() != start.size() + TokenLength + end.size() || name.compare(0, start.size(), start) != 0 ||
        name.compare(name.size() - end.size(), end.size(), end) != 0)
        return std::string();
    const std::string token = name.substr(start.size(), TokenLength);
    return isToken(token) ? token : std::string();
}

// The folders of the files, each once.
template <typename Files> void syncFolders(const Files& files)
{
    std::set<std::string> folders;
    for (const ReplacementFile* file : files)
        folders.insert(detail::folderPart(file->replaced()));
    saveHooks().beforeStep("folders flushed");
    for (const std::string& folder : folders)
        detail::syncFolderOf(folder + ".");
}

} // namespace

SaveJournal::SaveJournal()
{
    saveHooks().beforeStep("journal created");
    const std::optional<std::string> fixedToken = saveHooks().token();
    // Another editor's Save may have the token; a new one is tried then.
    for (int attempt = 1;; ++attempt) {
        token_ = fixedToken ? *fixedToken : newToken();
        name_ = journalName(token_);
        const std::string reason = detail::createHeldFile(name_, handle_);
        if (reason.empty())
            return;
        // A folder that may not be written is reported as for the files.
        if (!detail::nameIsTaken(name_))
            throw DeckError(detail::createError(DeckFileName, reason));
        if (fixedToken || attempt == 100)
            throw DeckError(detail::createError(name_, reason));
    }
}

SaveJournal::~SaveJournal()
{
    if (handle_ == -1)
        return;
    if (kept_)
        detail::closeFile(handle_);
    else
        detail::removeHeldFile(name_, handle_);
}

void SaveJournal::write(const std::string& bytes)
{
    const std::string reason = detail::writeAtStart(handle_, bytes);
    if (!reason.empty())
        throw DeckError(detail::writeError(name_, reason));
}

void SaveJournal::markCommitted(const std::vector<const ReplacementFile*>& files)
{
    // The new files and the second names of the old ones must be on the
    // disk before the journal says they are.
    syncFolders(files);
    std::string mark = "c";
    for (const ReplacementFile* file : files)
        mark += file->hadOld() ? '1' : '0';
    saveHooks().beforeStep("journal marked complete");
    write(mark + "\n");
}

void SaveJournal::markUndoing()
{
    write("u");
}

void SaveJournal::finish(const std::vector<ReplacementFile*>& files) noexcept
{
    syncFolders(files);
    bool clean = true;
    for (ReplacementFile* file : files)
        clean = file->finish() && clean;
    if (!clean) {
        keep();
        return;
    }
    saveHooks().beforeStep("journal removed");
    if (!detail::removeHeldFile(name_, handle_).empty()) {
        handle_ = -1;
        return;
    }
    handle_ = -1;
    saveHooks().beforeStep("journal's removal flushed");
    detail::syncFolderOf(name_);
}

} // namespace platform

namespace {

using platform::detail::isRegularFile;

struct Target {
    std::string name;     // as messages give it
    std::string replaced; // where its links lead
};

std::string renamed(const std::string& from, const std::string& to)
{
    return platform::detail::systemRename(from, to);
}

void removeIfThere(const std::string& name)
{
    if (!isRegularFile(name))
        return;
    const std::string reason = platform::detail::systemRemove(name);
    if (!reason.empty())
        throw DeckError(platform::detail::deleteError(name, reason));
}

// The new file of a complete Save goes over the old one.
void completeFile(const Target& target, const std::string& token)
{
    const std::string made = platform::detail::temporaryName(target.replaced, token);
    if (isRegularFile(made)) {
        const std::string reason = renamed(made, target.replaced);
        if (!reason.empty())
            throw DeckError(platform::detail::createError(target.name, reason));
    }
    removeIfThere(platform::detail::keptName(target.replaced, token));
}

// The old file goes back over whatever stands; where there was none
// (hadNone), what the undone Save put there goes.
void undoFile(const Target& target, const std::string& token, bool hadNone)
{
    const std::string kept = platform::detail::keptName(target.replaced, token);
    if (isRegularFile(kept)) {
        const std::string reason = renamed(kept, target.replaced);
        if (!reason.empty())
            throw DeckError(platform::detail::restoreError(target.name, kept, reason));
        // Two names of one file: the rename leaves both.
        removeIfThere(kept);
    } else if (hadNone) {
        removeIfThere(target.replaced);
    }
    removeIfThere(platform::detail::temporaryName(target.replaced, token));
}

// Tokens of the files beside the target that a Save made.
void collectTokens(const Target& target, std::set<std::string>& tokens)
{
    const std::string folder = platform::detail::folderPart(target.replaced);
    const std::string start = target.replaced.substr(folder.size()) + ".";
    for (const std::string& name : platform::detail::folderNames(folder))
        for (const char* end : {".new", ".old"}) {
            const std::string token = platform::tokenBetween(name, start, end);
            if (!token.empty() && isRegularFile(folder + name))
                tokens.insert(token);
        }
}

// What earlier versions of the program left when cut off: each old file
// moved aside as "X.before-save" and each new one written as "X.new", then
// deck.dat's and cfg.txt's renamed in turn, and cfg.txt's old file removed
// before deck.dat's.
RepairOutcome repairEarlierVersionsSave(const Target (&targets)[2])
{
    bool aside[2], made[2];
    for (std::size_t i = 0; i < 2; ++i) {
        aside[i] = isRegularFile(targets[i].replaced + ".before-save");
        made[i] = isRegularFile(targets[i].replaced + ".new");
    }
    if (!aside[0] && !aside[1] && !made[0] && !made[1])
        return RepairOutcome::Nothing;
    // Only the old deck.dat left: both new files were in place.
    const bool complete = aside[0] && !aside[1] && !made[0] && !made[1];
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string kept = targets[i].replaced + ".before-save";
        if (aside[i] && !complete) {
            const std::string reason = renamed(kept, targets[i].replaced);
            if (!reason.empty())
                throw DeckError(platform::detail::restoreError(targets[i].name, kept, reason));
        }
        removeIfThere(kept);
        removeIfThere(targets[i].replaced + ".new");
        platform::detail::syncFolderOf(targets[i].replaced);
    }
    return complete ? RepairOutcome::Completed : RepairOutcome::Undone;
}

} // namespace

RepairOutcome repairInterruptedSave()
{
    const Target targets[] = {{DeckFileName, platform::detail::replacedPath(DeckFileName)},
                              {StateFileName, platform::detail::replacedPath(StateFileName)}};
    std::set<std::string> tokens;
    for (const std::string& name : platform::detail::folderNames(std::string())) {
        const std::string token = platform::tokenBetween(name, platform::JournalStart, platform::JournalEnd);
        if (!token.empty() && isRegularFile(name))
            tokens.insert(token);
    }
    for (const Target& target : targets)
        collectTokens(target, tokens);

    RepairOutcome outcome = repairEarlierVersionsSave(targets);
    for (const std::string& token : tokens) {
        const std::string journal = platform::journalName(token);
        intptr_t handle = -1;
        std::string mark;
        if (isRegularFile(journal)) {
            const auto holding = platform::detail::takeAbandonedFile(journal, handle);
            if (holding != platform::detail::Holding::Taken)
                continue; // a running Save, or one that has just ended
            mark = platform::detail::readStart(handle);
        }
        // Files without a journal were made before it said anything: their
        // Save is undone, like one whose journal is still empty.
        const bool complete = mark.size() >= 3 && mark[0] == 'c';
        const bool undoing = mark.size() >= 3 && mark[0] == 'u';
        try {
            for (std::size_t i = 0; i < 2; ++i) {
                if (complete)
                    completeFile(targets[i], token);
                else
                    undoFile(targets[i], token, undoing && mark[i + 1] == '0');
            }
        } catch (const DeckError&) {
            if (handle != -1)
                platform::detail::closeFile(handle);
            throw;
        }
        for (const Target& target : targets)
            platform::detail::syncFolderOf(target.replaced);
        if (handle != -1) {
            const std::string reason = platform::detail::removeHeldFile(journal, handle);
            if (!reason.empty())
                throw DeckError(platform::detail::deleteError(journal, reason));
            platform::detail::syncFolderOf(journal);
        }
        if (complete)
            outcome = RepairOutcome::Completed;
        else if (outcome == RepairOutcome::Nothing)
            outcome = RepairOutcome::Undone;
    }
    return outcome;
}

std::string repairText(RepairOutcome outcome)
{
    switch (outcome) {
    case RepairOutcome::Completed:
        return "An interrupted Save was completed";
    case RepairOutcome::Undone:
        return "An interrupted Save was undone";
    case RepairOutcome::Nothing:
        break;
    }
    return std::string();
}

} // namespace deck
