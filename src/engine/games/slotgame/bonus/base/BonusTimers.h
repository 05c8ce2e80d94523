// The two items in which the bonus host keeps a game's calls of every step and its delayed calls.
#pragma once

#include "engine/basecore/Updatable.h"
#include "platform/core/Time.h"

namespace solvenna::engine {

class CFrameUpdater final : public Updatable {
public:
    static constexpr Message<ItemFilter> REMOVE_ID{"REMOVE_ID"};

    CFrameUpdater(int id, std::function<void(int id)> callback);

    void Update() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    int id_;
    std::function<void(int)> callback_;
};

class CRunInTime final : public Updatable {
public:
    /// Calls back in the first step by which more than the delay has passed.
    CRunInTime(Seconds delay, Callback callback);

    void Update() override;

private:
    Seconds delay_;
    Callback callback_;
    int steps_ = 0;
};

} // namespace solvenna::engine
