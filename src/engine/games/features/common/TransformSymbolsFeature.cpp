/*
 * Carries each transformation through two maps: GOT_SPIN fills pending_, and END_SLOTS moves it to
 * running_ and plays a clip over each cell. When a clip ends, its symbol is changed on the reels
 * and the wins are started. START_SLOTS or DESTROY finishes whatever still runs, so a clip that is
 * cut short changes its symbol too.
 */
#include "engine/games/features/common/TransformSymbolsFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/win/WinArt.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

/// Source and target.
constexpr std::pair<int, int> TRANSFORM_KEYS[] = {{17, 2}, {18, 3}, {19, 4}, {20, 5}};
/// The wins of a spin that starts this bonus, or a higher one, do not wait.
constexpr int FIRST_URGENT_BONUS = 2;

bool playsByItself() {
    return shared().IsAutoStart || shared().IsFreeRotating;
}

} // namespace

int TransformSymbolsFeature::ProcessMessage(const Envelope& msg) {
    // The wins are held from the reply until start() empties pending_. Bonus 1 still waits, bonus
    // 2 does not.
    if (msg.is(MessagesVO::IS_WIN_PAUSED))
        return !pending_.empty() && Value(serverInterface().GetBonusId()).integer() < FIRST_URGENT_BONUS;

    if (msg.is(MessagesVO::GOT_SPIN)) {
        scan();
    } else if (msg.is(MessagesVO::END_SLOTS)) {
        start();
    } else if (msg.isAnyOf(MessagesVO::START_SLOTS, CWinAnimationMessages::DESTROY)) {
        // finish() removes its entry from the map, so the loop takes the first one anew each time
        // instead of iterating.
        while (!running_.empty())
            finish(running_.begin()->first);
    } else {
        return 0;
    }
    return 1;
}

// A 17 is noted only if a 2 stands somewhere on the wheel, and then every 17 is. In automatic play
// and free spins a spin without a win is not transformed, which saves the wait.
void TransformSymbolsFeature::scan() {
    pending_.clear();
    if (playsByItself() && serverInterface().GetWin() == 0)
        return;
    const std::vector<int>& wheel = serverInterface().GetWheel();
    for (const auto& [source, target] : TRANSFORM_KEYS)
        for (int cell = 0; cell < std::ssize(wheel); ++cell)
            if (wheel[cell] == source && ArrayUtils::contains(wheel, target))
                pending_[cell] = {source, target};
}

void TransformSymbolsFeature::start() {
    if (pending_.empty())
        return;
    if (!playsByItself())
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, CSoundsList::FEATURE_TREVALDE_TRANSFORM);
    // Emptying pending_ here ends the pause on the wins, and the entries live on in running_ while
    // their clips play.
    running_ = std::exchange(pending_, {});
    for (auto& [cell, transform] : running_) {
        const std::string name = concat("Transform", transform.source);
        const auto onEnd = [this, cell] { onClipEnd(cell); };
        transform.clip = obtainSpareClip(name);
        if (transform.clip)
            overlays_.add(*transform.clip, cell, CellOverlays::Align::Row);
        // Without a clip, skipWait gets the same callback, so the symbol still changes and the
        // wins still start.
        transform.end = transform.clip ? transform.clip->playOnce(this, onEnd) : skipWait(name, this, onEnd);
    }
}

// The cell must be a key of running_. Its entry is taken out before the message is sent, so a
// DESTROY that arrives meanwhile cannot finish it twice, and the connection is cancelled so that
// the clip's end no longer calls back.
void TransformSymbolsFeature::finish(int cell) {
    Transform transform = running_.extract(cell).mapped();
    transform.end.cancel();
    if (transform.clip)
        overlays_.remove(*transform.clip);
    SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, transform.target});
}

// Reached only when a transformation ends by itself. One cut short goes straight to finish() and
// sends neither message. RESTORE_STATE answers the disabled state that start() set on the HUD.
void TransformSymbolsFeature::onClipEnd(int cell) {
    finish(cell);
    SendMessageExclude(CWinAnimationMessages::START_INIT);
    if (!playsByItself())
        SendMessageExclude(SlotHudMessages::RESTORE_STATE);
}

} // namespace solvenna::engine
