// The two parts of TobbrickBonus: the board whose picks fill a row of counters of item kinds, and the two wheels whose
// arrows take the picks that the board won.
#pragma once

#include "engine/games/blocks/BaseContainer.h"
#include "engine/games/bonus/staged/CollectedItemRow.h"
#include "engine/games/bonus/staged/KindTarget.h"
#include "engine/games/bonus/staged/MultiWheelSet.h"
#include "engine/games/bonus/staged/tobbrick/AnimatedToggleTarget.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine::tobbrick {

using Target = KindTarget;

/// A part on the scene's "mcContainer<i>".
class BaseContainer : public engine::BaseContainer {
public:
    // The index only picks the clip: 0 binds the part to "mcContainer0", 1 to "mcContainer1".
    BaseContainer(Clip& scene, int index);

protected:
    Clip& part() const { return *part_; }

private:
    Ref<Clip> part_;
};

class ItemsPartContainer final : public BaseContainer {
public:
    explicit ItemsPartContainer(Clip& scene) : BaseContainer(scene, 0) {}

    void init() override;
    void gotResponse(const Value& reply) override;
    void showOther() override;
    void restore(const Value& record) override;

private:
    // The cast keeps comparisons signed. Against the unsigned size(), an index of -1 would turn
    // into a huge number.
    int targetCount() const { return static_cast<int>(targets_.size()); }
    // Range test to pass before an index reaches targets_: with 12 targets, 0 to 11 pass while -1
    // and 12 fail. An empty board refuses every index.
    bool onBoard(int index) const { return index >= 0 && index < targetCount(); }
    void grayAllBut(int kind) const;

    std::vector<Ref<Target>> targets_;
    Ref<CollectedItemRow> collected_;
};

class WheelsPartContainer final : public BaseContainer {
public:
    static constexpr int MAX_PICKS_COUNT = 5;
    static constexpr int DEFAULT_SPINS_VALUE = 3;
    static constexpr int DEFAULT_MULTIPLIER_VALUE = 1;
    static constexpr int FRAME_TEXT_TO_PICK = 1;
    static constexpr int FRAME_TEXT_TO_START = 2;

    WheelsPartContainer(Clip& scene, const Value& reply);

    void init() override;
    void gotResponse(const Value& reply) override;

    /// Sends the arrows' flags.
    OwnedCallback<std::string> sendFlags;

private:
    void makeArrows(bool allOn);
    void toggled(int index, bool on);
    void enableArrowsThatAreOff(bool enabled);
    void showPrompt();
    void refreshPicks();
    void showStatus(int spins, int multiplier);
    void start();
    std::string flagsText() const;
    // The offsets live only as long as the call that passes them, so the result has to be a vector
    // of its own and must not keep the initializer_list.
    std::vector<int> highlightsOf(int firstArrow, std::initializer_list<int> offsets) const;
    void onWheelsStopped();

    Ref<MultiWheelSet> wheels_;
    std::vector<Ref<AnimatedToggleTarget>> arrows_;
    // std::vector<bool> packs its elements: flags_[i] yields a proxy, not a bool&, so copy it into
    // a plain bool before keeping it.
    std::vector<bool> flags_;
    /// Signed: the server may send anything.
    int picksLeft_ = 0;
    // Until something else is assigned, the part holds 3 spins and a multiplier of 1.
    int spins_ = DEFAULT_SPINS_VALUE;
    int multiplier_ = DEFAULT_MULTIPLIER_VALUE;
    Ref<Clip> prompt_;
    Ref<BitmapTextField> picksText_;
    Ref<BitmapTextField> spinsText_;
    Ref<BitmapTextField> multiplierText_;
    Ref<DisplayObject> startButton_;
    Connection startClick_;
};

} // namespace solvenna::engine::tobbrick
