/*
 * Carries one target from its first frame to its hiding, as a chain of tweens, frame watches and a
 * timer. A click blocks the other targets through the game's blockClick, sends the request and
 * halts this target; the reply then updates the game's step and totals and either frees the next
 * shot or ends the shooting. Meanwhile the caption's animation plays out, the target waits and
 * hides, and the target of the last shot opens the game's outro.
 */
#include "engine/games/bonus/single/ulderby/bonus2/Target.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/games/bonus/single/ulderby/bonus2/UlderbyBonus2.h"
#include "engine/slot/bonus/NumberAnimation.h"
#include "platform/core/Loop.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"

#include <cmath>

namespace solvenna::engine::ulderby {

namespace {

constexpr GlowFilter HOVER_GLOW{.color = Color::rgb(0xB22222, 0.7), .blurX = 6, .blurY = 6, .strength = 5};

} // namespace

// Without randomize the travel is half the clip. With it, a clip of 200 frames gives 15 + random *
// 170 / 2, so from 15 to 99 frames, which never passes the middle.
int Target::travelFrames(int total, bool randomize, double random) {
    if (!randomize)
        return total / 2;
    return static_cast<int>(std::floor(FRAME_IDENT + random * (total - 2 * FRAME_IDENT) / 2));
}

// Keeps the speed the same for every length: 100 frames take 4 s, so 50 take 2 s.
Seconds Target::travelTime(int frames) {
    return BASE_TRAVEL_TIME * frames / BASE_FRAME_COUNT;
}

Target::Target(UlderbyBonus2& game, Clip& clip, bool randomize, bool moveForward) : game_(game), clip_(clip) {
    const int total = clip.totalFrames();
    const int frames = travelFrames(total, randomize, runtime().random().unit());
    travel_ = travelTime(frames);
    // A backward target starts on the last frame and counts down: with 200 frames and a travel of
    // 60 it goes from 200 to 140, a forward one from 1 to 60.
    destination_ = moveForward ? frames : total - frames;
    clip.gotoAndStop(moveForward ? 1 : total);
    clip.setHandCursor(true);
    clip.setChildrenPointerEnabled(false);
    Clip& animation = clip.child<Clip>("mcAnimation");
    animation.gotoAndStop(1);
}

void Target::move() {
    clip_->setPointerEnabled(true);
    click_ = clip_->onClick(this, [this] { shoot(); });
    if (shared().isWeb()) {
        rollOver_ = clip_->onRollOver(this, [this] { clip_->setFilters({HOVER_GLOW}); });
        rollOut_ = clip_->onRollOut(this, [this] { clip_->setFilters({}); });
    }
    travelTween_ = tween(this, *clip_, travel_).frame(destination_).linear();
}

void Target::disable() {
    clip_->setHandCursor(false);
    clip_->setPointerEnabled(false);
    click_.cancel();
    rollOver_.cancel();
    rollOut_.cancel();
    travelTween_.cancel();
}

void Target::shoot() {
    if (game_->blockClick)
        return;
    // Set before the request, so a click on any other target is ignored until the reply clears it.
    game_->blockClick = true;
    game_->perfomShot();
    game_->host().GetBonusData(game_->step + 1, game_->step, this, [this](const Value& answer) { onReply(answer); });
    disable();
}

void Target::onReply(const Value& answer) {
    const Value level = answer["data"]["level"];
    // The step has to be taken from the reply first, because the hit's own entry is filed under
    // the new step: a next of 3 reads "id3".
    game_->step = level["next"].integer();
    const Value result = level["result"];
    const double value = result[concat("id", game_->step)].numberAt("value", 0);
    showCaption(value > 0 ? game_->host().currency() + NumberAnimation::TruncToString2(value, true) : LOSE_CAPTION);
    game_->updateData(value);
    const Value finish = result["finish"];
    // A missing or null finish ends the shooting too; only a finish of 0 lets it go on.
    if (!finish.exists() || finish.number() != 0 || value < 0) {
        // Read later by hide, which opens the outro only for this target. blockClick stays true on
        // this path, so no further shot is possible.
        last_ = true;
        game_->finish(answer);
    } else {
        game_->blockClick = false;
    }
}

void Target::showCaption(const std::string& caption) {
    Clip& animation = clip_->child<Clip>("mcAnimation");
    animation.gotoAndPlay(2);
    game_->bitmapText(animation, "mcTxt.txtValue").setText(caption);
    // Adding the clip to its own parent again moves it to the top, so the other targets don't
    // cover the caption.
    if (Container* parent = clip_->parent())
        parent->addChild(clip_);
    animationWatch_ = onFrameEnd(this, [this] { waitForAnimationEnd(); });
}

void Target::waitForAnimationEnd() {
    Clip& animation = clip_->child<Clip>("mcAnimation");
    if (!animation.isOnLastFrame())
        return;
    // The watch runs at the end of each frame, so it is cancelled before the timer is set;
    // otherwise every further frame would set another one.
    animationWatch_.cancel();
    animation.stop();
    game_->host().RunInTime(this, WIN_TXT_TIME, [this] { hide(); });
}

void Target::hide() {
    clip_->setVisible(false);
    if (last_)
        game_->showPopup();
}

} // namespace solvenna::engine::ulderby
