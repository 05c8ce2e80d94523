/*
 * Matches the wheel against the game's extended symbols and plays at most one reel-high clip on
 * each reel. The search must run first, because it records the reel, clip name and sound that the
 * showing then reads. Reels already taken or passed in as excluded are refused. As a step of its
 * own, it ends once the first clip has reached its loop and the first sound is over.
 */
#include "engine/slot/win/simple/ani/ExtendedAnimations.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameVO.h"
#include "engine/slot/win/WinArt.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/movie/Clip.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

bool hasWinOnReel(int reel) {
    return std::ranges::any_of(slotServer().GetWinPosition(),
                               [reel](const WinEntry& win) { return win.rowOn(reel) > 0; });
}

/// Of several entries for one symbol, the last counts.
std::map<int, const ExtendedSymbolStepVO*> entriesBySymbol() {
    std::map<int, const ExtendedSymbolStepVO*> entries;
    for (const ExtendedSymbolStepVO& entry : shared().Game->extendedSymbols)
        entries[entry.symbolId] = &entry;
    return entries;
}

} // namespace

void ExtendedAnimation::create() {
    addChild(clip_).setPosition(topCell_->localTo(*this));
    clip_->gotoAndPlay(1);
    // Only the looping depends on the label; the event goes out either way, so a step that waits
    // for it can end.
    clip_->playTo(START_LOOP, this, [this] {
        if (clip_->hasLabel(START_LOOP))
            clip_->loop(START_LOOP, clip_->totalFrames());
        raise(std::string(EVENT_SHOW_ANIMATION), {}, false);
    });
}

void ExtendedAnimation::dispose() {
    scope().close();
    clip_->cancelRun();
    clip_->stop();
    removeAllChildren();
    removeFromParent();
}

ExtendedAnimations::ExtendedAnimations(WinScene& scene, AnimationStepEnum step, std::vector<int> excludedReels)
    : scene_(scene), step_(step), excludedReels_(std::move(excludedReels)) {}

bool ExtendedAnimations::find() {
    found_.clear();
    const std::vector<int>& wheel = slotServer().GetWheel();
    for (const auto& [symbol, entry] : entriesBySymbol()) {
        if (entry->step != static_cast<int>(step_))
            continue;
        // The wheel is stored reel by reel: with 3 rows, index 7 is reel 2, row 1. The first
        // matching cell with a clip takes the reel, and later cells there are refused.
        for (int index = 0; index < countOf(wheel); ++index) {
            const int reel = index / CSlots::Height();
            const int row = index % CSlots::Height();
            if (at(wheel, index, "the wheel") != symbol || !canTake(reel, *entry))
                continue;
            const std::string name =
                hasIndex(entry->animation, row) ? trim(at(entry->animation, row, "the clips")) : "";
            if (hasAsset(name))
                found_.push_back({reel, name, entry->sound});
            else
                logLine(concat("no clip \"", name, "\" for the extended symbol ", symbol, " on row ", row));
        }
    }
    return !found_.empty();
}

// Reads what `find` has gathered so far, so its answer for a reel can change as the search goes
// on.
bool ExtendedAnimations::canTake(int reel, const ExtendedSymbolStepVO& entry) const {
    return hasIndex(scene_->cells, reel) && ArrayUtils::contains(entry.reels, reel) &&
           !ArrayUtils::contains(reels(), reel) && !ArrayUtils::contains(excludedReels_, reel) &&
           (!entry.showOnlyWhenThereIsWin || hasWinOnReel(reel));
}

std::vector<int> ExtendedAnimations::reels() const {
    std::vector<int> taken;
    for (const FoundSymbol& symbol : found_)
        taken.push_back(symbol.reelId);
    return taken;
}

void ExtendedAnimations::create() {
    for (const FoundSymbol& symbol : found_) {
        if (const Ref<Clip> clip = obtainSpareClip(symbol.animationName)) {
            // The clip covers the reel, so it is placed on the top cell whatever row the symbol
            // was found on.
            Clip& topCell = *at(at(scene_->cells, symbol.reelId, "the reels"), 0, "the reel's cells");
            clips_.emplace_back(add<ExtendedAnimation>(topCell, *clip))->create();
        }
    }
    // Those that join the all-lines step are silent, and nobody waits for them.
    if (found_.empty() || step_ != AnimationStepEnum::EXTENDED_SYMBOLS)
        return;

    const auto onEnd = [this] { countEnd(); };
    // Two ends are awaited, picture and sound. With no clip to be had, a skipped wait stands in
    // for the picture, or the count would stop at 1.
    if (clips_.empty())
        skipWait(found_.front().animationName, this, onEnd);
    else
        clips_.front()->on(ExtendedAnimation::EVENT_SHOW_ANIMATION, this, onEnd);
    // A sound that cannot start never calls back, so its end is counted here.
    if (!playStepSound(found_.front().sound, this, onEnd))
        countEnd();
}

void ExtendedAnimations::dispose() {
    scope().close();
    for (const Ref<ExtendedAnimation>& clip : std::exchange(clips_, {}))
        clip->dispose();
}

} // namespace solvenna::engine
