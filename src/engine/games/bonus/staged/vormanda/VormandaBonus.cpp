#include "engine/games/bonus/staged/vormanda/VormandaBonus.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CSoundsList.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/bonus/staged/vormanda/VormandaSounds.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Log.h"

namespace solvenna::engine {
namespace {

using vormanda::SoundsVO;

constexpr Seconds DELAY_PROCEED_NEXT_PART = 2s;
constexpr Seconds DELAY_SHOW_POPUP = 5s;
constexpr int OPENING_REQUEST = 0;
constexpr std::string_view MC_INTRO = "mcIntro";
constexpr std::string_view OPTIONAL_ART[] = {MC_INTRO};
constexpr OptionalArt ART{OPTIONAL_ART};

} // namespace

std::vector<std::string> VormandaBonus::bonusSounds() const {
    return SoundsVO::SOUNDS();
}

void VormandaBonus::onInit() {
    logLine("Vormanda Bonus onInit");
    initBase();
    startAfresh();
}

void VormandaBonus::initBase() {
    showScene();
    setHudPartsShown(false);
}

void VormandaBonus::startAfresh() {
    parts().setIndex(LEVEL_ID_ITEMS);
    scene().gotoAndStop(1);
    stopAt(ART.find<Clip>(scene(), MC_INTRO), 1);
    request(OPENING_REQUEST);
}

void VormandaBonus::Restore(const Value& document) {
    logLine("Vormanda Bonus Restore");
    initBase();
    resumeFrom(document);
    const int restored = level();
    if (restored == LEVEL_ID_ITEMS + 1 || restored == LEVEL_ID_WHEELS + 1) {
        parts().setIndex(restored - 1);
        parts().jumpInto().restore(lastReply());
        return playAmbient();
    }
    // No other part can be rebuilt from the record but the results, and those only when it holds the wheels' wins.
    if (data().has("blueWin"))
        return resumeResults();
    startAfresh();
}

void VormandaBonus::resumeResults() {
    bonusParams_ = vormanda::WheelResults::from(data(), vormanda::countPicked(data()));
    win = lastReply().numberAt("win", 0);
    balance = lastReply().numberAt("balance", serverInterface().GetBalance());
    // The results end the bonus on collect, whatever level the record named.
    setLastReply({});
    parts().setIndex(LEVEL_ID_RESULTS);
    parts().jumpInto();
    showPart();
    playAmbient();
}

Ref<BaseContainer> VormandaBonus::createPart(int index) {
    switch (index) {
    case LEVEL_ID_ITEMS: return make<vormanda::ItemsPartContainer>(scene(), lastReply());
    case LEVEL_ID_WHEELS: return make<vormanda::WheelsPartContainer>(scene(), lastReply(), bonusParams_);
    default: return make<vormanda::ResultsPartContainer>(scene(), bonusParams_, serverInterface().CurrentBet);
    }
}

void VormandaBonus::playContainerIntro() {
    const int index = parts().index();
    // A part takes picks once it is fully shown: one made during the intro would send a second request.
    scene().setInputEnabled(false);
    scene().play();
    if (Clip* intro = ART.find<Clip>(scene(), MC_INTRO))
        intro->gotoAndPlay(1);
    parts().playInto([this] { showPart(); });
    if (casinoShared().isWeb()) {
        stopMusic();
        host().SoundPlayInGroup2(CSoundsList::GROUP_BG, SoundsVO::intro(index), this, [this] { playAmbient(); });
    } else if (index == LEVEL_ID_ITEMS) {
        playAmbient();
    }
}

void VormandaBonus::playAmbient() {
    const int index = parts().index();
    playMusic(SoundsVO::ambient(index), index != LEVEL_ID_RESULTS);
}

int VormandaBonus::level() const {
    return partLevel(LEVEL_ID_RESULTS + 1);
}

void VormandaBonus::proceed() {
    const int next = level();
    if (next != 0) {
        if (next == parts().index() + 1)
            return unlock();
        return parts().switchTo(next - 1, DELAY_PROCEED_NEXT_PART, [this] { playContainerIntro(); });
    }
    if (parts().index() == LEVEL_ID_RESULTS)
        return endBonus();
    win = lastReply().numberAt("win", 0);
    balance = lastReply().numberAt("balance", NOT_A_NUMBER);
    // The wheels only go quiet: their effects fade and their sectors light after the last one stops, and stay so
    // through the pause, until the results are made.
    parts().switchKeepingPrevious(LEVEL_ID_RESULTS, DELAY_SHOW_POPUP, [this] { playContainerIntro(); });
}

void VormandaBonus::endBonus() {
    stopMusic();
    host().SubmitWinScoreEndExit(balance, win, 0s);
    setHudPartsShown(true);
}

} // namespace solvenna::engine
