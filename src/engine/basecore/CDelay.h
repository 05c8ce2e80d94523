// A one-shot timer on its module's step clock: `updater().add<CDelay>(HIDE_DELAY, 2s, [this] { hide(); })`.
// A new delay replaces a running one of the same id, which then never completes.
#pragma once

#include "engine/basecore/Updatable.h"
#include "platform/core/Time.h"

namespace solvenna::engine {

class CDelay final : public Updatable {
public:
    static constexpr Message<ItemFilter> REMOVE_ID{"REMOVE_ID"};
    static constexpr Message<ItemFilter> IS_LIVE_ID{"IS_LIVE_ID"};
    /// To the own module, with the delay's id, when a delay without a callback ends.
    static constexpr Message<int> COMPLETE{"COMPLETE"};

    /// It completes in the step after the last one of `time`, and has removed itself by then.
    CDelay(int id, Seconds time, Callback onComplete = {});

    void onAdded() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    void complete();

    int id_;
    int frames_;
    Callback onComplete_;
    Connection timer_;
};

} // namespace solvenna::engine
