/*
 * Shows a fraction as a frame of the art and as text, and reads it back from the frame, so in
 * whole per cents.
 */
#include "lobby/components_main/game_window/GamePreloader.h"

#include "lobby/LobbyArt.h"
#include "platform/core/NumberText.h"
#include "platform/text/TextField.h"

#include <cmath>

namespace solvenna::lobby {

namespace {

constexpr int PERCENT = 100;

} // namespace

GamePreloader::GamePreloader(std::string_view artClass) : art_(LobbyArt::create(artClass)) {
    setName("gamePreloader");
    setInputEnabled(false);
    addChild(art_).gotoAndStop(1);
}

void GamePreloader::setValue(double fraction) {
    const double percent = std::isfinite(fraction) ? fraction * PERCENT : 0;
    // Frames begin at 1, so a value of 0 is read back as 0.01.
    art_->gotoAndStop(std::clamp(toInt(percent), 1, PERCENT));
    art_->child<TextField>("tfPercentage").setText(toFixed(percent, 2) + " %");
}

double GamePreloader::getValue() const {
    return art_->currentFrame() / static_cast<double>(PERCENT);
}

} // namespace solvenna::lobby
