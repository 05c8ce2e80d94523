// The two items in which the bonus host keeps a game's calls of every step and its delayed calls, on the host's step
// clock.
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

    void onAdded() override;

private:
    void run();

    Seconds delay_;
    Callback callback_;
    Connection timer_;
};

} // namespace solvenna::engine
