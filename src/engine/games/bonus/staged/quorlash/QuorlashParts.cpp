/*
 * Takes one pick on a row of targets and shows what the reply says of it. A tap shuts off the
 * scene's input and reaches clickHandler; gotResponse then finds the picked entry and plays the
 * target's win, whose end starts showOther for the rest of the row. Both outcomes go through
 * Target::reveal, which tweens the clip to the end of its state while showValue fills in the
 * value. Targets count from 0, but the reply's keys count from "id1".
 */
#include "engine/games/bonus/staged/quorlash/QuorlashParts.h"

#include "engine/core/CCasinoShared.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/bonus/staged/UnpickedReveal.h"
#include "engine/games/bonus/staged/quorlash/QuorlashSounds.h"
#include "engine/slot/bonus/BonusGame.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace solvenna::engine::quorlash {
namespace {

constexpr std::string_view MC_CONTAINER = "mcContainer";
constexpr std::string_view MC_TARGET = "mcTarget";
constexpr std::string_view MC_HITAREA = "mcHitarea";
constexpr std::string_view MC_VALUE = "mcValue";
constexpr std::string_view TXT_VALUE = "txtValue";
constexpr std::string_view BG_BOTTOM = "bgBottom";
constexpr std::string_view ITEM_PREFIX = "id";
constexpr int FIRST_PICK_FRAME = 1;

/// A target may show no value, and the lamps may stand on no backdrop of their own.
constexpr std::string_view OPTIONAL_ART[] = {MC_VALUE, BG_BOTTOM};
constexpr OptionalArt ART{OPTIONAL_ART};

// The frame is the value's place in PICKS_FRAMES: 2, 3 and 4 give frames 1, 2 and 3, and an
// unlisted 5 gives frame 1. The test for negatives keeps a value of -1 from matching the entry at
// place 0, which would give frame 0.
int pickFrameOf(int value) {
    const auto& frames = TargetDoor::PICKS_FRAMES;
    const auto found = std::ranges::find(frames, value);
    return found == frames.end() || value < 0 ? FIRST_PICK_FRAME : static_cast<int>(found - frames.begin());
}

} // namespace

Target::Target(Clip& clip, int id, TargetStyle style)
    : FrameTweenTarget(clip, id, {.up = "up", .over = "over"}, std::string(MC_HITAREA)), style_(style) {
    clip.gotoAndStop("up");
}

void Target::showTapped(Callback onRaised) {
    if (!enter(OVER))
        return;
    raise(std::move(onRaised));
    // The board listens for this event to play its over sound, so a tap is heard like a pointer
    // that comes over the target.
    clip().raise(EVENT_OVER);
}

void Target::showWin(int value, Callback onEnd) {
    reveal(WIN, value, std::move(onEnd));
}

void Target::showLose(int value, Callback onEnd) {
    reveal(LOSE, value, std::move(onEnd));
}

// The state's name serves as the label where the clip starts, and with "_end" added as the label
// where the tween ends. If enter refuses the state, nothing changes and onEnd is not called.
void Target::reveal(std::string_view state, int value, Callback onEnd) {
    if (!enter(state))
        return;
    // Stored before the tween starts, because showValue reads it from there.
    value_ = value;
    clip().gotoAndStop(std::string(state));
    if (style_.showsPicture)
        stopAt(ART.find<Clip>(clip(), MC_VALUE), value);
    tweenFrameTo(concat(state, "_end"), Ease::Linear, std::move(onEnd), [this] { showValue(); });
}

void Target::showValue() {
    Clip* value = ART.find<Clip>(clip(), MC_VALUE);
    if (value == nullptr)
        return;
    if (!style_.showsPicture) {
        // Made at the first call only, so that further calls during the tween neither build a
        // second field nor write the text again.
        if (!valueText_) {
            valueText_ = make<BitmapTextField>(value->child<TextField>(TXT_VALUE));
            valueText_->setText(std::to_string(value_));
        }
        return;
    }
    // Until one of these labels is reached the picture stays where reveal put it. A door of value
    // 4 is first sent to frame 4 and here to frame 3.
    const std::string& label = clip().currentFrameLabel();
    if (label == "set_win" || label == "set_lose")
        value->gotoAndStop(pickFrameOf(value_));
}

BaseContainer::BaseContainer(Clip& scene, int index)
    : engine::BaseContainer(scene), part_(scene.child<Clip>(concat(MC_CONTAINER, index))) {}

void BaseContainer::init() {
    const auto clips = part_->numbered<Clip>(MC_TARGET, 0);
    // The place in the row becomes the target's id, which later indexes targets_ and, plus one,
    // names the reply's entry.
    for (int id = 0; id < static_cast<int>(clips.size()); ++id) {
        targets_.push_back(makeTarget(*clips[id], id));
        targets_.back()->scope().nestIn(*this);
        targets_.back()->addListeners([this](int tapped) { onTap(tapped); });
    }
    part_->on(FrameTweenTarget::EVENT_OVER, this, [this] { play(SoundsVO::SOUND_ITEM_OVER); });
}

void BaseContainer::onTap(int id) {
    // One pick a level: nothing else takes the pointer until the reply has been shown.
    scene().setInputEnabled(false);
    // On the web the pick goes on at once; elsewhere it waits until the target has risen.
    if (BonusGame::casinoShared().isWeb())
        return clickHandler(id);
    targets_.at(id)->showTapped([this, id] { clickHandler(id); });
}

void BaseContainer::gotResponse(const Value& reply) {
    engine::BaseContainer::gotResponse(reply);
    // Target 0 reads "id1", target 1 reads "id2", and so on.
    const int value = reply["data"]["items"][concat(ITEM_PREFIX, selectedId() + 1)]["value"].integer();
    play(SoundsVO::SOUND_WIN);
    targets_.at(selectedId())->showWin(value, [this] { showOther(); });
}

void BaseContainer::showOther() {
    std::vector<UnpickedEntry> unpicked;
    // Collects the entries that were not selected and turns their keys back into places: "id3"
    // becomes index 2.
    for (const auto& [key, entry] : lastReply()["data"]["items"].members())
        if (key.starts_with(ITEM_PREFIX) && entry["selected"].number() == 0)
            unpicked.push_back({.index = Value(key.substr(ITEM_PREFIX.size())).integer() - 1,
                                .value = static_cast<double>(entry["value"].integer())});
    const UnpickedReveal reveal{.targetCount = targetCount(),
                                .wrongIdPrefix = std::nullopt,
                                .reveal = [this](const UnpickedEntry& entry, Callback onEnd) {
                                    // The index needs no check here, since run has already dropped
                                    // entries outside the row.
                                    targets_[entry.index]->showLose(static_cast<int>(entry.value), std::move(onEnd));
                                    return true;
                                }};
    reveal.run(unpicked, proceed);
}

SecondPartContainer::SecondPartContainer(Clip& scene, const Value& reply) : BaseContainer(scene, 1) {
    setLastReply(reply);
}

void SecondPartContainer::init() {
    BaseContainer::init();
    // The backdrop gives up input so that it cannot take the pointer from the lamps.
    if (DisplayObject* bottom = ART.find(part(), BG_BOTTOM))
        bottom->setInputEnabled(false);
}

} // namespace solvenna::engine::quorlash
