#pragma once

// What a Save's file code asks before it acts. The program's own hooks let
// every step through as the system does it; tests put in theirs
// (tests/scripted_save_hooks.h) to fix the token, watch or stop at the
// steps, fail the writes and refuse the renames.

#include <cstddef>
#include <optional>
#include <string>

namespace deck {
namespace platform {

class SaveHooks {
public:
    virtual ~SaveHooks() = default;
    // Runs before each step of a Save that changes the file system, with
    // what the step does; it may end the process there.
    virtual void beforeStep(const std::string& /*what*/) {}
    // How many of wanted bytes a write may put; 0 fails it as a full disk
    // does.
    virtual std::size_t writable(std::size_t wanted) { return wanted; }
    // Whether a rename (from to to), a second name (from the file to its
    // second name) or a removal (to empty) fails as an access the system
    // denies.
    virtual bool refuses(const std::string& /*from*/, const std::string& /*to*/) { return false; }
    // The token a Save takes; nullopt for a random one.
    virtual std::optional<std::string> token() { return std::nullopt; }
    // How long a Save waits for another editor's Save in the same folder.
    virtual int folderWaitMs() { return 5000; }
};

// The hooks in force: the program's own unless others are installed.
SaveHooks& saveHooks();
// Puts hooks in force until the next call; nullptr puts back the program's
// own. They must live as long as they are in force.
void installSaveHooks(SaveHooks* hooks);

} // namespace platform
} // namespace deck
