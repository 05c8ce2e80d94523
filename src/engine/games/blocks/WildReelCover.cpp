/*
 * Keeps two lists for a run: the reels that count as covered, and the clips that lie over them.
 * They need not match, since a reel is listed even when its clip is missing, and a reel covered
 * twice has one entry but two clips. Clips enter the second list through `place` or when an intro
 * gives way, and leave it through `remove`.
 */
#include "engine/games/blocks/WildReelCover.h"

#include "engine/basecore/CModule.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

#include <algorithm>

namespace solvenna::engine {

WildReelCover::WildReelCover(CModule& feature, const CSlots& reelsView, Container& parent)
    : feature_(feature), positions_(reelsView.symbolsPositions()), layer_(placeNew<Container>(feature, parent)) {
    layer_->setInputEnabled(false);
}

bool WildReelCover::covers(int reel) const {
    return ArrayUtils::contains(reels_, reel);
}

Clip* WildReelCover::cover(int reel, std::string_view clipName) {
    Clip* clip = place(reel, clipName);
    if (clip != nullptr)
        clip->gotoAndPlay(1);
    return clip;
}

Clip* WildReelCover::coverWithIntro(int reel, std::string_view intro, std::string_view standing) {
    Clip* clip = place(reel, intro);
    if (clip == nullptr)
        return nullptr;
    // The name is kept as a view until the intro ends, so its characters must live that long, as
    // those of a literal do.
    clip->playOnce(&feature_, [this, clip, standing] { standInPlaceOf(*clip, standing); });
    return clip;
}

Clip* WildReelCover::place(int reel, std::string_view clipName) {
    if (!covers(reel))
        reels_.push_back(reel);
    // Positions run reel by reel from the top: with a height of 3, reel 2 starts at cell 6. With
    // 15 positions, reel 5 would start at 15 and is refused.
    const int topCell = reel * CSlots::Height();
    if (topCell < 0 || topCell >= countOf(positions_)) {
        logLine(concat(typeName(typeid(feature_)), " can not cover reel ", reel));
        return nullptr;
    }
    Clip* clip = findSpareAsset(clipName);
    if (clip == nullptr) {
        logLine(concat(typeName(typeid(feature_)), " can not find resource: ", clipName));
        return nullptr;
    }
    layer_->addChild(*clip).setPosition(positions_[topCell]);
    clips_.emplace_back(*clip);
    return clip;
}

// The standing clip takes the intro's position and is added before the intro goes, so the reel is
// not bare in between. If it is missing, the intro goes all the same.
void WildReelCover::standInPlaceOf(Clip& intro, std::string_view standing) {
    intro.stop();
    if (Clip* clip = findSpareAsset(standing)) {
        layer_->addChild(*clip).setPosition(intro.position());
        clip->gotoAndStop(1);
        clips_.emplace_back(*clip);
    } else {
        logLine(concat(typeName(typeid(feature_)), " can not find resource: ", standing));
    }
    remove(intro);
}

// Cancels the feature's callbacks too, so that an intro taken away early does not call
// standInPlaceOf later.
void WildReelCover::remove(Clip& clip) {
    std::erase_if(clips_, [&clip](const Ref<Clip>& held) { return held.get() == &clip; });
    clip.cancelCallbacks(&feature_);
    clip.cancelRun();
    clip.removeFromParent();
}

void WildReelCover::mute(int reel) const {
    feature_.SendMessageExclude(SlotSoundsMessages::SET_REELS_NO_SOUND, reel);
}

void WildReelCover::unmuteAll() const {
    feature_.SendMessageExclude(SlotSoundsMessages::SET_REELS_NO_SOUND, std::nullopt);
}

void WildReelCover::leaveOutOfWins(std::span<const int> reels) {
    // Outside free spins, or without a win, the reported positions stay untouched.
    if (!shared().IsFreeRotating || !(slotServer().GetWin() > 0) || reels.empty())
        return;
    // Positions is indexed by reel: with reel 2 covered, {1, 1, 1, 1, 0} becomes {1, 1, 0, 1, 0}.
    for (WinEntry& win : slotServer().GetWinPosition())
        for (const int reel : reels)
            if (reel >= 0 && reel < countOf(win.Positions))
                win.Positions[reel] = 0;
}

void WildReelCover::release() {
    // Each `remove` erases the last entry itself, which is what ends the loop.
    while (!clips_.empty())
        remove(*clips_.back());
    layer_->removeAllChildren();
    reels_.clear();
}

} // namespace solvenna::engine
