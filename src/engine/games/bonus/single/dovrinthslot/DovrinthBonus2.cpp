#include "engine/games/bonus/single/dovrinthslot/DovrinthBonus2.h"

#include "engine/games/blocks/StripSwap.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"

#include <array>

namespace solvenna::engine {

namespace {

struct Item {
    /// Of the request.
    int option;
    std::string_view name;
    /// The two of the symbols 3, 4 and 5 that the spinning reels leave out.
    std::vector<int> skipSymbols;
};

const std::array<Item, 3> ITEMS{{{1, "dovrinth", {4, 5}}, {2, "coca", {3, 5}}, {3, "fries", {3, 4}}}};
/// The variant of the free spins, by the reply's choice.
constexpr std::array BONUS_IDS{0, 3, 4, 5};

constexpr int INIT_STEP = 0;
constexpr double MUSIC_VOLUME = 0.5;
constexpr Seconds DELAY_FREESPIN_START = 3s;

} // namespace

void DovrinthBonus2::onInit() {
    showScene();
    for (const Item& item : ITEMS) {
        DisplayObject& button = scene().child(item.name);
        button.setInputEnabled(true);
        button.onClick(this, [this, option = item.option] { choose(option); });
    }
    host().SoundSetGroupVolume(CSoundsList::GROUP_BG, MUSIC_VOLUME);
    playMusic("introSound");
    step = INIT_STEP;
}

void DovrinthBonus2::lockChoices() {
    for (const Item& item : ITEMS) {
        DisplayObject& button = scene().child(item.name);
        button.off(this);
        button.setInputEnabled(false);
    }
}

void DovrinthBonus2::choose(int option) {
    lockChoices();
    const Item& item = ITEMS.at(option - 1);
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "clickSound");
    // Without reels that leave the symbols out there is nothing to spin with.
    if (!StripSwap(host()).skip(item.skipSymbols))
        return;
    host().GetBonusData(item.option, step, this, [this](const Value& reply) { onReply(reply); });
}

void DovrinthBonus2::onReply(const Value& reply) {
    const Value data = reply["data"];
    const int selected = data["selected"].integer();
    if (selected >= 0 && selected < static_cast<int>(BONUS_IDS.size()))
        serverInterface().SetBonusId(concat(BONUS_IDS.at(selected)));
    // A count of 0 leaves the number of spins to the free spins' own rule, rather than leaving the player here.
    host().RunFreeRotation(DELAY_FREESPIN_START, true, data["freespin"].integer());
}

} // namespace solvenna::engine
