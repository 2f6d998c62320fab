#include "scripted_save_hooks.h"

namespace deck::test {

ScriptedSaveHooks::ScriptedSaveHooks() : previous_(&platform::saveHooks())
{
    platform::installSaveHooks(this);
}

ScriptedSaveHooks::~ScriptedSaveHooks()
{
    platform::installSaveHooks(previous_);
}

void ScriptedSaveHooks::watchSteps(StepWatcher watcher)
{
    watcher_ = std::move(watcher);
    stepsTaken_ = 0;
}

void ScriptedSaveHooks::beforeStep(const std::string& what)
{
    if (watcher_)
        watcher_(++stepsTaken_, what);
}

std::size_t ScriptedSaveHooks::writable(std::size_t wanted)
{
    if (!writeBudget_)
        return wanted;
    const std::size_t allowed = wanted < *writeBudget_ ? wanted : *writeBudget_;
    *writeBudget_ -= allowed;
    return allowed;
}

bool ScriptedSaveHooks::refuses(const std::string& from, const std::string& to)
{
    return refuses_ && refuses_(from, to);
}

} // namespace deck::test
