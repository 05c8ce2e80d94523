/*
 * Adds to the base wheel a start by the space bar, a face chosen by the bonus options, a click as
 * sectors pass and a collect that can start free spins. The base class calls these methods at
 * fixed points of its chain, and lastTickSector_ carries the sector from one turn step to the
 * next.
 */
#include "engine/games/bonus/jackpotwheel/WimbletoftWheelBonus.h"

#include "engine/games/blocks/OptionalArt.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace solvenna::engine {

namespace {

constexpr int KEY_SPACE = 32;
constexpr std::string_view OPTIONAL_ART[] = {"mcInnerWheel", "txtCoins", "txtBet"};
constexpr OptionalArt ART{OPTIONAL_ART};

} // namespace

void WimbletoftWheelBonus::onStart() {
    runtime().stage().on(EventKind::KeyDown, this, [this](const Event& key) {
        // The check keeps key presses before the wheel is ready, and repeats after the start, from
        // sending a request.
        if (isArmed() && key.keyCode == KEY_SPACE)
            onClick();
    });
}

void WimbletoftWheelBonus::playIntroSounds() {
    playMusicThenLoop("bonus_intro", "bonus_ambient");
}

void WimbletoftWheelBonus::showFace(Clip& face) {
    const int options = toInt(toNumber(serverInterface().GetBonusOptions()));
    // Options of 1 and 2 would name a frame before the first: they show the first face, as 0 does.
    face.gotoAndStop(std::max(1, options > 0 ? options - 2 : 1));
    if (Clip* inner = ART.find<Clip>(face, "mcInnerWheel"))
        inner->gotoAndStop(bet() < BET_FOR_BIG_JACKPOT ? 2 : 1);
}

double WimbletoftWheelBonus::randomPart() {
    const double random = runtime().random().unit();
    // The sign lets the part run from -1 to 1, where the base class has 0 to 1.
    return runtime().random().below(2) == 0 ? -random : random;
}

void WimbletoftWheelBonus::onTurnStep() {
    const double shown = wheel().rotation();
    // Borders lie at 17 degrees and every 36 from there: 16 gives 5 and 17 gives 6 before the
    // remainder. The 199 also keeps the sum positive at the -2 degrees where the backswing ends.
    const int sector = static_cast<int>(std::floor((shown + 199) / 36)) % WIMBLETOFT_WHEEL_RULES.sectors;
    // A value of -1 stands for no sector yet, so that first step stores its sector without a
    // sound.
    if (lastTickSector_ != -1 && sector != lastTickSector_)
        playMusic("bonus_wheel_click");
    lastTickSector_ = sector;
}

void WimbletoftWheelBonus::showPrize() {
    Clip& popup = container().child<Clip>("mcPopup");
    if (const std::optional<int> jackpot = jackpotOf(stopSector())) {
        popup.gotoAndStop(*jackpot + 1);
        return;
    }
    popup.gotoAndStop(isFreeSpins(stopSector()) ? 2 : 1);
    auto* coins = ART.find<TextField>(popup, "txtCoins");
    auto* bet = ART.find<TextField>(popup, "txtBet");
    if (coins == nullptr || bet == nullptr)
        return;
    // The coins are the win counted in bets, cut to a whole number: a win of 255 at a bet of 10
    // writes 25.
    bitmapText(popup, "txtCoins").setText(concat(static_cast<long long>(win / this->bet())));
    bitmapText(popup, "txtBet").setText(concat(static_cast<long long>(std::round(this->bet()))));
}

void WimbletoftWheelBonus::collect() {
    scene().setInputEnabled(false);
    const bool freeSpins = isFreeSpins(stopSector());
    acknowledgeCollect();
    // A free-spin sector starts its spins instead of submitting the win.
    if (freeSpins)
        host().RunFreeRotation(2s, true, this->freeSpins(), true);
    else
        host().SubmitWinScoreEndExit(balance, win, 0s);
}

} // namespace solvenna::engine
