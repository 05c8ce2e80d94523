/*
 * Runs the two levels of targets, baskets and jars, from the tap to the turning over of what was
 * not picked. A tap switches the level's input off and passes the index to clickHandler; the reply
 * then comes to gotResponse(), which shows the picked target's result. The baskets take one pick,
 * then reveal the others and proceed. The jars change the fill or the lives after each result and
 * either open the shelf again or reveal the rest. init() must run before gotResponse() and
 * restore(), as it creates the targets.
 */
#include "engine/games/bonus/staged/wistrane/bonus3/WistraneLevels.h"

#include "engine/core/CCasinoShared.h"
#include "engine/games/bonus/staged/wistrane/bonus3/Wistrane3Sounds.h"
#include "engine/slot/bonus/BonusGame.h"
#include "platform/core/Strings.h"

namespace solvenna::engine::wistrane3 {
namespace {

constexpr std::string_view MC_CONTAINER = "mcContainer";
constexpr std::string_view MC_TARGET = "mcTarget";
constexpr std::string_view ITEM_PREFIX = "id";
constexpr int FIRST_TARGET = 0;
constexpr int FIRST_FILL_LEVEL = 1;

// Targets count from 0 and the server's keys from 1: index 4 is id5. forEachItem() does the
// reverse.
std::string itemKey(int index) {
    return concat(ITEM_PREFIX, index + 1);
}

bool isSelected(const Value& record) {
    return record["selected"].number() == 1;
}

/// The records of a list of items, by the index of their target: it comes from the server, so it may lie outside the
/// board.
template <class Visit>
void forEachItem(const Value& items, Visit visit) {
    // Members whose key lacks the prefix are skipped; id0 would be passed on as -1.
    for (const auto& [key, record] : items.members())
        if (key.starts_with(ITEM_PREFIX))
            visit(Value(key.substr(ITEM_PREFIX.size())).integer() - 1, record);
}

} // namespace

BaseContainer::BaseContainer(Clip& scene, int index)
    : engine::BaseContainer(scene), level_(scene.child<Clip>(concat(MC_CONTAINER, index))) {}

template <class T>
std::vector<Ref<T>> BaseContainer::makeTargets(std::string_view hoverSound) {
    std::vector<Ref<T>> targets;
    for (Clip* clip : level_->numbered<Clip>(MC_TARGET, FIRST_TARGET)) {
        // A target's index is its place in the vector, so gotResponse() can look it up by the
        // selected id.
        const Ref<T> target = make<T>(*clip, static_cast<int>(targets.size()));
        target->scope().nestIn(*this);
        // The listener holds a plain reference, not a Ref, so the target doesn't own itself
        // through its own listener.
        target->addListeners([this, &target = *target](int) { onTap(target); });
        targets.push_back(target);
    }
    level_->on(FrameTweenTarget::EVENT_OVER, this, [this, hoverSound] { play(hoverSound); });
    return targets;
}

void BaseContainer::onTap(Target& target) {
    // On the web the pick goes out at once; elsewhere it waits for the tap to be shown, with the
    // input off so that no second tap comes in between.
    if (BonusGame::casinoShared().isWeb())
        return pick(target.index());
    level_->setInputEnabled(false);
    target.showTapped([this, index = target.index()] { pick(index); });
}

void BaseContainer::pick(int index) {
    level_->setInputEnabled(false);
    clickHandler(index);
}

int BaseContainer::valueOf(int index) const {
    return lastReply()["data"]["items"][itemKey(index)]["value"].integer();
}

void BaseContainer::revealUnpicked(int targetCount,
                                   std::function<bool(const UnpickedEntry& entry, Callback onEnd)> turnOver) {
    std::vector<UnpickedEntry> unpicked;
    forEachItem(lastReply()["data"]["items"], [&unpicked](int index, const Value& record) {
        // Only records marked 0 are gathered, which leaves out the picked one.
        if (record["selected"].number() == 0)
            unpicked.push_back({.index = index, .value = static_cast<double>(record["value"].integer())});
    });
    const UnpickedReveal reveal{.targetCount = targetCount, .wrongIdPrefix = std::nullopt, .reveal = turnOver};
    reveal.run(unpicked, proceed);
}

FirstPartContainer::FirstPartContainer(Clip& scene) : BaseContainer(scene, 0) {}

void FirstPartContainer::init() {
    baskets_ = makeTargets<TargetBacket>(SoundsVO::SOUND_BASKET_OVER);
}

void FirstPartContainer::gotResponse(const Value& reply) {
    engine::BaseContainer::gotResponse(reply);
    picked_ = true;
    // A selected id outside the baskets throws here, as at() checks the range.
    baskets_.at(selectedId())->showWin(valueOf(selectedId()), [this] { showOther(); });
    play(SoundsVO::SOUND_BASKET_OPEN);
}

void FirstPartContainer::showOther() {
    // The level takes one pick: its input stays off.
    revealUnpicked(static_cast<int>(baskets_.size()), [this](const UnpickedEntry& entry, Callback onEnd) {
        return baskets_[entry.index]->showLose(static_cast<int>(entry.value), std::move(onEnd));
    });
}

SecondPartContainer::SecondPartContainer(Clip& scene, const Value& reply) : BaseContainer(scene, 1) {
    setLastReply(reply);
}

void SecondPartContainer::init() {
    jars_ = makeTargets<TargetJars>(SoundsVO::SOUND_JAR_OVER);
    // The lives are counted first, because Lives is built with picksTotal_.
    countLives();
    fillLevel_ = FIRST_FILL_LEVEL;
    jar_ = make<Jar>(level());
    jar_->scope().nestIn(*this);
    lives_ = make<Lives>(level(), picksTotal_);
    lives_->scope().nestIn(*this);
    jar_->update(fillLevel_, false);
    lives_->update(picksLeft_, false);
}

void SecondPartContainer::countLives() {
    const Value data = lastReply()["data"];
    // The selected basket's value gives the lives. Once a history exists the basket stands there,
    // and the items are jars; before that the items are still the baskets. A basket of 3 with one
    // jar of value 0 leaves 3 - 1 = 2.
    const Value picked = data.has("history") ? data["history"]["level1"] : data["items"];
    forEachItem(picked, [this](int, const Value& record) {
        if (isSelected(record))
            picksTotal_ = record["value"].integer();
    });
    picksLeft_ = picksTotal_;
    if (!data.has("history"))
        return;
    forEachItem(data["items"], [this](int, const Value& record) {
        if (record["value"].integer() == 0)
            --picksLeft_;
    });
}

void SecondPartContainer::restore(const Value& record) {
    forEachItem(record["data"]["items"], [this](int index, const Value& item) {
        if (index < 0 || index >= static_cast<int>(jars_.size()))
            return;
        const bool good = item["value"].integer() > 0;
        opened_.insert(index);
        jars_[index]->restore(good);
        // The fill starts at 1, so two good jars give 3. Lost lives are not counted here:
        // countLives() did that in init().
        if (good)
            ++fillLevel_;
    });
    jar_->update(fillLevel_, false);
}

void SecondPartContainer::gotResponse(const Value& reply) {
    engine::BaseContainer::gotResponse(reply);
    const bool good = valueOf(selectedId()) > 0;
    opened_.insert(selectedId());
    jars_.at(selectedId())->showResult(good, [this, good] { onTargetResultComplete(good); });
    play(good ? SoundsVO::SOUND_JAR_WIN : SoundsVO::SOUND_JAR_LOSE);
}

void SecondPartContainer::onTargetResultComplete(bool good) {
    if (good) {
        jar_->update(++fillLevel_);
        play(SoundsVO::SOUND_FILL_UP);
    } else {
        lives_->update(--picksLeft_);
        play(SoundsVO::SOUND_LOST_LIFE);
    }
    // Once the server has ended the bonus the shelf takes no more picks, while the outro lies over it. A shelf with no
    // jar left ends it all the same, though the reply did not say so: no pick could.
    if (lastReply()["data"]["finishBonus"].integer() == 1 || isEmptied())
        return showOther();
    // showOther() leaves the input off; only a shelf that goes on gets back what pick() switched
    // off.
    proceed();
    level().setInputEnabled(true);
}

void SecondPartContainer::showOther() {
    revealUnpicked(static_cast<int>(jars_.size()), [this](const UnpickedEntry& entry, Callback onEnd) {
        return jars_[entry.index]->showOther(entry.value > 0, std::move(onEnd));
    });
}

} // namespace solvenna::engine::wistrane3
