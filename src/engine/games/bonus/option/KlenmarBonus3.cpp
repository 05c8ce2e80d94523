/*
 * Shows an option that the server has chosen as a scene with a dog and a wheel. The opening
 * animation ends in whenChosen, so the dogs take clicks only once the option is known. From there
 * each stage starts the next: a dog's click sets the scene, a click on it starts the wheel, the
 * wheel's stop shows the caption, and a timer hands over to the free spins. The option indexes
 * both the captions and the counts of spins.
 */
#include "engine/games/bonus/option/KlenmarBonus3.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/games/blocks/StripSwap.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"

#include <array>

namespace solvenna::engine {

namespace {

constexpr std::array COUNT_FREESPINS{0, 5, 7, 9, 7, 9, 15, 20, 25};
/// The multipliers are the server's; the captions only name them. Option 0 is no option of the server's.
constexpr std::array<std::string_view, COUNT_FREESPINS.size()> CAPTIONS{"ОЛОЛО",
                                                                        "5 FREE SPINS\nx5 MULTIPLIER",
                                                                        "7 FREE SPINS\nx3 MULTIPLIER",
                                                                        "9 FREE SPINS\nx2 MULTIPLIER",
                                                                        "7 FREE SPINS\nx2 & DOGS ONLY",
                                                                        "9 FREE SPINS\nDOGS ONLY",
                                                                        "15 FREE SPINS",
                                                                        "20 FREE SPINS",
                                                                        "25 FREE SPINS"};
/// What the reels leave out in the runs of dogs only.
const std::vector<int> SKIP_SYMBOLS{1, 8, 9, 10, 11, 12, 13, 14, 15};
// Options, not symbols: 4 gives 7 spins and 5 gives 9, both with the skipped symbols left out.
constexpr int DOGS_ONLY[] = {4, 5};

constexpr std::string_view DOG_PREFIX = "mcDog";
constexpr std::string_view OPTION_LABEL = "option";
/// Of the per-step call that plays the wheel's clicks.
constexpr int WHEEL_SOUND = 1;

constexpr Seconds TIME_FADEIN = 1s;
constexpr Seconds DELAY_FADEIN = 1s;
constexpr Seconds DELAY_RUN_FS = 5s;

constexpr std::string_view SOUNDS[] = {"introSound", "bgSound", "outroSound", "stopSound", "switchSound"};

// The table has nine entries, so 0 to 8 pass. A reply of 12 would be shown and played as option 1,
// with 5 free spins.
constexpr ServerChosenOptionRules RULES{
    .key = "selected", .count = COUNT_FREESPINS.size(), .fallback = 1, .sounds = SOUNDS};

} // namespace

KlenmarBonus3::KlenmarBonus3(Clip& scene) : ServerChosenOption(scene, RULES) {}

void KlenmarBonus3::setUp() {
    showScene().gotoAndPlay(1);
    scene().onFrame("init", this, [this] { container().gotoAndStop(1); });
    scene().playTo(scene().totalFrames(), this, [this] { whenChosen([this] { enableDogs(); }); });
}

void KlenmarBonus3::enableDogs() {
    Clip& holder = container();
    for (const Ref<DisplayObject>& child : holder.children()) {
        auto* dog = child.as<Clip>();
        if (dog == nullptr || !dog->name().starts_with(DOG_PREFIX))
            continue;
        dog->setHandCursor(true);
        dog->setClickable();
        // With its children out of the way, the dog itself is the target of a click, and the
        // holder's handler can test its name.
        dog->setChildrenPointerEnabled(false);
        dog->stop();
        if (shared().isWeb()) {
            dog->onRollOver(this, [dog] { dog->play(); });
            dog->onRollOut(this, [dog] { dog->gotoAndStop(1); });
        }
    }
    holder.onClick(this, [this](const Event& event) {
        if (event.target != nullptr && event.target->name().starts_with(DOG_PREFIX))
            chooseDog(event.target->name());
    });
}

void KlenmarBonus3::chooseDog(const std::string& name) {
    Clip& holder = container();
    // All the dogs' handlers go, not just those of the chosen one, so no roll-over can play a dog
    // in the next scene.
    for (const Ref<DisplayObject>& child : holder.children())
        child->off(this);
    holder.off(this);
    // Only the last character of the name selects the frame: "mcDog3" leads to "3".
    holder.gotoAndStop(name.substr(name.size() - 1));
    auto& popup = holder.child<Container>("mcPopup");
    popup.setVisible(false);
    // The caption is written while the popup is hidden, so that the fade after the wheel's stop
    // has nothing left to prepare.
    bitmapText(popup, "txtCaption").setText(std::string(CAPTIONS.at(option())));
    holder.child<Clip>("mcWheel").stop();
    holder.onClick(this, [this] { startWheel(); });
}

void KlenmarBonus3::startWheel() {
    Clip& holder = container();
    // Taken off first, so that a second click cannot start the wheel again.
    holder.off(this);
    Clip& wheel = holder.child<Clip>("mcWheel");
    // The click sounds on steps where the wheel stands on a label that begins with "option". The
    // call holds a reference to the wheel and runs until onStopped resets it.
    host().SetUpdateFunc(WHEEL_SOUND, [this, &wheel](int /*id*/) {
        if (wheel.currentFrameLabel().starts_with(OPTION_LABEL))
            playEffect("switchSound");
    });
    // The wheel's labels carry the option's number, so option 3 stops at "option3".
    wheel.playTo(concat(OPTION_LABEL, option()), this, [this] { onStopped(); });
}

void KlenmarBonus3::onStopped() {
    host().ResetUpdateFunc(WHEEL_SOUND);
    stopMusic();
    playMusic("outroSound");
    playEffect("stopSound");
    auto& popup = container().child<Container>("mcPopup");
    popup.setAlpha(0);
    popup.setVisible(true);
    // The fade starts after 1 s and is complete at 2 s, which leaves the caption in full view for
    // 3 s before the handover at 5 s.
    tween(this, popup, TIME_FADEIN).delay(DELAY_FADEIN).alpha(1);
    host().RunInTime(this, DELAY_RUN_FS, [this] { handOver(); });
}

void KlenmarBonus3::handOver() {
    // The symbols are taken out before the free rotation is started, so that its first spin
    // already runs without them.
    if (std::ranges::find(DOGS_ONLY, option()) != std::end(DOGS_ONLY))
        StripSwap(host()).skip(SKIP_SYMBOLS);
    host().RunFreeRotation(0s, true, COUNT_FREESPINS.at(option()));
}

} // namespace solvenna::engine
