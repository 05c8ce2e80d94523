#include "engine/games/slotgame/bonus/pickone/SpinTableBonus.h"

#include "platform/core/Strings.h"

namespace solvenna::engine {

void SpinTableBonus::playOutro(std::string_view variant) {
    stopMusic();
    playMusic(concat("bonus_outro", variant));
    scene().playTo(concat("outro", variant, "_end"), this, [this] { runFreeRotation(); });
}

} // namespace solvenna::engine
