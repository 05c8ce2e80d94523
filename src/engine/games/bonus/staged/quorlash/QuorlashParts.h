// The two levels of QuorlashBonus, a row of doors and then a row of lamps, one pick each. A door shows its value as a
// picture and then as the pick frame of that value; a lamp writes its number of free spins.
#pragma once

#include "engine/games/blocks/BaseContainer.h"
#include "engine/games/blocks/FrameTweenTarget.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine::quorlash {

/// How the targets of a level differ.
struct TargetStyle {
    /// Its "mcValue" shows the value by frame, else it holds the text "txtValue".
    bool showsPicture;
};

class Target : public FrameTweenTarget {
public:
    Target(Clip& clip, int id, TargetStyle style);

    /// A phone's tap: the target rises to its raised pose, and then the pick goes on.
    void showTapped(Callback onRaised);
    void showWin(int value, Callback onEnd);
    void showLose(int value, Callback onEnd);

private:
    void reveal(std::string_view state, int value, Callback onEnd);
    void showValue();

    TargetStyle style_;
    int value_ = 0;
    Ref<BitmapTextField> valueText_;
};

class TargetDoor final : public Target {
public:
    /// The pick frames of the values 2, 3 and 4; any other value shows the first.
    static constexpr std::array PICKS_FRAMES{-1, 2, 3, 4};

    TargetDoor(Clip& clip, int id) : Target(clip, id, {.showsPicture = true}) {}
};

class TargetLamp final : public Target {
public:
    TargetLamp(Clip& clip, int id) : Target(clip, id, {.showsPicture = false}) {}
};

/// One level's row of targets on the scene's "mcContainer<i>".
class BaseContainer : public engine::BaseContainer {
public:
    void init() override;
    void gotResponse(const Value& reply) override;
    void showOther() override;

protected:
    BaseContainer(Clip& scene, int index);
    virtual Ref<Target> makeTarget(Clip& clip, int id) const = 0;
    Clip& part() const { return *part_; }

private:
    void onTap(int id);
    int targetCount() const { return static_cast<int>(targets_.size()); }

    Ref<Clip> part_;
    std::vector<Ref<Target>> targets_;
};

class FirstPartContainer final : public BaseContainer {
public:
    explicit FirstPartContainer(Clip& scene) : BaseContainer(scene, 0) {}

private:
    Ref<Target> makeTarget(Clip& clip, int id) const override { return make<TargetDoor>(clip, id); }
};

class SecondPartContainer final : public BaseContainer {
public:
    SecondPartContainer(Clip& scene, const Value& reply);

    void init() override;

private:
    Ref<Target> makeTarget(Clip& clip, int id) const override { return make<TargetLamp>(clip, id); }
};

} // namespace solvenna::engine::quorlash
