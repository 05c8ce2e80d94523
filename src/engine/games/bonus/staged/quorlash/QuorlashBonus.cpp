/*
 * Runs a bonus of two picks and starts the free spins that they choose. playContainerIntro brings
 * in the level that the parts' index names, with input off until it is fully shown. proceed then
 * decides from the last reply: start the free spins after a delay, switch to another level, or
 * unlock for a pick. The door and the number of spins are not kept in fields but read back from
 * the reply at the hand-over.
 */
#include "engine/games/bonus/staged/quorlash/QuorlashBonus.h"

#include "engine/games/bonus/staged/quorlash/QuorlashParts.h"
#include "engine/games/bonus/staged/quorlash/QuorlashSounds.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace solvenna::engine {
namespace {

using quorlash::SoundsVO;

constexpr Seconds DELAY_RUN_FREESPINS = 3s;
constexpr Seconds DELAY_PROCEED_NEXT_PART = 4s;
constexpr std::string_view LABEL_INTRO = "intro";

} // namespace

std::vector<std::string> QuorlashBonus::bonusSounds() const {
    return SoundsVO::SOUNDS();
}

void QuorlashBonus::onInit() {
    step = 1;
    showScene();
    playMusicThenLoop(SoundsVO::SOUND_INTRO, std::string(SoundsVO::SOUND_AMBIENT));
    parts().setIndex(LEVEL_ID_DOORS);
    scene().gotoAndStop(std::string(LABEL_INTRO));
    playContainerIntro();
}

void QuorlashBonus::Restore(const Value& document) {
    showScene();
    resumeFrom(document);
    // The server counts levels from 1 and the parts from 0: level 2 becomes index 1, the lamps,
    // while level 0 would become -1 and is clamped to the doors.
    const int level = data()["level"].integer() - 1;
    parts().setIndex(std::clamp(level, LEVEL_ID_DOORS, LEVEL_ID_LAMPS));
    BaseContainer& part = parts().jumpInto();
    if (data().has("history"))
        part.restore(lastReply());
    playMusic(SoundsVO::SOUND_AMBIENT, true);
    unlock();
}

void QuorlashBonus::playContainerIntro() {
    // The level takes its pick once it is fully shown.
    scene().setInputEnabled(false);
    // The doors come in under the intro music that onInit has started, so they get no sound of
    // their own.
    if (parts().index() == LEVEL_ID_LAMPS)
        playEffect(SoundsVO::SOUND_CHANGE_LEVEL);
    scene().play();
    parts().playInto([this] { showPart(); });
}

Ref<BaseContainer> QuorlashBonus::createPart(int index) {
    if (index == LEVEL_ID_DOORS)
        return make<quorlash::FirstPartContainer>(scene());
    return make<quorlash::SecondPartContainer>(scene(), lastReply());
}

void QuorlashBonus::proceed() {
    const Value reply = data();
    // Tested before finishLevel, so a reply that sets both ends the bonus instead of switching
    // levels.
    if (reply["finishBonus"].integer() == 1) {
        win = reply.numberAt("currentWin", 0);
        // A reply without a balance leaves the one that the server interface already holds.
        balance = lastReply().numberAt("balance", serverInterface().GetBalance());
        return void(delayedCall(this, DELAY_RUN_FREESPINS, [this] { runFreeSpins(); }));
    }
    if (reply["finishLevel"].integer() == 1) {
        const int next = std::clamp(reply["level"].integer() - 1, LEVEL_ID_DOORS, LEVEL_ID_LAMPS);
        return parts().switchKeepingPrevious(next, DELAY_PROCEED_NEXT_PART, [this] { playContainerIntro(); });
    }
    unlock();
}

// Looks through the first level's history for the selected entry: with id1 unselected and id2
// selected at value 4 it gives 4. Keys that do not start with "id" are passed over.
int QuorlashBonus::doorValue() const {
    for (const auto& [key, entry] : data()["history"]["level1"].members())
        if (key.starts_with("id") && entry["selected"].number() == 1)
            return entry["value"].integer();
    return 0;
}

void QuorlashBonus::runFreeSpins() {
    // A door of value 3 gives bonus id 5; with no selected door the id is 2.
    const int bonusId = FREE_SPINS_BONUS_ID + doorValue();
    const int spins = data()["spins"].integer();
    serverInterface().SetBonusId(std::to_string(bonusId));
    CExtraFreeRotationMessages::state().FreeSpinNumber = spins;
    logLine(concat("SetBonusId ", bonusId));
    logLine(concat("FreeSpinNumber ", spins));
    host().RunFreeRotation(0s, /*startSpin=*/false, spins, /*fromBonus=*/true);
    stopMusic();
}

} // namespace solvenna::engine
