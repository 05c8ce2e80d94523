// The two levels of WistraneBonus3 on the scene's "mcContainer<i>": the baskets, of which the player opens one to learn
// how many lives the jars level gives, and the jars, which the player opens until the server finishes the bonus.
#pragma once

#include "engine/games/blocks/BaseContainer.h"
#include "engine/games/bonus/staged/UnpickedReveal.h"
#include "engine/games/bonus/staged/wistrane/bonus3/WistraneTargets.h"

#include <set>

namespace solvenna::engine::wistrane3 {

class BaseContainer : public engine::BaseContainer {
public:
    /// The level can take no more picks, so that it is over whatever the last reply says.
    virtual bool isEmptied() const = 0;

protected:
    BaseContainer(Clip& scene, int index);

    Clip& level() const { return *level_; }
    /// A target for every "mcTarget<n>" of the level, from 0 on, each offered for a pick; `hoverSound` plays as one
    /// rises under the pointer or at a tap.
    template <class T>
    std::vector<Ref<T>> makeTargets(std::string_view hoverSound);
    /// The targets that the last reply lists as not picked turn over; the first of them that does carries `proceed`,
    /// which runs at once when there is none.
    void revealUnpicked(int targetCount, std::function<bool(const UnpickedEntry& entry, Callback onEnd)> turnOver);
    /// The value of target `index`'s item in the last reply.
    int valueOf(int index) const;

private:
    void onTap(Target& target);
    void pick(int index);

    Ref<Clip> level_;
};

/// One pick: the basket shows its lives, the others what they held, and the level is over.
class FirstPartContainer final : public BaseContainer {
public:
    explicit FirstPartContainer(Clip& scene);

    void init() override;
    void gotResponse(const Value& reply) override;
    void showOther() override;
    /// Its one basket has been picked.
    bool isEmptied() const override { return picked_; }

private:
    std::vector<Ref<TargetBacket>> baskets_;
    bool picked_ = false;
};

/// Picks until the server says the bonus is over: a good jar fills the big jar, an empty one costs a life.
class SecondPartContainer final : public BaseContainer {
public:
    /// `reply` is the one that opened the level, or the restore record: the lives are counted from it.
    SecondPartContainer(Clip& scene, const Value& reply);

    void init() override;
    void restore(const Value& record) override;
    void gotResponse(const Value& reply) override;
    void showOther() override;
    /// Every jar has been opened.
    bool isEmptied() const override { return opened_.size() >= jars_.size(); }

private:
    void countLives();
    void onTargetResultComplete(bool good);

    std::vector<Ref<TargetJars>> jars_;
    std::set<int> opened_;
    int picksTotal_ = 0;
    int picksLeft_ = 0;
    int fillLevel_ = 1;
    Ref<Jar> jar_;
    Ref<Lives> lives_;
};

} // namespace solvenna::engine::wistrane3
