/*
 * Runs the game as a chain: the pick sends a request, the reply shows the won count, a delay leads
 * to the decoys, and another to the free spins. `picked_` guards the entrance, so the chain starts
 * once per onInit. A game that overrides `revealOthers` must call `handOver` itself, or the chain
 * stops there.
 */
#include "engine/games/bonus/decoy/DecoyReveal.h"

#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

constexpr const char* INTRO_SOUND = "introSound";
constexpr const char* LOOP_SOUND = "bgSound";

} // namespace

std::vector<int> DecoyReveal::drawDecoys(std::span<const int> prizes, int won, int count) {
    std::vector<int> pool;
    for (const int prize : prizes)
        if (prize != won && std::ranges::find(pool, prize) == pool.end())
            pool.push_back(prize);
    runtime().random().shuffle(pool);
    // Prizes {5, 10, 15} with 10 won leave two values, so a count of 4 still gives two. A negative
    // count is raised to 0 before it becomes an unsigned size.
    pool.resize(std::min<std::size_t>(pool.size(), std::max(count, 0)));
    return pool;
}

void DecoyReveal::onInit() {
    step = rules_.version;
    picked_ = -1;
    won_ = 0;
    items_ = setUp();
    startMusic();
}

void DecoyReveal::startMusic() {
    host().SoundSetGroupVolume(CSoundsList::GROUP_BG, MUSIC_VOLUME);
    host().SoundPlayInGroup2(CSoundsList::GROUP_BG, INTRO_SOUND, [this] {
        // Asked when the intro ends, so a pick made during the intro already keeps the loop from
        // starting.
        if (!rules_.loopsOnlyBeforePick || !hasPicked())
            playMusic(LOOP_SOUND, true);
    });
}

int DecoyReveal::optionsOf(int index) const {
    switch (rules_.options) {
    case PickOptions::Number: return index + 1;
    case PickOptions::One: return 1;
    case PickOptions::Index: break;
    }
    return index;
}

void DecoyReveal::pick(int index) {
    if (hasPicked())
        return;
    // Set before the request goes out, so that a second click while the reply is on its way is
    // ignored.
    picked_ = index;
    onPicked(index);
    host().GetBonusData(optionsOf(index), step, this, [this](const Value& reply) { onReply(reply); });
}

void DecoyReveal::onReply(const Value& reply) {
    won_ = spinsOf(reply["data"]);
    showWon(picked_, won_);
    if (!rules_.bonusId.empty())
        serverInterface().SetBonusId(std::string(rules_.bonusId));
    host().RunInTime(this, rules_.revealDelay, [this] { revealOthers(); });
}

void DecoyReveal::revealOthers() {
    const std::vector<int> decoys = drawDecoys(rules_.prizes, won_, items_ - 1);
    std::size_t next = 0;
    // The decoys go to the items in index order, past the picked one. If they run out, the
    // remaining items show nothing.
    for (int index = 0; index < items_; ++index)
        if (index != picked_ && next < decoys.size())
            showDecoy(index, decoys[next++]);
    onRevealed();
    host().RunInTime(this, rules_.exitDelay, [this] { handOver(); });
}

void DecoyReveal::handOver() {
    beforeHandOver();
    host().RunFreeRotation(rules_.handOverDelay, true, won_);
}

} // namespace solvenna::engine
