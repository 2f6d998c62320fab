// The part of ReplacementFile that is the same on every system: the order in
// which the old file goes aside, the new one into place, and back.
#include "deck_error.h"
#include "platform_detail.h"

namespace deck {
namespace platform {

namespace {

RenameRefusal renameRefusal;

std::string renameFile(const std::string& from, const std::string& to)
{
    if (renameRefusal && renameRefusal(from, to))
        return detail::accessDeniedText();
    return detail::systemRename(from, to);
}

std::string removeFile(const std::string& name)
{
    if (renameRefusal && renameRefusal(name, std::string()))
        return detail::accessDeniedText();
    return detail::systemRemove(name);
}

} // namespace

void refuseRenamesForTesting(RenameRefusal refuses)
{
    renameRefusal = std::move(refuses);
}

ReplacementFile::~ReplacementFile()
{
    if (state_ == State::Committed) {
        // Only an unforeseen failure between commit and finish gets here;
        // the old file is the one that matches the other file's old one.
        try {
            revert();
        } catch (const DeckError&) {
        }
        return;
    }
    discard();
}

void ReplacementFile::commit()
{
    if (hadOld_) {
        const std::string reason = renameFile(replaced_, aside_);
        if (!reason.empty()) {
            discard();
            throw DeckError(detail::createError(target_, reason));
        }
    }
    const std::string reason = renameFile(temporary_, replaced_);
    if (!reason.empty()) {
        discard();
        throwAfterUndo(detail::createError(target_, reason), [this] {
            if (hadOld_)
                putAsideBack();
        });
    }
    state_ = State::Committed;
}

void ReplacementFile::revert()
{
    if (state_ != State::Committed)
        return;
    state_ = State::Done;
    if (hadOld_) {
        putAsideBack();
        return;
    }
    const std::string reason = removeFile(replaced_);
    if (!reason.empty())
        throw DeckError(detail::deleteError(target_, reason));
}

void ReplacementFile::finish() noexcept
{
    if (state_ != State::Committed)
        return;
    state_ = State::Done;
    // The new file is in place; an old one left behind is only clutter.
    if (hadOld_)
        removeFile(aside_);
}

void ReplacementFile::putAsideBack()
{
    const std::string reason = renameFile(aside_, replaced_);
    if (!reason.empty())
        throw DeckError(detail::restoreError(target_, aside_, reason));
}

void ReplacementFile::discard() noexcept
{
    if (handle_ != -1) {
        detail::closeFile(handle_);
        handle_ = -1;
    }
    if (state_ == State::Open || state_ == State::Written)
        removeFile(temporary_);
    state_ = State::Done;
}

} // namespace platform
} // namespace deck
