/*
 * Keeps a pointer to the hooks in force, which falls back to a default SaveHooks.
 */
#include "save_hooks.h"

namespace deck {
namespace platform {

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
