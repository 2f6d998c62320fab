#pragma once

// The Save's hooks as a test sets them, in force while the object lives.

#include "save_hooks.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace deck::test {

class ScriptedSaveHooks : public platform::SaveHooks {
public:
    using RenameRefusal = std::function<bool(const std::string& from, const std::string& to)>;
    using StepWatcher = std::function<void(int step, const std::string& what)>;

    ScriptedSaveHooks();
    ~ScriptedSaveHooks() override;
    ScriptedSaveHooks(const ScriptedSaveHooks&) = delete;
    ScriptedSaveHooks& operator=(const ScriptedSaveHooks&) = delete;

    // Saves take this token rather than a random one, so that the test
    // knows the names beside the files. nullopt ends it.
    void fixToken(std::optional<std::string> token) { token_ = std::move(token); }
    // From now on every write fails once this many more bytes have been
    // written, as a full disk does. nullopt ends it.
    void failWritesAfter(std::optional<std::size_t> bytes) { writeBudget_ = bytes; }
    // From now on a rename, second name or removal for which
    // refuses(from, to) holds fails as an access the system denies (to is
    // empty for a removal). An empty function ends it.
    void refuseRenames(RenameRefusal refuses) { refuses_ = std::move(refuses); }
    // watcher(n, what) runs before the n-th step (from 1 on from now) of
    // every Save that changes the file system; it may end the process there.
    // An empty function ends it.
    void watchSteps(StepWatcher watcher);
    // Saves wait this long for another editor's Save in the folder.
    void waitForFolder(int ms) { folderWaitMs_ = ms; }

    void beforeStep(const std::string& what) override;
    std::size_t writable(std::size_t wanted) override;
    bool refuses(const std::string& from, const std::string& to) override;
    std::optional<std::string> token() override { return token_; }
    int folderWaitMs() override { return folderWaitMs_; }

private:
    platform::SaveHooks* previous_;
    std::optional<std::string> token_;
    std::optional<std::size_t> writeBudget_;
    RenameRefusal refuses_;
    StepWatcher watcher_;
    int stepsTaken_ = 0;
    int folderWaitMs_ = SaveHooks().folderWaitMs();
};

} // namespace deck::test
