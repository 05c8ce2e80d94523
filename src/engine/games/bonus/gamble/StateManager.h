// A small state machine, whose states are known by their aliases. Each state lives in the machine's scope, so that what
// a state waits for ends with the machine.
#pragma once

#include "platform/core/Object.h"

#include <map>

namespace solvenna::engine {

class StateManager;

class IState : public Object {
public:
    virtual std::string_view alias() const = 0;
    virtual void start() = 0;
    virtual void stop() {}
};

/// A state that can hand over to another.
class State : public IState {
protected:
    /// Throws while the state belongs to no machine.
    void next(std::string_view alias);

private:
    friend class StateManager;

    Weak<StateManager> manager_;
};

class StateManager final : public Object {
public:
    /// Throws for an alias that is taken.
    void addState(const Ref<IState>& state);
    /// Stops the current state, unless it is that one. Throws for an unknown alias.
    void start(std::string_view alias);
    void stop();

    /// Empty while none runs.
    const Weak<IState>& currentState() const { return current_; }

private:
    std::map<std::string, Ref<IState>, std::less<>> states_;
    Weak<IState> current_;
};

} // namespace solvenna::engine
