/*
 * Works out from a spin's wheel which reels are due to burn, and shows, sounds and ends the fires.
 * The table is built once for a wheel and answers by reel. A lit fire is recorded in the view's
 * ReelFires with its reel, clip and rule; burnsOn(), putOut() and clear() work from that list. The
 * sound runs across several fires under the view's IsPlaying flag, so neither putOut() nor clear()
 * ends it: stopSound() does.
 */
#include "engine/slot/controller/SlotFires.h"

#include "engine/Tweens.h"
#include "engine/basecore/CAniFPSController.h"
#include "engine/basecore/CFunctions.h"
#include "engine/basecore/CModule.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr Seconds FADE_TIME = 0.5s;
constexpr double SPIN_VOLUME_UNDER_FIRE = 0.5;
constexpr std::string_view FIRE_ART = "SlotFire";

/// Whether every group of the symbol stands whole in the window, from the symbol's lowest cell up.
bool groupsAreWhole(const GameVO& game, int symbol, const std::vector<int>& window) {
    // The window is read from the bottom up. For the sequence 7, 7 the window 1, 7, 7 passes,
    // while 7, 1, 7 fails because a 1 follows the lowest 7. A run cut off by the top of the window
    // fails too, and a symbol that is in no group passes.
    const auto lowest = std::find(window.rbegin(), window.rend(), symbol);
    return std::all_of(game.Groups.begin(), game.Groups.end(), [&](const SymbolGroupVO& group) {
        const auto& run = group.sequence;
        return !ArrayUtils::contains(run, symbol) ||
               std::mismatch(run.begin(), run.end(), lowest, window.rend()).first == run.end();
    });
}

std::optional<int> firstFireSymbol(const FireRuleVO& rule, const std::vector<int>& window) {
    // The order of the rule decides: symbols 4, 9 and a window of 9, 4, 1 give 4.
    const auto found = std::find_first_of(rule.Symbols.begin(), rule.Symbols.end(), window.begin(), window.end());
    return found == rule.Symbols.end() ? std::nullopt : std::optional(*found);
}

} // namespace

FireTable::FireTable(const GameVO& game, const std::vector<int>& wheel, bool freeSpins) {
    for (const FireRuleVO& rule : game.SlotsFire) {
        if (freeSpins && !rule.DuringFreespins)
            continue;
        Row row{&rule, {}};
        // One entry for each reel, so that the index in `qualifies` is the reel.
        for (int reel = 0; reel < CSlots::Width(); ++reel) {
            const std::vector<int> window = CSlots::windowOf(wheel, reel);
            const std::optional<int> symbol = firstFireSymbol(rule, window);
            row.qualifies.push_back(symbol && (!rule.IsGroup || groupsAreWhole(game, *symbol, window)));
        }
        rows_.push_back(std::move(row));
    }
}

bool FireTable::Row::counts(int reel) const {
    int count = 0;
    // Only the reels before this one count. With reels 0, 1 and 3 qualifying, a Count of 2 and a
    // start at 0, reel 2 counts 2 and burns. For reel 4 the gap at reel 2 gives false if the rule
    // wants them in a row; otherwise 3 are counted and it burns.
    for (int earlier = std::max(0, rule->FirstReelToCheck); earlier < reel; ++earlier) {
        if (hasIndex(qualifies, earlier) && qualifies[earlier])
            ++count;
        else if (rule->HasToBeInARow)
            return false;
    }
    return count >= rule->Count;
}

const FireRuleVO* FireTable::ruleFor(int reel) const {
    for (const Row& row : rows_)
        if (ArrayUtils::contains(row.rule->Reels, reel) && row.counts(reel))
            return row.rule;
    return nullptr;
}

bool FireTable::promisesFire() const {
    for (int reel = 1; reel <= CSlots::Width(); ++reel)
        if (ruleFor(reel))
            return true;
    return false;
}

SlotFires::SlotFires(CModule& controller, CSlots& view) : controller_(controller), view_(view) {
    const Clip& firstReel = view.reelClip(0);
    needScale_ = {firstReel.scaleX(), firstReel.scaleY()};
}

bool SlotFires::burnsOn(int reel) const {
    const auto& fires = view_->ReelFires;
    return std::any_of(fires.begin(), fires.end(), [&](const SlotFireVO& fire) { return fire.reelId == reel; });
}

bool SlotFires::light(int reel, const FireRuleVO& rule) {
    // The last reel's fire is still fading when the next begins, so a small pool can run dry.
    Ref<Clip> fire = findSpareAsset(FIRE_ART);
    // A new instance is made only when no spare clip is left but the art exists.
    if (!fire && hasAsset(FIRE_ART))
        fire = asset(FIRE_ART).newInstance();
    if (!fire) {
        logLine(concat("[WARNING] ", FIRE_ART, " is missing: reel ", reel, " stops without its fire"));
        return false;
    }
    show(*fire, reel);
    playSound();
    // The entry keeps a pointer to the rule, which putOut() reads, so the rule must outlast the
    // fire.
    view_->ReelFires.push_back({reel, fire, &rule});
    return true;
}

void SlotFires::show(Clip& fire, int reel) {
    const GameVO& game = *shared().Game;
    fire.setPosition(at(view_->ReelsPos, reel, "the reels"));
    fire.setScale(needScale_.x, needScale_.y);
    fire.setAlpha(0);
    tween(this, fire, FADE_TIME).alpha(1);
    // Index 0 puts the fire behind everything in the controller, the number of children in front
    // of it.
    controller_->addChildAt(fire, game.Params.SlotFireAtBottom ? 0 : controller_->numChildren());
    controller_->updater().add<CAniFPSController>(CFunctions::GetUId(), Ref<Clip>(fire), game.SlotsFireFPS,
                                                  CAniFPSController::Mode::Loop);
}

void SlotFires::playSound() {
    // The first fire lowers the spin sound and starts its own. A later one starts the fire sound
    // anew only if the game asks for that; otherwise the running one goes on.
    if (!std::exchange(view_->IsPlaying, true))
        sounds().SetGroupVolume(CSoundsList::GROUP_SPIN, SPIN_VOLUME_UNDER_FIRE);
    else if (shared().Game->Params.SlotFireSoundForEachSlot)
        sounds().StopGroup(CSoundsList::GROUP_SLOT_FIRE);
    else
        return;
    sounds().PlayInGroup(CSoundsList::GROUP_SLOT_FIRE, CSoundsList::SLOT_FIRE);
}

void SlotFires::putOut(int reel) {
    auto& fires = view_->ReelFires;
    const auto found =
        std::find_if(fires.begin(), fires.end(), [&](const SlotFireVO& fire) { return fire.reelId == reel; });
    if (found == fires.end())
        return;
    // A copy, because erasing ends the life of the list's entry while its clip and rule are still
    // needed below.
    const SlotFireVO fire = *found;
    // Erased at once, not after the fade: the reel no longer counts as burning, and clear() leaves
    // the fading clip to its own tween.
    fires.erase(found);

    tween(this, fire.mc, FADE_TIME).alpha(0).then([this, &clip = *fire.mc] { remove(clip); });
    // One of the rule's symbols anywhere in the reel's window makes it a success; whole groups are
    // not asked for here.
    const bool success = firstFireSymbol(*fire.params, CSlots::windowOf(slotServer().GetWheel(), reel)).has_value();
    sounds().PlayInGroup(CSoundsList::GROUP_REEL_STOP,
                         success ? CSoundsList::SLOT_FIRE_SUCCESSFUL : CSoundsList::SLOT_FIRE_UNSUCCESSFUL);
}

void SlotFires::stopSound() {
    // Resetting the flag makes the next fire count as the first again.
    if (std::exchange(view_->IsPlaying, false))
        sounds().StopGroup(CSoundsList::GROUP_SLOT_FIRE);
}

void SlotFires::clear() {
    for (const SlotFireVO& fire : std::exchange(view_->ReelFires, {})) {
        // A fade still under way would otherwise go on changing a clip that has been taken away.
        killTweensOf(fire.mc);
        remove(*fire.mc);
    }
}

void SlotFires::remove(Clip& fire) {
    // Ends the looping frame animation that show() started; taking the clip off the display is a
    // separate step.
    controller_->updater().SendUpdaterMessage(CAniFPSController::REMOVE_ANI, &fire);
    fire.removeFromParent();
}

} // namespace solvenna::engine
