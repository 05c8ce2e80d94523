/*
 * Plays the levels of the bonus on its clip: a wheel to spin and two boards of targets to pick
 * from. A level sets up its art in init, which its constructor calls, and takes the pointer once
 * showed has run. A click goes out through clickHandler, and the server's answer comes back to
 * gotResponse, which spins the wheel or turns a target over. When the level is over, proceedTo
 * hands the game the next level, as the shared rules give it.
 */
#include "engine/games/bonus/levelwheel/LevelContainers.h"

#include "engine/Tweens.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/MoneyFormatter.h"
#include "platform/text/TextField.h"

#include <cmath>

namespace solvenna::engine {

namespace {

constexpr Seconds BOTTOM_TEXT_FADE = 1.5s;
constexpr Seconds BACK_ROTATION_TIME = 1s;
constexpr Seconds REST_BEFORE_SLIDE = 0.3s;
constexpr Seconds SLIDE_TIME = 3s;
constexpr Seconds REST_TIME = 1.3s;

Ref<BitmapTextField> textOf(const Container& holder, std::string_view name) {
    if (auto* field = holder.find<TextField>(name))
        return make<BitmapTextField>(*field);
    return {};
}

void setTextIfPresent(const Ref<BitmapTextField>& field, std::string text) {
    if (field)
        field->setText(std::move(text));
}

} // namespace

// The free-spin pick reads these totals by reference, so a key missing from a reply leaves its
// last number in use: spins of 8 stay 8 after a reply that has just "finished".
void LevelBonusParams::parseParams(const Value& data) {
    const auto whole = [&data](std::string_view key, int& field) {
        if (data[key].exists())
            field = data[key].integer();
    };
    whole("spins", spins);
    whole("spinsMultiplier", spinsMultiplier);
    whole("coinsMultiplier", coinsMultiplier);
    whole("countStep", countStep);
    whole("finished", finished);
    if (data["coins"].exists())
        coins = data.numberAt("coins", 0);
}

void LevelContainer::dispose() {
    proceedTo = {};
    BaseContainer::dispose();
}

// The four suffixes are the ones that getWinTypeString returns, so a new win type has to be added
// in both places.
LevelTarget::LevelTarget(Clip& clip, int index)
    : BoardTarget(clip, index, {"", "_multiplier", "_freespins", "_collect"}, "mcHitArea") {}

std::string LevelTarget::getWinTypeString(int winType) const {
    switch (winType) {
    case WIN_TYPE_MULTIPLIER: return "_multiplier";
    case WIN_TYPE_FREESPINS: return "_freespins";
    case WIN_TYPE_COLLECT: return "_collect";
    default: return "";
    }
}

void LevelTarget::showResult(double value, int winType, Callback callback, bool isOther) {
    BoardTarget::showResult(value, winType, std::move(callback), isOther);
    // Only a run that passes the first frame labelled "txt" shows the coins: the others end without them.
    if (winType != WIN_TYPE_EMPTY)
        return;
    atMidPoint(labelNamed({VALUE_LABEL}), [this, value] {
        showText("mcText.txtValue", MoneyFormatter::trimZeros(MoneyFormatter::getFull(value)));
        // Frames count from 1 and the draw from 0, so a clip of 6 frames gets a picture from 1 to
        // 6.
        if (Clip* item = clip().find<Clip>("mcItem"))
            item->gotoAndStop(1 + runtime().random().below(item->totalFrames()));
    });
}

// The wheel

WheelContainer::WheelContainer(Clip& scene, double betPerLine, const LevelContainerRules& rules)
    : LevelContainer(scene, rules), jackpotAvailable_(isJackpotAvailable(betPerLine)) {
    init();
}

int WheelContainer::getNextLevelId(int position) const {
    return rules().levelAt(position);
}

void WheelContainer::init() {
    wheel_ = scene().find<Clip>("mcWheel");
    if (wheel_ == nullptr) {
        logLine("WheelContainer: the bonus has no \"mcWheel\"; the wheel takes no click");
        return;
    }
    // The bet is cut to a whole number before the test: 9.99 counts as 9, misses the threshold of
    // 10 and leaves the mark on the wheel.
    if (jackpotAvailable_)
        wheel_->child("mcIsNotAvailable").setVisible(false);
    for (Clip* sector : wheel_->numbered<Clip>("mcSector", 0))
        sector->gotoAndStop(1);
}

void WheelContainer::showed() {
    Clip& arrow = scene().child<Clip>("mcArrow");
    arrow.setInputEnabled(false);
    arrow.onLastFrame(this, [&arrow] { arrow.stop(); });
    if (wheel_ == nullptr)
        return;
    if (DisplayObject* area = wheel_->find("mcHitArea"))
        wheel_->setHitArea(area);
    for (int i = 0; i < scene().numChildren(); ++i)
        if (auto* clip = dynamic_cast<Clip*>(scene().children()[i].get()); clip != nullptr && clip != wheel_)
            clip->setPointerEnabled(false);
    wheel_->setPointerEnabled(true);
    wheel_->setChildrenPointerEnabled(false);
    wheel_->setClickable();
    wheel_->onClick(this, [this] { onClick(); });
}

// The handler goes first, so a second click cannot send a second request. The wheel winds back 2
// degrees, and the request leaves when that ends; the spin itself waits for the reply, which
// brings the position.
void WheelContainer::onClick() {
    wheel_->off(this);
    wheel_->setClickable(false);
    scene().child("mcArrow").setVisible(false);
    if (DisplayObject* bottomText = scene().find("mcBottomText"))
        tween(this, *bottomText, BOTTOM_TEXT_FADE).alpha(0).ease(Ease::QuadOut);
    tween(this, *wheel_, BACK_ROTATION_TIME).rotationBy(-BACK_ROTATION).ease(Ease::SineOut).then([this] {
        clickHandler(0);
    });
}

void WheelContainer::gotResponse(const Value& reply) {
    setLastReply(reply);
    launch(reply["data"]["position"].integer());
}

void WheelContainer::launch(int position) {
    stopPosition_ = position;
    if (wheel_ == nullptr)
        return onTurnEnd();
    killTweensOf(*wheel_);
    // Four full turns, then the sector, then its middle less up to 10 degrees. Position 3 gives
    // 1440 + 135 + 22.5 = 1597.5 for a draw of 0 and 1587.5 for a draw of 1, both inside that
    // sector's span from 1575 to 1620.
    const double angle =
        ROTATION_TIMES * 360.0 + SECTOR_ANGLE * position + SECTOR_ANGLE / 2 - SECTOR_RANDOM * runtime().random().unit();
    tween(this, *wheel_, ROTATION_TIME)
        .rotation(angle)
        .ease(Ease::SineOut)
        .onStep([this] { clickOnSectorChange(); })
        .then([this] { onTurnEnd(); });
}

void WheelContainer::clickOnSectorChange() {
    // The 180 keeps the number from going negative after the wind-up: -2 degrees gives 178 / 45,
    // sector 3, and 0 degrees gives sector 4, a change that clicks. The number runs four ahead of
    // the resting position, which does not matter, as it is compared just with the one before.
    const int sector = static_cast<int>(std::floor((wheel_->rotation() + 180) / SECTOR_ANGLE)) % SECTORS_COUNT;
    if (lastSector_ != -1 && sector != lastSector_)
        playSound("bonus_wheel_click", false);
    lastSector_ = sector;
}

void WheelContainer::onTurnEnd() {
    if (wheel_ == nullptr)
        return showSector();
    // Below the jackpot's bet the wheel rests briefly and slides back 45 degrees, from position 4
    // to 3. The position changes before the slide starts, so showSector plays sector 3 and asks
    // for its level.
    if (stopPosition_ == JACKPOT_POSITION && !jackpotAvailable_) {
        stopPosition_ = JACKPOT_POSITION - 1;
        tween(this, *wheel_, SLIDE_TIME)
            .rotationBy(-SECTOR_ANGLE)
            .ease(Ease::ExpoOut)
            .delay(REST_BEFORE_SLIDE)
            .onStep([this] { clickOnSectorChange(); })
            .then([this] { showSector(); });
        return;
    }
    delayedCall(this, REST_TIME, [this] { showSector(); });
}

void WheelContainer::showSector() {
    const int level = getNextLevelId(stopPosition_);
    Clip* sector = wheel_ != nullptr ? wheel_->find<Clip>(concat("mcSector", stopPosition_)) : nullptr;
    // A missing sector clip costs its animation and sound, but the level still has to proceed or
    // the bonus would stop here.
    if (sector == nullptr) {
        logLine(concat("WheelContainer: the wheel has no \"mcSector", stopPosition_, "\"; it goes on at once"));
        return proceedTo(level);
    }
    playSound(rules().bigWinAt(stopPosition_) ? "bonus_win" : "bonus_win_freespins", false);
    sector->playOnce(this, [this, level] { proceedTo(level); });
}

// The status bar

StatusBar::StatusBar(Clip& clip)
    : clip_(clip), freespins_(textOf(clip, "txtFreespins")), multiplier_(textOf(clip, "txtMultiplier")) {
    clip.setInputEnabled(false);
    setTextIfPresent(freespins_, "");
    setTextIfPresent(multiplier_, "");
    setValues();
}

void StatusBar::setValues(int freespins, int multiplier) {
    setTextIfPresent(freespins_, concat(freespins));
    setTextIfPresent(multiplier_, concat("x", multiplier));
}

// The picks

LevelPick::LevelPick(Clip& scene, std::string_view clipName, const LevelContainerRules& rules)
    : LevelContainer(scene, rules), clip_(scene.child<Clip>(clipName)) {}

// The count is read before the new target joins the list, so the first target gets index 0 and the
// second index 1. A pick reports that index, and show finds the target by it.
void LevelPick::init() {
    for (Clip* art : clip_->numbered<Clip>("mcTarget", 0)) {
        const Ref<LevelTarget>& target = targets_.emplace_back(make<LevelTarget>(*art, targetCount()));
        target->scope().nestIn(*this);
        target->addListeners([this](int index) { clickHandler(index); });
    }
}

void LevelPick::showed() {
    clip_->setInputEnabled(true);
    if (DisplayObject* layout = clip_->find("mcLayout"))
        layout->setPointerEnabled(false);
}

// On false, onShown is dropped without being called, so a caller that depends on it has to run it
// itself, as both gotResponse methods do.
bool LevelPick::show(int index, double value, int winType, Callback onShown, bool isOther) {
    if (index < 0 || index >= targetCount()) {
        logLine(concat("id \"", index, "\" from response is wrong"));
        return false;
    }
    targets_[index]->showResult(value, winType, std::move(onShown), isOther);
    return true;
}

void LevelPick::removeListeners() {
    for (const Ref<LevelTarget>& target : targets_)
        target->removeListeners();
}

FreespinsContainer::FreespinsContainer(Clip& scene, const LevelBonusParams& params, const LevelContainerRules& rules)
    : LevelPick(scene, "freespinsContainer", rules), params_(params) {
    // The call stands here because a virtual call in the constructor of LevelPick would not reach
    // this class's init.
    init();
}

void FreespinsContainer::init() {
    LevelPick::init();
    clip().on(PickTarget::EVENT_OVER, this, [this] { playSound("bonus_fs_over", false); });
    const Ref<StatusBar> bar = make<StatusBar>(clip());
    bar->scope().nestIn(*this);
    statusBar_ = bar;
}

// Item ids count from 1, so target 0 is looked up as "id1". The target's run ends in
// updateStatusBar while picks remain, and in showOther once "finished" is 1.
void FreespinsContainer::gotResponse(const Value& reply) {
    setLastReply(reply);
    const Value item = reply["data"]["items"][concat("id", selectedId() + 1)];
    lastWinType_ = item["type"].integer();
    const auto value = static_cast<double>(static_cast<unsigned>(item["value"].integer()));
    const bool finished = reply["data"]["finished"].integer() == 1;
    const Callback next = finished ? Callback([this] { showOther(); }) : Callback([this] { updateStatusBar(); });
    // The game locks the scene's input when it sends a pick. Without this call a reply that names
    // no target would leave it locked.
    if (!show(selectedId(), value, lastWinType_, next, false))
        next();
    playSound("bonus_fs_open", false);
}

void FreespinsContainer::updateStatusBar() {
    statusBar_->setValues(params_.spins, params_.spinsMultiplier);
    scene().setInputEnabled(true);
    playSound(lastWinType_ == LevelTarget::WIN_TYPE_FREESPINS ? "bonus_fs_win1" : "bonus_fs_win2", false);
}

// Turns over the items that were not picked and then leaves the level. Several runs may carry the
// continuation, so continued_ lets the first one through and drops the rest.
void FreespinsContainer::showOther() {
    const Callback continuation = [this] {
        if (!std::exchange(continued_, true))
            proceedTo(rules().afterFreeSpinPick);
    };
    bool carried = false;
    for (const auto& [key, item] : lastReply()["data"]["items"].members()) {
        if (!key.starts_with("id") || item["selected"].integer() != 0)
            continue;
        const int index = toInt(toNumber(key.substr(2))) - 1;
        const auto value = static_cast<double>(static_cast<unsigned>(item["value"].integer()));
        const bool carries = !carried || rules().everyRevealContinues;
        // show stands left of the &&, so targets that carry nothing are turned over too. A failed
        // show leaves carried unset: if "id0" comes first, its index -1 is refused and the next
        // item carries the continuation.
        carried |= show(index, value, item["type"].integer(), carries ? continuation : Callback(), true) && carries;
    }
    // With nothing left to turn over, nothing would carry the continuation: the pop-up follows at once.
    if (!carried)
        continuation();
    playSound("bonus_fs_win3", false);
}

// Turns the recorded targets over with no callback, so nothing moves on by itself. Totals of 0 or
// less give way to 5 spins and x1.
void FreespinsContainer::restore(const Value& record) {
    setLastReply(record);
    for (const auto& [key, item] : record["data"]["items"].members())
        if (key.starts_with("id"))
            show(toInt(toNumber(key.substr(2))) - 1, item["value"].integer(), item["type"].integer(), {}, false);
    statusBar_->setValues(params_.spins > 0 ? params_.spins : StatusBar::DEFAULT_FREESPINS_COUNT,
                          params_.spinsMultiplier > 0 ? params_.spinsMultiplier : StatusBar::DEFAULT_MULTIPLIER);
}

CoinsContainer::CoinsContainer(Clip& scene, const LevelContainerRules& rules)
    : LevelPick(scene, "coinsContainer", rules) {
    init();
}

void CoinsContainer::init() {
    LevelPick::init();
    if (Clip* bottomText = clip().find<Clip>("mcBottomText"))
        bottomText->gotoAndStop(1);
}

// The coins come from the reply's top-level "win", not from an item. They go out as WIN_TYPE_EMPTY
// because that is the type for which LevelTarget writes the value on the target.
void CoinsContainer::gotResponse(const Value& reply) {
    setLastReply(reply);
    const auto coins = static_cast<double>(static_cast<unsigned>(reply["win"].integer()));
    const Callback next = [this] { proceedTo(rules().afterCoinsPick); };
    if (!show(selectedId(), coins, LevelTarget::WIN_TYPE_EMPTY, next, false))
        next();
    playSound("bonus_mystery_win", false);
    removeListeners();
}

// Sets off the text that init held on its first frame.
void CoinsContainer::onShowPopup() {
    if (Clip* bottomText = clip().find<Clip>("mcBottomText"))
        bottomText->playOnce(this, {});
}

} // namespace solvenna::engine
