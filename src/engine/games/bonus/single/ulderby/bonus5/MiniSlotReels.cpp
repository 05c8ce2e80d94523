/*
 * Spins a row of reels and brings them to rest one after another. A stopped reel keeps turning and
 * compares its index with the machine's due_ at the end of each frame; when its turn comes it
 * clears its blur and rests, and reelSettled passes the turn on. Every reel must therefore get its
 * stop, or those after it turn on.
 */
#include "engine/games/bonus/single/ulderby/bonus5/MiniSlotReels.h"

#include "engine/Tweens.h"
#include "engine/slot/bonus/BonusGame.h"
#include "platform/core/Error.h"
#include "platform/core/Loop.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

MiniSlotReel::MiniSlotReel(MiniSlotReels& machine, Clip& clip, int index)
    : machine_(machine), clip_(clip), index_(index), symbol_(runtime().random().between(1, COUNT_SYMBOLS)) {
    clip.gotoAndStop(frameOfSymbol());
}

int MiniSlotReel::frameOfSymbol() const {
    // frameOf gives 0 for an unknown label, which is no frame, as frames count from 1.
    if (const int frame = clip_->frameOf(concat(LABEL_REEL_SYMBOL_PREFIX, symbol_)); frame != 0)
        return frame;
    return clip_->labels().empty() ? clip_->totalFrames() : clip_->labels().back().frame;
}

int MiniSlotReel::framesToGo(int current, int goal, int total) {
    // On a strip of 50 frames, 10 to 40 takes 30 frames, 40 to 10 takes 50 - 40 + 10 = 20, and 10
    // to 10 takes 50.
    return goal > current ? goal - current : total - current + goal;
}

void MiniSlotReel::spin() {
    // Drops a stop still waiting for its turn, so it cannot end the new spin.
    turnWatch_.cancel();
    tween(this, *clip_, DELAY_BLUR).filter(BlurFilter{.blurX = 0, .blurY = BLUR_SPINNING});
    clip_->play();
}

void MiniSlotReel::stop(int symbol) {
    symbol_ = symbol;
    turnWatch_.replace(onFrameEnd(this, [this] { settleWhenDue(); }));
}

void MiniSlotReel::settleWhenDue() {
    if (machine_->due() != index_)
        return;
    turnWatch_.cancel();
    settle();
}

void MiniSlotReel::settle() {
    const int frames = framesToGo(clip_->currentFrame(), frameOfSymbol(), clip_->totalFrames());
    // The clip plays on while the blur clears, and the tween lasts just the frames left, so its
    // end finds the strip at the symbol.
    tween(this, *clip_, Frames{static_cast<double>(frames)}).filter(BlurFilter{.blurX = 0, .blurY = 0}).then([this] {
        rest();
    });
}

void MiniSlotReel::rest() {
    clip_->stop();
    machine_->game_->host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "slotStop");
    machine_->reelSettled();
}

MiniSlotReels::MiniSlotReels(BonusGame& game, const Container& scene, std::string_view prefix, int count)
    : game_(game) {
    for (int index = 0; index < count; ++index) {
        auto& reel = reels_.emplace_back(make<MiniSlotReel>(*this, scene.child<Clip>(concat(prefix, index)), index));
        reel->scope().nestIn(*this);
    }
}

MiniSlotReel& MiniSlotReels::reel(int index) const {
    return *at(reels_, index, "the reels of the mini slot");
}

void MiniSlotReels::reelSettled() {
    if (++due_ < count())
        return;
    // Reset before the callback, so that a new round started from it begins at the first reel.
    due_ = 0;
    onSettled();
}

} // namespace solvenna::engine
