/*
 * Plays an option chosen by the server as a wheel behind a curtain. The curtain's opening reveals
 * the scene and then waits for the option before the spin button gets its handler. A spin fades
 * the intro popup, plays the scene to its last frame and turns the disc on the way, so the
 * animation itself is the same for any option. After the stop the caption is written, the curtain
 * closes and the free spins start.
 */
#include "engine/games/bonus/option/PudrickBonus3.h"

#include "engine/Tweens.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/text/TextField.h"

#include <array>
#include <vector>

namespace solvenna::engine {

namespace {

constexpr std::array COUNT_FREESPINS{7, 10, 12, 15, 10, 7};
/// The sectors of the wheel, from 0, that show each option.
const std::array<std::vector<int>, COUNT_FREESPINS.size()> POSITIONS{{{0, 3, 6}, {1, 8}, {4, 9}, {5}, {7}, {2}}};
constexpr std::array<std::string_view, COUNT_FREESPINS.size()> CAPTIONS{
    "7 FREE SPINS", "10 FREE SPINS", "12 FREE SPINS", "15 FREE SPINS", "10 FS x2 MULTIPLIER ", "7 FS x3 MULTIPLIER "};

// A tenth of a full turn, which matches the ten sectors, 0 to 9, shared out in POSITIONS.
constexpr double OFFSET_WHEEL_SEGMENT = -36;
/// Where the scene's animation leaves the disc.
constexpr double OFFSET_WHEEL_STOPPED = -177.5;

constexpr Seconds DELAY_INTRO_POPUP_FADE_OUT = 1s;
constexpr Seconds DELAY_CLOSE_CURTAIN = 3s;

constexpr std::string_view SOUNDS[] = {"introSound", "bgSound", "outroSound", "switchSound", "stopSound"};

// Six options, so 0 to 5 pass. A reply of 6 falls back to option 0, with 7 free spins.
constexpr ServerChosenOptionRules RULES{
    .key = "item", .count = COUNT_FREESPINS.size(), .fallback = 0, .sounds = SOUNDS};

} // namespace

PudrickBonus3::PudrickBonus3(Clip& scene) : ServerChosenOption(scene, RULES) {}

double PudrickBonus3::discTurnOf(int sector) {
    // Sector 3 gives 3 * -36 - 177.5 = -285.5 degrees, and sector 0 just the -177.5.
    return sector * OFFSET_WHEEL_SEGMENT + OFFSET_WHEEL_STOPPED;
}

Clip& PudrickBonus3::curtain() const {
    return scene().child<Clip>("mcCurtain");
}

DisplayObject& PudrickBonus3::spinButton() const {
    return scene().child("btnSpin");
}

void PudrickBonus3::setUp() {
    showScene().gotoAndStop(1);
    Clip& intro = scene().child<Clip>("popupIntro");
    intro.gotoAndPlay(1);
    intro.setInputEnabled(false);
    curtain().setInputEnabled(false);
    // The rest of the scene stays hidden until the curtain's animation reaches its "content"
    // label.
    showAllBut(curtain(), false);
    scene().child<TextField>("txtWin").setText("");
    openCurtain();
}

void PudrickBonus3::openCurtain() {
    curtain().onFrame("content", this, [this] { showAllBut(curtain(), true); });
    curtain().playFromTo(1, curtain().totalFrames(), this, [this] {
        curtain().gotoAndStop(1);
        // The curtain may be open before the server has answered; the button then stays without a
        // handler until the option comes.
        whenChosen([this] { offerSpin(); });
    });
}

void PudrickBonus3::showAllBut(const DisplayObject& kept, bool shown) {
    for (const Ref<DisplayObject>& child : scene().children())
        if (child.get() != &kept)
            child->setVisible(shown);
}

void PudrickBonus3::offerSpin() {
    spinClick_ = spinButton().onClick(this, [this] { spin(); });
}

void PudrickBonus3::spin() {
    spinButton().setInputEnabled(false);
    spinClick_.cancel();
    Clip& intro = scene().child<Clip>("popupIntro");
    // The wheel starts only when the popup has faded out and left the scene.
    tween(this, intro, DELAY_INTRO_POPUP_FADE_OUT).alpha(0).then([this, &intro] {
        scene().removeChild(intro);
        turnWheel();
    });
}

void PudrickBonus3::turnWheel() {
    scene().onFrame("wheel", this, [this] { setDisc(); });
    scene().playTo(scene().totalFrames(), this, [this] { onStopped(); });
    playEffect("switchSound");
}

void PudrickBonus3::setDisc() {
    const std::vector<int>& sectors = POSITIONS.at(option());
    // Picks evenly among the sectors that show the option: option 1 stops on 1 or 8, option 3 only
    // on 5.
    const int sector = sectors.at(runtime().random().below(static_cast<int>(sectors.size())));
    DisplayObject& disc = scene().child("mcWheelContainer.mcWheel");
    // The turn is added to the rotation that the disc already has, so a second call in the same
    // run would move it off the sector.
    disc.setRotation(disc.rotation() + discTurnOf(sector));
}

void PudrickBonus3::onStopped() {
    playEffect("stopSound");
    scene().child<TextField>("txtWin").setText(std::string(CAPTIONS.at(option())));
    host().RunInTime(this, DELAY_CLOSE_CURTAIN, [this] { closeCurtain(); });
}

void PudrickBonus3::closeCurtain() {
    stopMusic();
    playMusic("outroSound");
    curtain().onFrame("content", this, [this] { showAllBut(curtain(), false); });
    curtain().playFromTo(1, curtain().totalFrames(), this, [this] { handOver(); });
}

void PudrickBonus3::handOver() {
    host().RunFreeRotation(0s, true, COUNT_FREESPINS.at(option()));
}

} // namespace solvenna::engine
