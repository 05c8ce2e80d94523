/*
 * Files states by alias and runs at most one at a time, stopping the old one before the next
 * starts.
 */
#include "engine/games/bonus/gamble/StateManager.h"

#include "platform/core/Strings.h"

namespace solvenna::engine {

void State::next(std::string_view alias) {
    if (!manager_)
        throw Error("State manager was not set");
    manager_->start(alias);
}

void StateManager::addState(const Ref<IState>& state) {
    if (!states_.emplace(state->alias(), state).second)
        throw Error(concat("State ", state->alias(), " already added"));
    if (auto* own = state.as<State>())
        own->manager_ = this;
    state->scope().nestIn(*this);
}

void StateManager::start(std::string_view alias) {
    // Looked up before anything stops, so an unknown alias leaves the current state running.
    const auto found = states_.find(alias);
    if (found == states_.end())
        throw Error(concat("State ", alias, " was not added"));
    if (current_ == found->second)
        return;
    stop();
    current_ = found->second;
    current_->start();
}

void StateManager::stop() {
    // The current state is emptied before its stop() runs, so a nested stop() finds nothing to do.
    if (const Weak<IState> state = std::exchange(current_, {}))
        state->stop();
}

} // namespace solvenna::engine
