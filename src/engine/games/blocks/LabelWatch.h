// Drives an item's clip by two labels, for the items that loop between labels until they are picked: each frame in
// which the clip shows its stop label, it holds there, or plays on from the jump label; then the pending action runs,
// once.
//
//     watch_.runTo("loop_start");
//     watch_.then(this, [this] { watch_.loopBetween("loop_start", "loop_end"); allowClick(); });
#pragma once

#include "platform/core/OwnedCallback.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

class LabelWatch : public Object {
public:
    /// Watches `clip` in every frame from now on, until this ends. It neither starts nor stops the clip.
    explicit LabelWatch(Clip& clip);

    Clip& clip() const { return *clip_; }
    const std::string& stopLabel() const { return stop_; }

    /// The clip holds on `stop` once it shows it.
    void holdAt(std::string stop) { setLabels(std::move(stop), {}); }
    /// The clip plays on from `jump` each time it shows `stop`.
    void jumpAt(std::string stop, std::string jump) { setLabels(std::move(stop), std::move(jump)); }
    void setLabels(std::string stop, std::string jump);
    /// Runs after the next frame that finds the clip on its stop label, once. A later one takes its place.
    void then(Owner owner, Callback action) { pending_ = {owner, std::move(action)}; }
    void clearPending() { pending_ = {}; }

private:
    void check();

    Ref<Clip> clip_;
    std::string stop_;
    std::string jump_;
    OwnedCallback<> pending_;
};

} // namespace solvenna::engine
