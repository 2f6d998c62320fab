// The crash-safe Save the same on every system: the order in which a
// replacement file's old file gets its second name, the new one goes over
// it, and back; the journal's order of steps; and the repair at start-up.
#include "save_journal.h"

#include "deck_error.h"
#include "file_system.h"
#include "save_hooks.h"

#include <optional>
#include <random>
#include <set>

namespace deck {

namespace platform {

// The replacement files.

namespace {

bool refused(const std::string& from, const std::string& to)
{
    return saveHooks().refuses(from, to);
}

std::string renameFile(const std::string& from, const std::string& to)
{
    return refused(from, to) ? detail::accessDeniedText() : detail::systemRename(from, to);
}

std::string removeFile(const std::string& name)
{
    return refused(name, std::string()) ? detail::accessDeniedText() : detail::systemRemove(name);
}

} // namespace

ReplacementFile::~ReplacementFile()
{
    // A committed file is left for the journal: only an unforeseen failure
    // between commit and finish gets here, and the journal says which pair
    // the folder is to hold.
    if (state_ != State::Committed && state_ != State::Left)
        discard();
}

void ReplacementFile::leaveToJournal() noexcept
{
    if (state_ == State::Written)
        state_ = State::Left;
}

void ReplacementFile::keepOld()
{
    if (!hadOld_ || isKept_)
        return;
    saveHooks().beforeStep("second name of the old " + target_);
    const std::string reason =
        refused(replaced_, kept_) ? detail::accessDeniedText() : detail::systemKeep(replaced_, kept_);
    if (!reason.empty()) {
        const std::string& named = detail::nameIsTaken(kept_) ? kept_ : target_;
        discard();
        throw DeckError(detail::createError(named, reason));
    }
    isKept_ = true;
}

void ReplacementFile::commit()
{
    saveHooks().beforeStep("new " + target_ + " renamed over the old");
    const std::string reason = renameFile(temporary_, replaced_);
    if (!reason.empty())
        throw DeckError(detail::createError(target_, reason));
    state_ = State::Committed;
}

void ReplacementFile::revert()
{
    if (state_ != State::Committed)
        return;
    if (hadOld_) {
        // The kept name goes back over the new file, so the target is never
        // absent here either.
        const std::string reason = renameFile(kept_, replaced_);
        if (!reason.empty())
            throw DeckError(detail::restoreError(target_, kept_, reason));
        isKept_ = false;
    } else {
        const std::string reason = removeFile(replaced_);
        if (!reason.empty())
            throw DeckError(detail::deleteError(target_, reason));
    }
    state_ = State::Done;
}

bool ReplacementFile::finish() noexcept
{
    if (state_ != State::Committed)
        return true;
    state_ = State::Done;
    if (!isKept_)
        return true;
    saveHooks().beforeStep("kept old " + target_ + " removed");
    isKept_ = !removeFile(kept_).empty();
    return !isKept_;
}

void ReplacementFile::discard() noexcept
{
    if (handle_ != -1) {
        detail::closeFile(handle_);
        handle_ = -1;
    }
    if (state_ == State::Open || state_ == State::Written)
        removeFile(temporary_);
    // The target is still the old file, so its second name is only clutter.
    if (isKept_ && state_ != State::Committed)
        isKept_ = !removeFile(kept_).empty();
    state_ = State::Done;
}

// The folder's hold and the journal.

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

SaveLock::SaveLock()
{
    if (detail::holdFolder(handle_, saveHooks().folderWaitMs()) != detail::Holding::Taken)
        throw DeckError("Another deckedit is saving in this folder. Try again.");
}

SaveLock::~SaveLock()
{
    detail::releaseFolder(handle_);
}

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

// The repair at start-up.

namespace {

using platform::detail::isRegularFile;

struct Target {
    std::string name;     // as messages give it
    std::string replaced; // where its links lead
};

// What a journal says, read whole: empty while the new files are written,
// else its mark and one flag a file.
struct JournalMark {
    char state = 0; // 0 (empty), 'c', 'u' or 'd'
    bool hadOld[2] = {true, true};
};

std::optional<JournalMark> readMark(const std::string& bytes)
{
    JournalMark mark;
    if (bytes.empty())
        return mark;
    if (bytes.size() != 4 || bytes[3] != '\n' || (bytes[0] != 'c' && bytes[0] != 'u' && bytes[0] != 'd'))
        return std::nullopt;
    mark.state = bytes[0];
    for (std::size_t i = 0; i < 2; ++i) {
        if (bytes[i + 1] != '0' && bytes[i + 1] != '1')
            return std::nullopt;
        mark.hadOld[i] = bytes[i + 1] == '1';
    }
    return mark;
}

// One journal's repair: renames that fail throw, removals that fail are
// noted and left, so that the folder can still be read.
class Repair {
public:
    Repair(const std::string& token, std::vector<Leftover>& leftovers) : token_(token), leftovers_(leftovers)
    {
    }

    bool changed() const { return changed_; }

    // The new file of a complete Save goes over the old one.
    void complete(const Target& target)
    {
        const std::string made = platform::detail::temporaryName(target.replaced, token_);
        if (!isRegularFile(made))
            return;
        const std::string reason = platform::detail::systemRename(made, target.replaced);
        if (!reason.empty())
            throw DeckError(platform::detail::createError(target.name, reason));
        changed_ = true;
    }

    // The old file goes back over the new one; where there was none, the
    // new one goes.
    void undo(const Target& target, bool hadOld)
    {
        const std::string kept = platform::detail::keptName(target.replaced, token_);
        if (isRegularFile(kept)) {
            const std::string reason = platform::detail::systemRename(kept, target.replaced);
            if (!reason.empty())
                throw DeckError(platform::detail::restoreError(target.name, kept, reason));
            changed_ = true;
        } else if (!hadOld) {
            remove(target.replaced);
        }
    }

    // The Save's own names beside the file, once the pair stands: the old
    // file's second name (of one file with it, where a rename back left
    // both) and a new file never renamed.
    void removeNames(const Target& target)
    {
        remove(platform::detail::keptName(target.replaced, token_));
        remove(platform::detail::temporaryName(target.replaced, token_));
    }

    void remove(const std::string& name)
    {
        if (!isRegularFile(name))
            return;
        const std::string reason = platform::detail::systemRemove(name);
        if (reason.empty())
            changed_ = true;
        else
            leftovers_.push_back({platform::fullPath(name), reason});
    }

private:
    const std::string& token_;
    std::vector<Leftover>& leftovers_;
    bool changed_ = false;
};

// Finishes the Save of one journal that no living process holds. Where
// the journal holds no journal, nothing is touched.
RepairOutcome repairJournal(const std::string& token, const Target (&targets)[2],
                            std::vector<Leftover>& leftovers)
{
    const std::string journal = platform::journalName(token);
    struct Held {
        intptr_t handle = -1;
        ~Held()
        {
            if (handle != -1)
                platform::detail::closeFile(handle);
        }
    } held;
    if (platform::detail::takeAbandonedFile(journal, held.handle) != platform::detail::Holding::Taken)
        return RepairOutcome::Nothing; // a running Save, or one that has just ended
    const std::optional<JournalMark> mark = readMark(platform::detail::readStart(held.handle));
    if (!mark)
        return RepairOutcome::Nothing;

    Repair repair(token, leftovers);
    for (std::size_t i = 0; i < 2; ++i) {
        if (mark->state == 'c')
            repair.complete(targets[i]);
        else if (mark->state == 'u')
            repair.undo(targets[i], mark->hadOld[i]);
        // Empty, nothing was renamed yet; done, the pair already stands.
    }
    for (const Target& target : targets)
        platform::detail::syncFolderOf(target.replaced);
    // From here on the journal asks only for its names to go, so one that
    // cannot be removed never renames anything again.
    if (mark->state == 'c' || mark->state == 'u') {
        std::string done = "d00\n";
        for (std::size_t i = 0; i < 2; ++i)
            done[i + 1] = mark->hadOld[i] ? '1' : '0';
        (void)platform::detail::writeAtStart(held.handle, done);
    }
    for (const Target& target : targets)
        repair.removeNames(target);
    for (const Target& target : targets)
        platform::detail::syncFolderOf(target.replaced);

    const std::string reason = platform::detail::removeHeldFile(journal, held.handle);
    held.handle = -1;
    if (reason.empty())
        platform::detail::syncFolderOf(journal);
    else
        leftovers.push_back({platform::fullPath(journal), reason});
    // A journal marked done was reported when its pair was put right.
    if (mark->state == 'd')
        return RepairOutcome::Nothing;
    return mark->state == 'c' ? RepairOutcome::Completed : RepairOutcome::Undone;
}

} // namespace

RepairOutcome repairInterruptedSave(std::vector<Leftover>* leftovers)
{
    const Target targets[] = {{DeckFileName, platform::detail::replacedPath(DeckFileName)},
                              {StateFileName, platform::detail::replacedPath(StateFileName)}};
    std::set<std::string> tokens;
    for (const std::string& name : platform::detail::folderNames(std::string())) {
        const std::string token = platform::tokenBetween(name, platform::JournalStart, platform::JournalEnd);
        if (!token.empty() && isRegularFile(name))
            tokens.insert(token);
    }

    std::vector<Leftover> left;
    RepairOutcome outcome = RepairOutcome::Nothing;
    for (const std::string& token : tokens) {
        const RepairOutcome one = repairJournal(token, targets, left);
        if (one == RepairOutcome::Completed)
            outcome = RepairOutcome::Completed;
        else if (one == RepairOutcome::Undone && outcome == RepairOutcome::Nothing)
            outcome = RepairOutcome::Undone;
    }
    if (leftovers != nullptr)
        *leftovers = std::move(left);
    return outcome;
}

} // namespace deck

namespace deck {
namespace platform {

// The Save's seam: its own answers let everything through until a test puts
// in its own.
namespace {
SaveHooks ownHooks;
SaveHooks* installed = &ownHooks;
} // namespace

SaveHooks& saveHooks()
{
    return *installed;
}

void installSaveHooks(SaveHooks* hooks)
{
    installed = hooks != nullptr ? hooks : &ownHooks;
}

} // namespace platform
} // namespace deck
