/*
 * Leads the player through two levels and then into free spins. A new game only sends its opening
 * request in onInit; music and intro wait for onOpeningReply, while Restore goes straight to the
 * saved level. From then on proceed compares the server's level with the part being shown: the
 * same level unlocks for another pick, another one switches parts, and 0 ends the bonus through
 * showPopup.
 */
#include "engine/games/bonus/staged/tobbrick/TobbrickBonus.h"

#include "engine/core/CCasinoShared.h"
#include "engine/games/bonus/staged/tobbrick/TobbrickParts.h"
#include "engine/games/bonus/staged/tobbrick/TobbrickSounds.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

namespace solvenna::engine {
namespace {

using tobbrick::SoundsVO;

constexpr Seconds DELAY_PROCEED_NEXT_PART = 2s;
constexpr Seconds DELAY_SHOW_POPUP = 3s;
constexpr int OPENING_REQUEST = 0;

} // namespace

std::vector<std::string> TobbrickBonus::bonusSounds() const {
    return SoundsVO::SOUNDS();
}

void TobbrickBonus::onInit() {
    logLine("Tobbrick Bonus onInit");
    initBase();
    // Set before the request because playContainerIntro, which runs after the reply, relies on it.
    parts().setIndex(LEVEL_ID_ITEMS);
    scene().gotoAndStop(1);
    request(OPENING_REQUEST);
}

void TobbrickBonus::initBase() {
    showScene();
    setHudPartsShown(false);
}

void TobbrickBonus::Restore(const Value& document) {
    logLine("Tobbrick Bonus Restore");
    initBase();
    resumeFrom(document);
    // Server level 2 resumes on the wheels; any other, 0 included, resumes on the items board.
    parts().setIndex(level() == LEVEL_ID_WHEELS + 1 ? LEVEL_ID_WHEELS : LEVEL_ID_ITEMS);
    // The scene rests on the level's label whatever the step, so that the part finds the art it is made from.
    parts().jumpInto().restore(lastReply());
    playMusic(SoundsVO::SOUND_AMBIENT, true);
    unlock();
}

void TobbrickBonus::onOpeningReply() {
    if (casinoShared().isWeb())
        playMusicThenLoop(SoundsVO::SOUND_INTRO, std::string(SoundsVO::SOUND_AMBIENT));
    else
        playMusic(SoundsVO::SOUND_AMBIENT, true);
    playContainerIntro();
}

void TobbrickBonus::playContainerIntro() {
    // A part takes picks once it is fully shown: one made during the intro would send a request too early.
    scene().setInputEnabled(false);
    scene().play();
    parts().playInto([this] { showPart(); });
    // The items board keeps the music that onOpeningReply has just started.
    if (parts().index() > LEVEL_ID_ITEMS)
        playMusic(SoundsVO::SOUND_CHANGE_LEVEL);
}

Ref<BaseContainer> TobbrickBonus::createPart(int index) {
    if (index == LEVEL_ID_ITEMS)
        return make<tobbrick::ItemsPartContainer>(scene());
    auto wheels = make<tobbrick::WheelsPartContainer>(scene(), lastReply());
    // The wheels send all their arrows in one request, as a text such as "1,0,1,0,0", instead of
    // one index for each pick.
    wheels->sendFlags = {this, [this](const std::string& flags) { sendRequest(flags); }};
    return wheels;
}

int TobbrickBonus::level() const {
    return partLevel(LEVEL_ID_WHEELS + 1);
}

void TobbrickBonus::proceed() {
    const int next = level();
    // Level 0 has to be caught first, since the switch below would turn it into part -1.
    if (next == 0)
        return void(delayedCall(this, DELAY_SHOW_POPUP, [this] { showPopup(); }));
    // On the items board, index 0, level 1 stays and unlocks, while level 2 switches to index 1.
    if (next != parts().index() + 1)
        return parts().switchTo(next - 1, DELAY_PROCEED_NEXT_PART, [this] { playContainerIntro(); });
    unlock();
}

void TobbrickBonus::showPopup() {
    stopMusic();
    playMusic(SoundsVO::SOUND_OUTRO);
    // Brings back the HUD parts that initBase hid for the length of the bonus.
    setHudPartsShown(true);
    CExtraFreeRotationMessages::state().FreeSpinMultiplier = data()["spinsMultiplier"].integer();
    serverInterface().SetWin(0);
    host().RunFreeRotation(0s, /*startSpin=*/false, data()["spins"].integer(), /*fromBonus=*/true, /*preSpin=*/false);
    // Comes last, after the reply has been read for the multiplier and the number of spins.
    host().RemoveSelf();
}

} // namespace solvenna::engine
