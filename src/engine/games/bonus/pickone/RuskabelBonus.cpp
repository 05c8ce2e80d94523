/*
 * Adds a shadow, a mystery target and a start button to the pick-one flow. The picked target's
 * reveal fills in what the mystery held, and the run then waits for the button.
 */
#include "engine/games/bonus/pickone/RuskabelBonus.h"

#include "engine/Tweens.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

// The position of a value gives its frame: 7 spins show frame 4.
constexpr int FREESPINS_COUNT_FRAME[] = {5, 10, 15, 7, 12};
constexpr int FEATURE_FRAME[] = {3, 4, 5, 6, 7};
constexpr Seconds SHADOW_TIME = 0.5s;
constexpr double SHADOW_ALPHA = 0.5;

} // namespace

DisplayObject* RuskabelBonus::findControl(std::string_view name) const {
    return scene().find(concat(rules().container, ".", name));
}

void RuskabelBonus::revealPicked(ChoiceTarget& target) {
    if (DisplayObject* shadow = findControl("mcBgShadow"))
        tween(this, *shadow, SHADOW_TIME).alpha(SHADOW_ALPHA);
    PickOneBonus::revealPicked(target);
    // Only the mystery target has contents to fill in, and only when both the spins and the bonus
    // id are above 0.
    if (picked() != MYSTERY_TARGET_ID || award().spins <= 0 || award().bonusId <= 0)
        return;
    showFrameOf(target.clip(), "mcFreespinsCount", FREESPINS_COUNT_FRAME, award().spins);
    for (const std::string_view name : {"mcFeatureDescription", "mcFeature"})
        showFrameOf(target.clip(), name, FEATURE_FRAME, award().bonusId);
}

void RuskabelBonus::onRevealed() {
    DisplayObject* button = findControl("btnStart");
    if (button == nullptr) {
        // Without the button there is nothing to click, so the hand-over goes through skipWait
        // instead.
        skipWait("button btnStart", this, [this] { runFreeRotation(); });
        return;
    }
    button->setVisible(true);
    button->onClick(this, [this] {
        scene().setInputEnabled(false);
        runFreeRotation();
    });
    // Input has been off since the pick; the button needs it back.
    scene().setInputEnabled(true);
}

} // namespace solvenna::engine
