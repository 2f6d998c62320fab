// The part of ReplacementFile that is the same on every system: the order in
// which the old file gets its second name, the new one goes over it, and
// back.
#include "replacement_file.h"

#include "deck_error.h"
#include "file_system.h"
#include "file_system.h"
#include "save_hooks.h"

namespace deck {
namespace platform {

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

} // namespace platform
} // namespace deck
