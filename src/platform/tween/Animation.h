// What runs behind a tween, a sequence or a delayed call, and the runtime's list of them. Private to this folder.
#pragma once

#include "platform/tween/Tween.h"

#include <cstdint>
#include <vector>

namespace solvenna::tweening {

/// One property that an animation moves.
struct Track {
    /// Sets the property for a progress, which easing may carry beyond 0 and 1.
    using Mover = std::function<void(double progress)>;

    /// Tracks of the same subject and name replace each other. One without a subject is never replaced.
    const void* subject = nullptr;
    std::string name;
    /// Reads the start value.
    std::function<Mover()> begin;
    Mover move{};
    bool replaced = false;
};

class Animation final : public Registration {
public:
    Animation(Owner owner, Duration duration);

    /// An object is known by its scope, so that a tween's owner can stand in for a target.
    static const void* subjectOf(Owner object) { return &object.scope(); }

    void aimAt(Object* object, Owner owner);
    /// A duration in this animation's own unit.
    double measure(Duration duration) const;
    Duration duration(double amount) const { return inFrames ? Duration(Frames{amount}) : Seconds(amount); }

    bool isLaunched() const { return launched_; }
    /// Starts its clock.
    void launch();
    /// Sets the end values now; the end callback waits for the next frame unless `instantCallback` is set.
    void runInstantly();
    void step();

    bool moves(const void* wanted) const;
    /// Gives up the properties that `newer` moves, if it has begun to move them.
    void yieldTo(const Animation& newer);

    const void* subject = nullptr;
    Object* target = nullptr;
    bool inFrames;
    double delay = 0;
    double length;
    Curve curve;
    bool instantCallback = false;
    std::vector<Track> tracks;
    std::vector<Ref<Animation>> members;
    Callback onStart;
    Callback onStep;
    Callback onEnd;

private:
    void onCancel() override;

    double elapsed() const;
    void takeOver();
    void begin();
    void show(double progress);
    void end();

    Ref<Object> keptTarget_;
    Seconds launchTime_{};
    std::int64_t launchFrame_ = 0;
    bool launched_ = false;
    bool tookOver_ = false;
    bool begun_ = false;
};

/// Steps the animations once a frame, in the order of their launch.
class Animator {
public:
    Animator();
    ~Animator();

    static Animator& instance();

    void add(Animation& animation) { animations_.emplace_back(animation); }
    /// Includes those that have ended since the last frame.
    const std::vector<Ref<Animation>>& animations() const { return animations_; }
    void killIf(const std::function<bool(const Animation&)>& condition);

private:
    void step();

    std::vector<Ref<Animation>> animations_;
    Scope scope_;
};

} // namespace solvenna::tweening
